#pragma once
#include <memory>
#include <vector>

#include "uikit/effect/UiEffectObjectPool.h"

namespace KV {

// The shared pool of lists of T (main thread only); a list handed back is emptied.
template <typename T>
class UiEffectListPool {
public:
    static std::shared_ptr<std::vector<T>> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<std::vector<T>> toRelease) { Pool().Release(std::move(toRelease)); }

    static UiEffectObjectPool<std::vector<T>>& Pool() {
        static UiEffectObjectPool<std::vector<T>> s_ListPool({}, [](std::vector<T>& list) { list.clear(); });
        return s_ListPool;
    }
};

} // namespace KV
