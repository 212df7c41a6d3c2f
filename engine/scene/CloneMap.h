#pragma once
#include <unordered_map>

#include "engine/scene/Ref.h"

namespace engine {

// Source-to-copy table of one clone: components whose settings point into the cloned
// tree use it in OnCloned() to point at the copy instead.
class CloneMap {
public:
    void Add(const Object* source, Object* copy) { map_[source] = copy; }
    // The copy of `source`, or `source` itself when it lies outside the cloned tree.
    template <typename T>
    T* Find(T* source) const {
        auto it = map_.find(source);
        return it == map_.end() ? source : static_cast<T*>(it->second);
    }
    template <typename T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.get()) ref = Ref<T>(Find(target));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

} // namespace engine
