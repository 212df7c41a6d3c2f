/*
 * Runs downloads on one worker thread that sleeps until a request or the stop flag arrives.
 */
#include "core/media/UpdateDownloader.h"

#include "core/media/HttpClient.h"
#include "engine/core/Log.h"

namespace KV {

// thread_ is declared last, so the lock, queue and flag exist before Run can touch them.
UpdateDownloader::UpdateDownloader() : thread_([this] { Run(); }) {}

UpdateDownloader::~UpdateDownloader() {
    {
        std::lock_guard<std::mutex> g(lock_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
        events_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void UpdateDownloader::AddEvent(std::string url, std::string file, Callback callback) {
    {
        std::lock_guard<std::mutex> g(lock_);
        events_.push_back(Request{std::move(url), std::move(file), std::move(callback)});
    }
    wake_.notify_all();
}

void UpdateDownloader::Run() {
    for (;;) {
        Request r;
        {
            std::unique_lock<std::mutex> g(lock_);
            wake_.wait(g, [this] { return stop_ || !events_.empty(); });
            if (stop_) return;
            r = std::move(events_.front());
            events_.pop_front();
        }
        // The lock is released by now, so AddEvent does not wait for a transfer.
        engine::log::Info("down ->> {} ------ {}", r.url, r.file);
        HttpClient::Result result = HttpClient::Download(r.url, r.file);
        Notice n{result.ok ? UPDATE_DOWNLOAD : UPDATE_DOWNLOAD_FAILED, r.file, result.error};
        if (!result.ok) engine::log::Error("download of {} failed: {}", r.url, result.error);
        if (r.callback) r.callback(n);
    }
}

} // namespace KV
