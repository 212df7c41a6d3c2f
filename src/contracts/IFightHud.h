#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

namespace KV {

// What the battle asks of its HUD (the deploy page UIBattleSetter and UIHud) through
// the deployment and the fight. A service of the start (KV::Services).
class IFightHud {
public:
    virtual ~IFightHud() = default;
    // Deployment: the run map and the result page closed, the deploy page's deployment
    // (with the call-troop button in a normal battle), UIHud shown.
    virtual void OnDeploy() = 0;
    // The fight's time left, in seconds.
    virtual void SetTimeCount(std::int32_t remain) = 0;
    // The end of a fight: UIHud and the deploy page closed.
    virtual void CloseFightPages() = 0;
    // The camp's lives left, and its speed-up button.
    virtual void ShowCampHp(std::int32_t life) = 0;
    virtual void ShowAccelerate() = 0;
    // The chest-loot tally: loot of a treasure creature (kind 99 units, 2 battle stars)
    // and the world position it fell at.
    virtual void ShowTreasureLoot(std::int32_t type, std::int32_t count, const glm::vec3& position) = 0;
    // A short tip of a language text id.
    virtual void ShowTip(std::int32_t textId) = 0;
};

} // namespace KV
