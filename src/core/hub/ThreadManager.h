#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/hub/BackgroundThread.h"
#include "core/hub/ThreadEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// The download worker: one worker thread that takes requests from a locked queue,
// one at a time in arrival order, and reports through notices delivered on the
// worker's or the download's own thread (never marshalled to the main thread; the
// receiver guards what it shares).
//
// Requests: "UpdateDownload" (evParams: source URL, local path) and "UpdateExtract".
// Notices: "UpdateProgress" (the speed as "<kb> kb/s") and "UpdateDownload" (the
// local path of a finished download; none for the extraction request).
class ThreadManager : public engine::Component {
public:
    using Callback = std::function<void(const NotiData&)>;
    // How a download reports: bytes received, bytes in total, percentage done.
    using Progress = std::function<void(std::int64_t received, std::int64_t total, int percent)>;
    // Starts a download of `url` into the local file `file` and returns; `progress`
    // may be called from any thread. False when the download cannot start.
    using Downloader = std::function<bool(const std::string& url, const std::string& file, Progress progress)>;

    static inline const std::string UpdateDownload = "UpdateDownload";
    static inline const std::string UpdateExtract = "UpdateExtract";
    static inline const std::string UpdateProgress = "UpdateProgress";

    ThreadManager();
    ~ThreadManager() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ThreadManager>(); }

    // The component in use; made on a new scene object "ThreadManager" when there is none.
    static ThreadManager& Instance();
    // Stores `func` as the notice callback and queues `ev`; returns at once.
    static void AddEvent(ThreadEvent ev, Callback func);
    // Where downloads come from: local paths and "file://" addresses unless set.
    static void SetDownloader(Downloader downloader);
    // Requests still queued.
    static std::size_t PendingCount();
    // Drops the queue, the callback and the downloader (tests).
    static void ResetShared();

    bool IsWorkerRunning() const { return worker_ != nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Loop(std::stop_token stop);
    void Handle(const ThreadEvent& ev);
    void Download(const ThreadEvent& ev);
    void Extract(const ThreadEvent& ev);
    void OnProgress(std::int64_t received, std::int64_t total, int percent);
    void Send(const std::string& name, std::any param);
    void StopWorker();

    std::unique_ptr<BackgroundThread> worker_;
    // The running download: its local path and when it started.
    std::mutex downLock_;
    std::string currDownFile;
    std::chrono::steady_clock::time_point sw_;
    bool swRunning_ = false;
    // Owns the copies made by the built-in downloader; joined when the component goes.
    std::vector<std::unique_ptr<BackgroundThread>> downloads_;
};

} // namespace KV
