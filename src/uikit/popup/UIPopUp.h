#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "uikit/page/PreLoadUIAttribute.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine

namespace KV {

// The shared popup page for short messages and questions: a box with one or two
// buttons, a floating tip, a left and a right speech bubble, a waiting view, a
// component info panel, a context tips panel and a language-changing backdrop.
// The box, the tip and the bubbles carry an on-mark while shown; when one goes off
// and none of the others is on, the page closes itself.
class UIPopUp : public TWQUIPage<UIPopUp>, public PreLoadUIAttribute {
public:
    using Action = std::function<void()>;

    static constexpr float BoxGrowTime = 0.3f;
    static constexpr float BubbleGrowTime = 0.3f;
    static constexpr float BubbleLife = 2.f;
    static constexpr float BubbleSwapDelay = 0.8f;
    static constexpr float BubbleSwapLife = 3.f;
    static constexpr int ContextTextIds[3] = {900706, 900707, 900708};
    static constexpr float BufferTipsLife = 2.f;
    static constexpr float BufferTipsScaleTime = 0.2f;
    // Rich-text colours of a component name by the component's quality 0 to 3.
    static inline const std::array<std::string, 4> comNameCols = {"#FFFFFF", "#5ABBFF", "#D854F9", "#FFB347"};

    UIPopUp();
    // The page's tweens call back into it: they stop with it.
    ~UIPopUp() override;

    void Awake(engine::GameObject* go) override;
    void Hide() override;
    // The part that shows: "Box", "ContextTips", "ComponentInfo", "Tip", "Bubble" or
    // "Waiting" (the first of them that is on).
    std::string ViewName() const override;

    // A box with both buttons; `_sprite` and `_text02` are not used. A button text or
    // action that is not given leaves the present one.
    void SetDoubleOptionBox_B(const std::string& _text01, const std::shared_ptr<engine::Sprite>& _sprite,
                              const std::string& _text02, std::optional<std::string> _OptionText01,
                              std::optional<std::string> _OptionText02, Action _Option1Action, Action _Option2Action);
    // A box with the second button only.
    void SetSingleOptionBox_B(const std::string& _text01, const std::shared_ptr<engine::Sprite>& _sprite,
                              const std::string& _text02, std::optional<std::string> _OptionText02,
                              Action _Option2Action);
    void CloseBox_B();
    // A tip that floats up and fades within a second.
    void SetTips(const std::string& tip);
    void SetTips(std::int32_t tipLanguageID);
    void CloseTips();
    // A speech bubble with `msg` at the world position `pos`.
    void SetBubbleMessageLeft(const std::string& msg, const engine::Vector3& pos);
    void SetBubbleMessageRight(const std::string& msg, const engine::Vector3& pos);
    void CloseBubbleMessageLeft();
    void CloseBubbleMessageRight();
    // Hides everything on the page but the background and the waiting indicator.
    void ShowWaiting();
    void ShowChangeLanguage();
    void ShowContextTips();
    // The name and short description of a component near the world position `pos`,
    // for 2 s; then the page closes.
    void ShowBufferTips(std::int32_t compId, const engine::Vector3& pos);
    void CloseBufferTips();
    // Hides and clears every overlay but the info panel.
    void Reset();

    // The page's parts (found when it is built) and its state.
    engine::Ref<engine::GameObject> BGGO;
    bool isBoxOn_B = false;
    engine::Ref<engine::Transform> boxTF_B;
    engine::Ref<engine::Text> text01_B, option01_Text_B, option02_Text_B;
    Action option01Action_B, option02Action_B;
    std::shared_ptr<engine::Sequence> tipMoveTween;
    bool isTipsOn = false;
    engine::Vector3 tips_oPos{0.f};
    std::string curTipText;
    engine::Ref<engine::Text> Tips1;
    qo_Timer::Handle bubbleLeftCloseHandle;
    bool isBubbleLeftOn = false;
    engine::Ref<engine::Transform> BubbleLeftTF;
    engine::Ref<engine::Text> BubbleLeftText;
    engine::TweenPtr bubbleLeftTween;
    qo_Timer::Handle bubbleRightCloseHandle;
    bool isBubbleRightOn = false;
    engine::Ref<engine::Transform> BubbleRightTF;
    engine::Ref<engine::Text> BubbleRightText;
    engine::TweenPtr bubbleRightTween;
    engine::Ref<engine::GameObject> waiting;
    qo_Timer::Handle showBufferHandle;
    engine::Ref<engine::GameObject> bufferNamePref, bufferPropertyPref;
    engine::Ref<engine::Transform> bufferInfoTF;
    engine::TweenPtr bufferInfoTw;
    engine::Ref<engine::Transform> contextTipsTf;
    engine::Ref<engine::GameObject> changeLanguageBg;
    std::vector<engine::Ref<engine::GameObject>> buffers;

private:
    struct Bubble {
        qo_Timer::Handle* closeHandle;
        // The delayed re-show after a change of text, cancelled when the page hides.
        qo_Timer::Handle swapHandle;
        bool* on;
        engine::Ref<engine::Transform>* tf;
        engine::Ref<engine::Text>* text;
        engine::TweenPtr* tween;
    };

    void BuildBubble(Bubble& bubble, const char* path, bool alongX);
    void SetBubble(Bubble& bubble, const std::string& msg, const engine::Vector3& pos, bool right);
    void CloseBubble(Bubble& bubble, const Bubble& other);
    void BubbleNotice(Bubble& bubble);
    void ShowBox();
    void OnOption01();
    void OnOption02();
    bool AnyOn() const { return isBoxOn_B || isTipsOn || isBubbleLeftOn || isBubbleRightOn; }
    void CloseSelf();
    bool Built() const { return gameObject() != nullptr; }
    engine::GameObject* Child(const char* path) const;
    // Scales the info panel away and deactivates it at the end.
    void HideBufferPanel();

    Bubble left_{&bubbleLeftCloseHandle, {}, &isBubbleLeftOn, &BubbleLeftTF, &BubbleLeftText, &bubbleLeftTween};
    Bubble right_{&bubbleRightCloseHandle, {}, &isBubbleRightOn, &BubbleRightTF, &BubbleRightText, &bubbleRightTween};
    engine::Ref<engine::GameObject> option01_;
    // Counts the boxes set, so that a button whose action sets a new box leaves it open.
    int boxSerial_ = 0;
    bool resetting_ = false;
};

} // namespace KV
