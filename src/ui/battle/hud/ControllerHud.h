#pragma once
#include "contracts/IControllerHud.h"

namespace KV {

// The battle input controller's HUD: the deploy page (UIBattleSetter), the drag card
// (UIDrag), the popups (UIPopUp), the tutorial overlay (UIGuide) and the UI hit test.
class ControllerHud final : public IControllerHud {
public:
    void CloseDeployPage() override;
    void OnStartFight() override;
    void ReleaseComponentViews() override;
    void SetTroopButtonState(std::int32_t state) override;
    std::int32_t TroopButtonState() override;
    void SetSellable(bool sellable, std::int32_t value) override;
    void RunGuideAction() override;
    WQUIPage* ShowDragCard(const std::string& spriteName) override;
    void SetDragCardPos(const glm::vec3& position) override;
    void CloseDragCard() override;
    void ShowBufferTips(std::int32_t componentId, const glm::vec3& position) override;
    void CloseBufferTips() override;
    void SetDoubleOptionBox(std::int32_t textId, std::int32_t option1TextId, std::int32_t option2TextId,
                            Action option1, Action option2) override;
    void CloseGuide() override;
    void ShowSynthesisResult(std::int32_t textId) override;
    void HideGuideArrow() override;
    std::string FirstUiHitName(const glm::vec3& screenPosition) override;
};

} // namespace KV
