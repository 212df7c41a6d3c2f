#pragma once
#include <string>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Math.h"
#include "tutorial/GuideNode.h"

namespace KV {

// A step of the screen guides, told by its plan: what it writes and shows on entry
// (counter, blocking layer, hand, hint text, log line), whether hand and mask wait
// `delayTime` first, and what it does on exit. A blocking step holds the target's
// listener off, with the blocking layer up, until the rectangle mask has closed in.
class GuideStep : public GuideNode {
public:
    static constexpr float Delay = 0.5f;
    static constexpr int TextCanvasDefault = 15;

    struct Plan {
        const char* raiseOnEnter = nullptr;  // counter + 1 on entry
        bool block = false;                  // blocking layer and listener off until the mask closed in
        bool hand = true;                    // the pointing hand at the target
        bool delayHand = false;              // hand, text, log and setOnShow after the delay
        bool delayMask = false;              // the mask after the delay
        int text = 0;                        // hint text id (0: none)
        engine::Vector2 textAt{0.f};         // its offset from the target's world position
        int textCanvas = 0;                  // the text's canvas order while current (0: unchanged)
        const char* setOnShow = nullptr;     // counter = 1 when the hand shows
        const char* log = nullptr;           // log line when the hand shows
        bool closeOnExit = true;             // closes the overlay page on exit
        const char* raiseOnExit = nullptr;   // counter + 1 on exit
    };

    GuideStep(engine::GameObject* target, Plan plan,
              GuideNodeOperateType operateType = GuideNodeOperateType::Click,
              GuideNodeType nodeType = GuideNodeType::UI);
    ~GuideStep() override;

    qo_Timer::Handle markHandle;
    qo_Timer::Handle guideHandle;

    void SetMark(Guidance* mask) override;
    void Enter() override;
    void Exit() override;

protected:
    void OnClear() override;

private:
    void ShowHint();
    void CancelTimers();

    Plan plan_;
};

} // namespace KV
