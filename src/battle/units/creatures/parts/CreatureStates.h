#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

namespace KV {

class ACreature;

// A creature's per-frame state machine: what each state does in a frame of the fight
// (searching on its paced frames, walking to the target, turning to it, attacking it,
// and waiting out the limits buffs set). The entry actions of a state stay with the
// creature's SetState. Owned by the creature. Main thread only.
class CreatureStates {
public:
    explicit CreatureStates(ACreature& owner) : owner_(owner) {}

    // The frame of the creature's current state.
    void Run();
    void Reset() { idleInterval = turnInterval = 0; }
    // A turn to the target starts counting its frames again.
    void RestartTurn() { turnInterval = 0; }

    // Degrees between two directions; 0 when either is zero.
    static float AngleBetween(glm::vec3 a, glm::vec3 b);

private:
    void None();
    void Idle();
    void Attack();
    void Searching();
    void AttackTurning();
    void Moving();
    void Stationary();
    void Disarm();
    void TurnTowards(const glm::vec3& direction, float t);
    glm::vec3 Forward() const;
    glm::vec3 ToTarget() const;

    ACreature& owner_;
    std::int32_t turnInterval = 0;
    std::int32_t idleInterval = 0;
};

} // namespace KV
