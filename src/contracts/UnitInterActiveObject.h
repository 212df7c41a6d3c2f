#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace KV {

// The hit record: what a shooter knew of itself when it fired. Shooters take one
// with Get(), fill it and hand it to the bullet; the bullet parks it with In().
struct UnitInterActiveObject {
    std::uint64_t AttackerUniqueId = 0;
    std::uint64_t TargetUniqueId = 0;
    bool IsHeroSkill = false;
    float AttackCorrect = 0.f;
    float AttackCorrect2 = 0.f;
    std::int32_t HP = 0;
    std::int32_t Atk = 0;
    glm::vec3 ExecuteStartPos{0.f};
    glm::vec3 ExecuteTargetPos{0.f};
    glm::vec3 ExecuteDir{0.f};
    std::vector<std::int32_t> AddSkills;

    void Clear();
    // A parked record when there is one, else a new one; always cleared.
    static std::unique_ptr<UnitInterActiveObject> Get();
    // Clears the record and parks it; none is ignored.
    static void In(std::unique_ptr<UnitInterActiveObject> record);
    // Drops the parked records.
    static void ReleasePool();
    static std::size_t ParkedCount();
};

} // namespace KV
