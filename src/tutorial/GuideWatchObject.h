#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KV {

// What a watch point hands to the guide system: the screen objects a guide works on
// (one button, a pair, or a list searched by name). Watch points compare it by
// identity: the same object is the same handle.
class GuideWatchObject {
public:
    using Ptr = std::shared_ptr<const GuideWatchObject>;

    std::vector<engine::Ref<engine::GameObject>> objects;

    static Ptr Make(std::vector<engine::GameObject*> entries);
    static Ptr Make(engine::GameObject* single) { return Make(std::vector<engine::GameObject*>{single}); }

    // Entry `index` while it lives, or null.
    engine::GameObject* At(std::size_t index) const;
    // The first live entry whose name equals `name` (or contains it, with `part`).
    engine::GameObject* Named(const std::string& name, bool part) const;
};

} // namespace KV
