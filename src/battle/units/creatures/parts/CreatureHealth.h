#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

#include "core/hub/qo_Timer.h"

namespace KV {

class ACreature;
class ASkill;
struct UnitInterActiveObject;

// A creature's hits and death: a hit shows its number over the creature and wakes a
// passive one; a fatal hit sets Die and, a fifth of a second later, Dead. Also the
// readiness for the burning cells' damage: ready again one interval after the last
// burn. Owned by the creature. Main thread only.
class CreatureHealth {
public:
    explicit CreatureHealth(ACreature& owner) : owner_(owner) {}

    // A fresh creature (set-up and hand-back): no death pending, not ready to burn.
    void Reset();
    // The hit being applied: the unit's own hit step calls back into the creature's
    // Damage, which then takes the unit's path.
    bool InHit() const { return inHit_; }
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill);
    void ShowNumber(const std::string& text, const std::string& tag, bool outBack);
    // Counts the frame towards the next burn.
    void Tick(float deltaTime);
    void Burnt();
    bool CanBeFireBorn() const { return CanBeFireBorn_; }
    void CanBeFireBorn(bool value) { CanBeFireBorn_ = value; }

private:
    ACreature& owner_;
    qo_Timer::Handle dieHandle;
    bool inHit_ = false;
    bool CanBeFireBorn_ = false;
    float canBeFireCount = 0.f;
    glm::vec3 HUDTextOffset{0.f, 1.1f, 0.f};
};

} // namespace KV
