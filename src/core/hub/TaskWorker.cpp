/*
 * Ties one owner to one filing in the thread service by remembering the id its start received.
 * Stopping and state checks compare that id, so a thread filed later by another owner is left
 * alone.
 */
#include "core/hub/TaskWorker.h"

#include "core/hub/SingletonHub.h"

namespace KV {

ThreadSystem* TaskWorker::Service() {
    return SingletonHub::HasInstance() ? SingletonHub::Instance().Find<ThreadSystem>() : nullptr;
}

bool TaskWorker::Start(ThreadSystem::Task loop) {
    if (Running()) return true;
    // Clears the filing of a loop that has already returned, before the new one.
    Stop();
    ThreadSystem& threads = Singleton<ThreadSystem>::Dock();
    if (!threads.RegisterTaskThread(type_, std::move(loop))) return false;
    filingId_ = threads.FilingId(type_);
    return true;
}

void TaskWorker::Stop() {
    if (filingId_ == 0) return;
    const std::uint64_t id = filingId_;
    filingId_ = 0;
    if (ThreadSystem* threads = Service()) threads->StopTaskThread(type_, id);
}

bool TaskWorker::Running() const {
    if (filingId_ == 0) return false;
    const ThreadSystem* threads = Service();
    return threads && threads->FilingId(type_) == filingId_ && threads->IsRunning(type_);
}

} // namespace KV
