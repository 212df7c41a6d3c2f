/*
 * Supplies components for the scene tests: one reports its hooks to a journal and counts its
 * updates, the other is empty and serves to tell kinds apart.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace scene_test {

// Records its hooks into a shared journal as "<object>.<hook>".
class Probe : public engine::ComponentOf<Probe> {
public:
    explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {
        // Both per-frame calls are requested here, and the counters below show how often each
        // arrives.
        WantUpdate();
        WantLateUpdate();
    }
    int value = 0;
    engine::Ref<engine::GameObject> target;
    int updates = 0;
    int lateUpdates = 0;

    // A missing key keeps the present value.
    void Load(const nlohmann::json& p) override { value = p.value("value", value); }
    // Passes the reference through the clone map, so it can follow the copied objects.
    void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }

private:
    void Note(const char* hook) {
        if (journal_) journal_->push_back(gameObject().name() + "." + hook);
    }
    // Not owned, and null when nothing is to be recorded. It must outlive the probe, since
    // OnDestroy still writes to it.
    std::vector<std::string>* journal_;
};

class Other : public engine::ComponentOf<Other> {};

} // namespace scene_test
