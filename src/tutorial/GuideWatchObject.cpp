/*
 * Builds the handle that carries a screen's objects to a guide and looks them up by position or
 * name.
 */
#include "tutorial/GuideWatchObject.h"

#include "engine/scene/GameObject.h"

namespace KV {

GuideWatchObject::Ptr GuideWatchObject::Make(std::vector<engine::GameObject*> entries) {
    auto made = std::make_shared<GuideWatchObject>();
    // Null entries are kept, so each object stays at the index its caller gave it.
    for (engine::GameObject* go : entries) made->objects.emplace_back(go);
    return made;
}

engine::GameObject* GuideWatchObject::At(std::size_t index) const {
    return index < objects.size() ? objects[index].get() : nullptr;
}

engine::GameObject* GuideWatchObject::Named(const std::string& name, bool part) const {
    for (const auto& entry : objects) {
        engine::GameObject* go = entry.get();
        if (!go) continue;
        // List order decides between several matches, so callers put the wanted entry first.
        if (part ? go->name().find(name) != std::string::npos : go->name() == name) return go;
    }
    return nullptr;
}

} // namespace KV
