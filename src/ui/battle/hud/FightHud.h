#pragma once
#include "contracts/IFightHud.h"

namespace KV {

// The battle's HUD on the deploy page (UIBattleSetter), UIHud and the popup's tips.
class FightHud final : public IFightHud {
public:
    void OnDeploy() override;
    void SetTimeCount(std::int32_t remain) override;
    void CloseFightPages() override;
    void ShowCampHp(std::int32_t life) override;
    void ShowAccelerate() override;
    void ShowTreasureLoot(std::int32_t type, std::int32_t count, const glm::vec3& position) override;
    void ShowTip(std::int32_t textId) override;
};

} // namespace KV
