#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "battle/map/MapSystems.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/ThreadSystem.h"

namespace testing_support {

// Takes a pooled object with a worker thread from its pool and parks it again, three
// times: handed out (the same object each time) it runs exactly one thread of its
// kind, parked none. `use` runs on each use before the object is parked.
template <typename T>
void ExpectOneWorkerPerUse(const std::function<void(T&)>& setUp, KV::TaskThreadType kind,
                           const std::function<void(T&)>& use = {}) {
    KV::MapSystems::Register();
    auto& threads = KV::Singleton<KV::ThreadSystem>::Dock();
    T* first = nullptr;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        T& object = KV::ObjectPoolOf<T>::Create(setUp);
        if (!first) first = &object;
        EXPECT_EQ(&object, first) << "the parked object is handed out again";
        EXPECT_TRUE(object.HasWorker());
        EXPECT_TRUE(threads.IsRunning(kind));
        EXPECT_EQ(threads.LiveThreadCount(), 1u);
        if (use) use(object);
        ASSERT_TRUE(KV::ObjectPoolOf<T>::Recycle(object));
        EXPECT_FALSE(object.HasWorker());
        EXPECT_FALSE(threads.IsFiled(kind));
        EXPECT_EQ(threads.LiveThreadCount(), 0u);
    }
    KV::ObjectPoolOf<T>::ReleaseAll();
}

} // namespace testing_support
