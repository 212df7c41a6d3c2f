#pragma once
#include <array>
#include <cstdint>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KV {

// The run map the player sees between battles: a full-screen backdrop tinted by the
// battlefield's terrain theme, the stage number and the next node's title. After a
// short wait, or at once on a tap of the backdrop, it starts the current node of the
// run's tree (a fight, the craftsman, the shop, a terrain change or a reward box),
// at most once per showing.
class UINodeTreeSingleLineProceed : public TWQUIPage<UINodeTreeSingleLineProceed> {
public:
    static constexpr float NormalWait = 2.f;
    static constexpr float ChallengeWait = 0.f;
    // Backdrop tints by terrain theme 0 to 6.
    static constexpr std::array<engine::Vector3, 7> MassifTypeColors{{{0.5f, 0.65f, 0.55f},
                                                                       {0.6f, 0.75f, 0.88f},
                                                                       {0.83f, 0.68f, 0.54f},
                                                                       {0.55f, 0.55f, 0.75f},
                                                                       {0.32f, 0.5f, 0.82f},
                                                                       {0.83f, 0.72f, 0.57f},
                                                                       {0.78f, 0.78f, 0.78f}}};

    UINodeTreeSingleLineProceed();

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Shows or hides the stage text and the node title together.
    void CloseContext(bool isShow);
    // Settles the current node (the first one, or the next after a finished one) and
    // fills both texts.
    void RefreshStageText();
    // Starts the current node; nothing once it was started during this showing.
    void NextDoor();

    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Text> nodeTitle;
    engine::Ref<engine::Image> BGImage;
    qo_Timer::Handle nextDoorHandle;
    bool isStartedNode = false;
};

} // namespace KV
