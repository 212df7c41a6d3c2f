#pragma once
#include <memory>
#include <string>

#include "battle/core/view/FootPrints.h"
#include "core/define/Define.h"
#include "core/hub/Source.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"

namespace testing_support {

// The footprint templates ("Foot", "FootDis1" to "FootDis5", each with a renderer) with
// the tuning switch on, and their release with the switch back off. The shipped tuning
// keeps footprints off and ships no templates, so a test that walks them installs these.
inline void InstallFootprintTemplates() {
    KV::Define::Setting::SetFootSteps = true;
    KV::Source::Battle::FootPointPrefabs.emplace();
    for (int stage = 0; stage <= 5; ++stage) {
        const std::string name = stage == 0 ? "Foot" : "FootDis" + std::to_string(stage);
        auto t = engine::GameObject::CreateTemplate(name);
        t->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
        (*KV::Source::Battle::FootPointPrefabs)[name] = std::move(t);
    }
    KV::FoodStep::ReleasePool();
}

inline void ReleaseFootprintTemplates() {
    KV::Define::Setting::SetFootSteps = false;
    KV::Source::Battle::FootPointPrefabs.reset();
    KV::FoodStep::ReleasePool();
}

} // namespace testing_support
