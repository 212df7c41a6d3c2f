#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <vector>

#include "core/hub/ASingleton.h"
#include "core/hub/BackgroundThread.h"
#include "core/hub/TaskThreadType.h"

namespace KV {

// Keeps at most one long-running background thread per task kind. Used from the main
// thread only; the tasks guard what they share.
class ThreadSystem : public TSingleton<ThreadSystem> {
public:
    using Task = BackgroundThread::Task;

    ~ThreadSystem() override;

    // Starts `threadTask` on a new thread filed under the kind; false (and nothing
    // started) when a running thread is filed under the kind (one whose task has
    // returned gives its place up). The task gets a stop token that is raised at quit
    // and by StopTaskThread; a task without one must end through its own flag.
    bool RegisterTaskThread(TaskThreadType taskQueueType, Task threadTask);
    bool RegisterTaskThread(TaskThreadType taskQueueType, std::function<void()> threadTask);
    // Forgets the kind's thread without stopping or waiting for it (its owner tells it
    // to end); the kind can be registered again at once.
    void RemoveTaskThread(TaskThreadType taskQueueType);
    // Raises the stop token of the kind's thread, waits until its task has returned
    // (without a time limit) and unfiles it. With a filing id, only the thread filed
    // under that id.
    void StopTaskThread(TaskThreadType taskQueueType, std::uint64_t filingId = 0);
    // The id the kind's thread was filed with (unique in the process); 0 when none.
    std::uint64_t FilingId(TaskThreadType taskQueueType) const;
    bool IsFiled(TaskThreadType taskQueueType) const { return Threads.count(taskQueueType) > 0; }
    // Whether a thread is filed under the kind and its task has not returned.
    bool IsRunning(TaskThreadType taskQueueType) const;
    // Threads whose task has not returned, filed or forgotten.
    std::size_t LiveThreadCount() const;

    // Asks every thread, filed or forgotten, to stop and waits for each up to the limit.
    void OnDispose() override;

private:
    void ReapFinished();

    std::map<TaskThreadType, std::unique_ptr<BackgroundThread>> Threads;
    std::map<TaskThreadType, std::uint64_t> filingIds_;
    // Forgotten threads still running; stopped and joined at quit at the latest.
    std::vector<std::unique_ptr<BackgroundThread>> retired_;
};

} // namespace KV
