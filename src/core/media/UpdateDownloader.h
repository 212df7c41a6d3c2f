#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace KV {

// The resource update's download worker: one thread taking requests from a locked
// queue, one at a time, in arrival order. Each request ends with exactly one notice,
// delivered on the worker thread: "UpdateDownload" with the local path when the file
// arrived, "UpdateDownloadFailed" with the path when it did not (the transfer is
// bounded by HttpClient's time-outs). Nothing downloaded is run.
class UpdateDownloader {
public:
    struct Notice {
        std::string evName;
        std::string evParam;
        std::string error;
    };
    using Callback = std::function<void(const Notice&)>;

    static inline const std::string UPDATE_DOWNLOAD = "UpdateDownload";
    static inline const std::string UPDATE_DOWNLOAD_FAILED = "UpdateDownloadFailed";

    UpdateDownloader();
    // Ends the worker after the running transfer; pending requests are dropped.
    ~UpdateDownloader();
    UpdateDownloader(const UpdateDownloader&) = delete;
    UpdateDownloader& operator=(const UpdateDownloader&) = delete;

    void AddEvent(std::string url, std::string file, Callback callback);

private:
    struct Request {
        std::string url;
        std::string file;
        Callback callback;
    };
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Request> events_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace KV
