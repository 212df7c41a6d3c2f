/*
 * Files background threads by kind and hands each filing a fresh id, so a caller can tell its own
 * thread from a later one of the same kind. A thread leaves the table by being stopped and joined,
 * or by moving to the retired list, where it runs on until it ends or the service is disposed.
 */
#include "core/hub/ThreadSystem.h"

#include <string>

#include "core/hub/IdGenerator.h"

namespace KV {
namespace {
const char* KindName(TaskThreadType type) {
    switch (type) {
        case TaskThreadType::MonsterFindingTower: return "MonsterFindingTower";
        case TaskThreadType::MapEffectWatch: return "MapEffectWatch";
        case TaskThreadType::BGUpdate: return "BGUpdate";
    }
    return "TaskThread";
}
} // namespace

// The qualified name fixes which version runs, as virtual dispatch in a destructor would not reach
// a derived class anyway.
ThreadSystem::~ThreadSystem() { ThreadSystem::OnDispose(); }

bool ThreadSystem::RegisterTaskThread(TaskThreadType taskQueueType, Task threadTask) {
    ReapFinished();
    if (auto it = Threads.find(taskQueueType); it != Threads.end()) {
        if (!it->second->Finished()) return false;
        // The task has returned, so this join is short.
        it->second->StopAndJoinFully();
        Threads.erase(it);
    }
    Threads.emplace(taskQueueType, std::make_unique<BackgroundThread>(
                                       std::string("ThreadSystem.") + KindName(taskQueueType), std::move(threadTask)));
    filingIds_[taskQueueType] = IdGenerator::GenerateUniqueID();
    return true;
}

bool ThreadSystem::RegisterTaskThread(TaskThreadType taskQueueType, std::function<void()> threadTask) {
    return RegisterTaskThread(taskQueueType, Task([task = std::move(threadTask)](std::stop_token) { task(); }));
}

void ThreadSystem::RemoveTaskThread(TaskThreadType taskQueueType) {
    auto it = Threads.find(taskQueueType);
    if (it == Threads.end()) return;
    // Kept rather than destroyed, so the service still owns the thread and can stop it at
    // disposal.
    retired_.push_back(std::move(it->second));
    Threads.erase(it);
    filingIds_.erase(taskQueueType);
    ReapFinished();
}

void ThreadSystem::StopTaskThread(TaskThreadType taskQueueType, std::uint64_t filingId) {
    auto it = Threads.find(taskQueueType);
    // An id of 0 stops whichever thread is filed. Otherwise the ids must match: a caller holding 7
    // does nothing once the kind is filed as 9.
    if (it == Threads.end() || (filingId != 0 && FilingId(taskQueueType) != filingId)) return;
    std::unique_ptr<BackgroundThread> thread = std::move(it->second);
    Threads.erase(it);
    filingIds_.erase(taskQueueType);
    thread->StopAndJoinFully();
}

std::uint64_t ThreadSystem::FilingId(TaskThreadType taskQueueType) const {
    const auto it = filingIds_.find(taskQueueType);
    return it == filingIds_.end() ? 0 : it->second;
}

bool ThreadSystem::IsRunning(TaskThreadType taskQueueType) const {
    const auto it = Threads.find(taskQueueType);
    return it != Threads.end() && !it->second->Finished();
}

std::size_t ThreadSystem::LiveThreadCount() const {
    std::size_t count = 0;
    for (const auto& [type, thread] : Threads)
        if (!thread->Finished()) ++count;
    for (const auto& thread : retired_)
        if (!thread->Finished()) ++count;
    return count;
}

void ThreadSystem::ReapFinished() {
    std::erase_if(retired_, [](const std::unique_ptr<BackgroundThread>& t) { return t->Finished(); });
}

void ThreadSystem::OnDispose() {
    // All tokens are raised before the first wait, so the threads wind down side by side instead
    // of one after another.
    for (auto& [type, thread] : Threads) thread->RequestStop();
    for (auto& thread : retired_) thread->RequestStop();
    for (auto& [type, thread] : Threads) thread->StopAndJoin();
    for (auto& thread : retired_) thread->StopAndJoin();
    Threads.clear();
    filingIds_.clear();
    retired_.clear();
    ASingleton::OnDispose();
}

} // namespace KV
