#include "core/hub/TaskWorker.h"

#include "core/hub/SingletonHub.h"

namespace KV {

ThreadSystem* TaskWorker::Service() {
    return SingletonHub::HasInstance() ? SingletonHub::Instance().Find<ThreadSystem>() : nullptr;
}

bool TaskWorker::Start(ThreadSystem::Task loop) {
    if (Running()) return true;
    Stop();
    started_ = Singleton<ThreadSystem>::Dock().RegisterTaskThread(type_, std::move(loop));
    return started_;
}

void TaskWorker::Stop() {
    if (!started_) return;
    started_ = false;
    if (ThreadSystem* threads = Service()) threads->StopTaskThread(type_);
}

bool TaskWorker::Running() const {
    if (!started_) return false;
    const ThreadSystem* threads = Service();
    return threads && threads->IsRunning(type_);
}

} // namespace KV
