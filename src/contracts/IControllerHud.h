#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace KV {

class WQUIPage;

// What the battle input controller asks of the battle HUD's pages: the deploy page
// (UIBattleSetter) with its troop button and guide hook, the drag card (UIDrag), the
// popups (UIPopUp), the tutorial overlay (UIGuide) and the UI under the pointer. A
// service of the start (KV::Services).
class IControllerHud {
public:
    using Action = std::function<void()>;

    virtual ~IControllerHud() = default;

    // Deploy page: closed at the fight start, told when the fight started.
    virtual void CloseDeployPage() = 0;
    virtual void OnStartFight() = 0;
    // The component views the HUD shows over units, all released when the fight starts.
    virtual void ReleaseComponentViews() = 0;
    // The deploy page's troop button (0 none, 1 Deploy, 2 Sell) and its sale value.
    virtual void SetTroopButtonState(std::int32_t state) = 0;
    virtual std::int32_t TroopButtonState() = 0;
    virtual void SetSellable(bool sellable, std::int32_t value) = 0;
    // Runs the deploy page's guide action when one is set.
    virtual void RunGuideAction() = 0;

    // Drag card showing a sprite (the card, none when it cannot show); it follows a
    // world position.
    virtual WQUIPage* ShowDragCard(const std::string& spriteName) = 0;
    virtual void SetDragCardPos(const glm::vec3& position) = 0;
    virtual void CloseDragCard() = 0;

    // Popups: the component info panel and the two-option box of language text ids.
    virtual void ShowBufferTips(std::int32_t componentId, const glm::vec3& position) = 0;
    virtual void CloseBufferTips() = 0;
    virtual void SetDoubleOptionBox(std::int32_t textId, std::int32_t option1TextId, std::int32_t option2TextId,
                                    Action option1, Action option2) = 0;

    // Tutorial overlay: closed, the merge result tip of a language text id, the merge
    // arrow hidden.
    virtual void CloseGuide() = 0;
    virtual void ShowSynthesisResult(std::int32_t textId) = 0;
    virtual void HideGuideArrow() = 0;

    // Name of the first UI object under a screen position, empty when none.
    virtual std::string FirstUiHitName(const glm::vec3& screenPosition) = 0;
};

} // namespace KV
