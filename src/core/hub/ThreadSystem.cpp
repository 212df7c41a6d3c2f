#include "core/hub/ThreadSystem.h"

#include <string>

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

ThreadSystem::~ThreadSystem() { ThreadSystem::OnDispose(); }

bool ThreadSystem::RegisterTaskThread(TaskThreadType taskQueueType, Task threadTask) {
    ReapFinished();
    if (Threads.count(taskQueueType)) return false;
    Threads.emplace(taskQueueType, std::make_unique<BackgroundThread>(
                                       std::string("ThreadSystem.") + KindName(taskQueueType), std::move(threadTask)));
    return true;
}

bool ThreadSystem::RegisterTaskThread(TaskThreadType taskQueueType, std::function<void()> threadTask) {
    return RegisterTaskThread(taskQueueType, Task([task = std::move(threadTask)](std::stop_token) { task(); }));
}

void ThreadSystem::RemoveTaskThread(TaskThreadType taskQueueType) {
    auto it = Threads.find(taskQueueType);
    if (it == Threads.end()) return;
    retired_.push_back(std::move(it->second));
    Threads.erase(it);
    ReapFinished();
}

void ThreadSystem::ReapFinished() {
    std::erase_if(retired_, [](const std::unique_ptr<BackgroundThread>& t) { return t->Finished(); });
}

void ThreadSystem::OnDispose() {
    for (auto& [type, thread] : Threads) thread->RequestStop();
    for (auto& thread : retired_) thread->RequestStop();
    for (auto& [type, thread] : Threads) thread->StopAndJoin();
    for (auto& thread : retired_) thread->StopAndJoin();
    Threads.clear();
    retired_.clear();
    ASingleton::OnDispose();
}

} // namespace KV
