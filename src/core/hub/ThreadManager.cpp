/*
 * Runs queued requests on one worker thread and reports back through a single callback. A request
 * enters the shared queue, the worker started by the first frame update takes it out, and a
 * download then goes either to the installed downloader or to a thread that copies a local file.
 * Progress flows back from that thread, is turned into a speed text and leaves as a notice. Queue,
 * callback and downloader sit in process-wide state under one lock, while the current download's
 * record has a lock of its own.
 */
#include "core/hub/ThreadManager.h"

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace KV {
namespace {

// The queue, the notice callback and the downloader outlive the component.
struct Shared {
    // Recursive because the worker holds it while handling a request, and the download and notice
    // code called from there locks it again; a plain mutex would deadlock. The wait on it
    // therefore needs condition_variable_any.
    std::recursive_mutex m_lockObject;
    std::condition_variable_any wake;
    std::deque<ThreadEvent> events;
    ThreadManager::Callback func;
    ThreadManager::Downloader downloader;
    engine::Ref<ThreadManager> instance;
};
Shared& shared() {
    static Shared s;
    return s;
}

std::string LocalPath(const std::string& url) {
    static const std::string scheme = "file://";
    if (url.rfind(scheme, 0) == 0) return url.substr(scheme.size());
    if (url.find("://") != std::string::npos) return {};
    return url;
}

// Accepts a std::string or a const char*. Another type throws, and the worker loop logs that as a
// failed request.
std::string Text(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return *c;
    throw std::bad_any_cast();
}

} // namespace

ThreadManager::ThreadManager() { WantUpdate(); }

ThreadManager::~ThreadManager() { StopWorker(); }

ThreadManager& ThreadManager::Instance() {
    Shared& s = shared();
    if (ThreadManager* live = s.instance.get()) return *live;
    engine::GameObject* go = engine::GameObject::Create("ThreadManager");
    ThreadManager* made = go->AddComponent<ThreadManager>();
    // Awake may have filed the component by now, so the reference is set only if still empty.
    if (!s.instance) s.instance = made;
    return *made;
}

void ThreadManager::AddEvent(ThreadEvent ev, Callback func) {
    Shared& s = shared();
    {
        std::lock_guard<std::recursive_mutex> guard(s.m_lockObject);
        // One callback serves all requests: the newest replaces the earlier one, also for requests
        // still queued.
        s.func = std::move(func);
        s.events.push_back(std::move(ev));
    }
    s.wake.notify_all();
}

void ThreadManager::SetDownloader(Downloader downloader) {
    Shared& s = shared();
    std::lock_guard<std::recursive_mutex> guard(s.m_lockObject);
    s.downloader = std::move(downloader);
}

std::size_t ThreadManager::PendingCount() {
    Shared& s = shared();
    std::lock_guard<std::recursive_mutex> guard(s.m_lockObject);
    return s.events.size();
}

void ThreadManager::ResetShared() {
    Shared& s = shared();
    std::lock_guard<std::recursive_mutex> guard(s.m_lockObject);
    s.events.clear();
    s.func = nullptr;
    s.downloader = nullptr;
    s.instance.reset();
}

void ThreadManager::Awake() {
    Shared& s = shared();
    if (!s.instance) s.instance = this;
}

void ThreadManager::Update() {
    if (worker_) return;
    // The worker starts with the component's first frame; earlier requests wait.
    worker_ = std::make_unique<BackgroundThread>("ThreadManager", [this](std::stop_token stop) { Loop(stop); });
}

void ThreadManager::OnDestroy() {
    // Runs before the lock is taken, since the worker needs that lock to leave its wait and a join
    // under it could hang.
    StopWorker();
    Shared& s = shared();
    std::lock_guard<std::recursive_mutex> guard(s.m_lockObject);
    // Another component may be the one in use; its reference stays.
    if (s.instance.get() == this) s.instance.reset();
}

void ThreadManager::StopWorker() {
    if (worker_) {
        worker_->RequestStop();
        shared().wake.notify_all();
        // The worker ends first, so it can add no further copy once the list below is emptied.
        worker_->StopAndJoin();
        worker_.reset();
    }
    std::vector<std::unique_ptr<BackgroundThread>> downloads;
    {
        std::lock_guard<std::mutex> guard(downLock_);
        // The threads are moved out and joined without the lock, because a copy that reports
        // progress takes downLock_ itself.
        downloads.swap(downloads_);
    }
    downloads.clear();
}

void ThreadManager::Loop(std::stop_token stop) {
    Shared& s = shared();
    std::unique_lock<std::recursive_mutex> lock(s.m_lockObject);
    while (!stop.stop_requested()) {
        // False means a stop was requested with the queue empty. If requests are waiting at that
        // moment, one more is handled before the loop condition ends the thread; the rest stay in
        // the shared queue.
        if (!s.wake.wait(lock, stop, [&s] { return !s.events.empty(); })) break;
        ThreadEvent ev = std::move(s.events.front());
        s.events.pop_front();
        // Handled under the lock: a request waits while another is handled.
        try {
            Handle(ev);
        } catch (const std::exception& e) {
            engine::log::Error("ThreadManager: request \"{}\" failed: {}", ev.Key, e.what());
        }
    }
}

// A request with any other key is dropped without a notice.
void ThreadManager::Handle(const ThreadEvent& ev) {
    if (ev.Key == UpdateExtract) {
        Extract(ev);
    } else if (ev.Key == UpdateDownload) {
        Download(ev);
    }
}

void ThreadManager::Extract(const ThreadEvent& ev) {
    engine::log::Warning("Thread evParams: >>{}", ev.evParams.size());
    Send(UpdateDownload, {});
}

void ThreadManager::Download(const ThreadEvent& ev) {
    if (ev.evParams.size() < 2) throw std::invalid_argument("a download needs a source and a local path");
    const std::string url = Text(ev.evParams[0]);
    const std::string file = Text(ev.evParams[1]);
    engine::log::Info("down ->> {} ------ {}", url, file);
    {
        std::lock_guard<std::mutex> guard(downLock_);
        currDownFile = file;
        sw_ = std::chrono::steady_clock::now();
        swRunning_ = true;
    }
    engine::log::Info("start _ down");
    Progress progress = [this](std::int64_t received, std::int64_t total, int percent) {
        OnProgress(received, total, percent);
    };
    Downloader downloader;
    {
        std::lock_guard<std::recursive_mutex> guard(shared().m_lockObject);
        downloader = shared().downloader;
    }
    if (downloader) {
        if (!downloader(url, file, progress)) engine::log::Error("ThreadManager: the download of {} did not start", url);
        return;
    }
    const std::string source = LocalPath(url);
    if (source.empty()) {
        engine::log::Error("ThreadManager: no downloader for {}", url);
        return;
    }
    // The built-in downloader copies a local file in chunks on a thread of its own.
    auto copy = std::make_unique<BackgroundThread>("ThreadManager.download", [source, file, progress](std::stop_token stop) {
        std::ifstream in(source, std::ios::binary);
        std::error_code ec;
        const auto size = std::filesystem::file_size(source, ec);
        if (!in || ec) {
            engine::log::Error("ThreadManager: cannot read {}", source);
            return;
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) {
            engine::log::Error("ThreadManager: cannot write {}", file);
            return;
        }
        const auto total = static_cast<std::int64_t>(size);
        std::vector<char> chunk(64 * 1024);
        std::int64_t received = 0;
        // An empty file never enters the loop, which also keeps the percentage from dividing by
        // zero.
        while (!stop.stop_requested() && received < total) {
            in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            const std::streamsize got = in.gcount();
            if (got <= 0) break;
            out.write(chunk.data(), got);
            received += got;
            // Flushed before reporting, so a receiver told of the end can already read the bytes.
            out.flush();
            // Integer division rounds down: for 200000 bytes the 64 KiB chunks report 32, 65, 98
            // and 100, so 100 appears only with the last byte.
            progress(received, total, static_cast<int>(received * 100 / total));
        }
        // An empty file still needs its finishing notice.
        if (total == 0) progress(0, 0, 100);
    });
    std::lock_guard<std::mutex> guard(downLock_);
    // Finished copies are dropped here, so the list doesn't grow with each download.
    std::erase_if(downloads_, [](const std::unique_ptr<BackgroundThread>& t) { return t->Finished(); });
    downloads_.push_back(std::move(copy));
}

void ThreadManager::OnProgress(std::int64_t received, std::int64_t total, int percent) {
    double seconds = 0.0;
    std::string finished;
    {
        std::lock_guard<std::mutex> guard(downLock_);
        if (swRunning_) seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sw_).count();
        if (percent == 100 && received == total) {
            swRunning_ = false;
            finished = currDownFile;
        }
    }
    // No time measured yet reads as no speed rather than an infinite one.
    const double speed = seconds > 0.0 ? static_cast<double>(received) / 1024.0 / seconds : 0.0;
    Send(UpdateProgress, fmt::format("{:.2f} kb/s", speed));
    if (percent == 100 && received == total) Send(UpdateDownload, finished);
}

void ThreadManager::Send(const std::string& name, std::any param) {
    Callback func;
    {
        std::lock_guard<std::recursive_mutex> guard(shared().m_lockObject);
        // The callback is copied so that this function's own lock is released before the call. On
        // the worker thread the loop still holds the mutex.
        func = shared().func;
    }
    if (func) func(NotiData(name, std::move(param)));
}

} // namespace KV
