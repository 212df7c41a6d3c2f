#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiJson.h"

namespace KV {

// A script's reference to a component of its template: set in code, or named in the
// template by a path from the script's object ("." itself, "Child/Grandchild") and
// found when the script wakes.
template <typename T>
struct EffectScriptRef {
    engine::Ref<T> ref;
    std::string path;

    T* get() const { return ref.get(); }
    T* operator->() const { return ref.get(); }
    explicit operator bool() const { return ref.Exists(); }
    EffectScriptRef& operator=(T* target) {
        ref = target;
        return *this;
    }

    void Load(const nlohmann::json& p, const char* key) {
        if (auto it = p.find(key); it != p.end() && it->is_string()) path = it->template get<std::string>();
    }
    void Resolve(engine::Transform& from) {
        if (!ref.IsEmpty() || path.empty()) return;
        if (engine::Transform* t = engine::uijson::Resolve(from, path)) {
            if constexpr (std::is_same_v<T, engine::Transform>)
                ref = t;
            else
                ref = t->gameObject().template GetComponent<T>();
        }
    }
    void Remap(const engine::CloneMap& map) { map.Remap(ref); }
};

} // namespace KV
