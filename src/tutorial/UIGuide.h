#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Delegate.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "tutorial/DialogueVO.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Tween;
} // namespace engine

namespace KV {

class Guidance;
struct UnitVO;

// The tutorial's overlay page: pointing hands, a hint text, a speech bubble walking
// through a queue of dialogue lines, a blocking layer ("mark"), the merge tip with its
// arrow, and named one-shot actions one part of the game registers and another fires.
// Every close resets what it shows; the named actions and the text canvas order stay.
class UIGuide : public TWQUIPage<UIGuide> {
public:
    using Action = std::function<void()>;
    enum class guideMarkModel { Rect = 0, Circle = 1 };

    // World x of the UI root: texts and bubbles right of it turn towards the left.
    static constexpr float CentreLineX = 200.f;

    UIGuide();

    void Awake(engine::GameObject* go) override;
    void Hide() override;

    engine::Ref<engine::Transform> clickHandle;
    std::shared_ptr<engine::Tween> clickGuideTws;
    engine::Ref<engine::Transform> dragQuidHandle;
    engine::Ref<engine::Transform> guideText;
    engine::Ref<engine::Transform> dialogueTF;
    engine::Ref<engine::Transform> ClickHandleTF;
    engine::Ref<engine::Transform> dragHandleTF;
    engine::Ref<engine::Transform> mark;
    engine::Ref<engine::Transform> synthesisTF;
    engine::Ref<engine::Text> tipsTe;
    engine::Ref<engine::Transform> synthesisAnim;
    engine::Ref<engine::Transform> synthesisResultTF;
    engine::Ref<engine::Transform> arrowTF;
    engine::Ref<Guidance> guideMark;
    Action closeCall;
    std::map<std::string, Action> GuideActions;
    std::deque<DialogueVO> dialogues;
    bool isShowSynthesis = false;

    // Pointing hands.
    void ShowClickGuide(engine::Vector2 screenPosition);
    void ShowClickGuide(engine::Image* target);
    void ShowClickGuide(engine::Image* target, guideMarkModel model);
    void ShowClickGuide(engine::RectTransform* rectangle);
    void HideClickGuide();
    void ShowDragGuide(engine::Vector2 canvasPosition);
    void ShowDragGuide(engine::RectTransform* rectangle);
    void ShowDragGuide(engine::Vector3 worldPosition);
    void HideDragGuide();

    // Texts and the blocking layer.
    void ShowText(int contextID, engine::Vector2 position);
    void SetTextCanvas(int order);
    void HideText();
    void ShowMark(bool show);

    // Dialogue: shows the first line and keeps the rest; a click on the bubble shows
    // the next, and after the last runs `action` once and closes the page. An empty
    // list shows nothing: the action runs at once and the page closes.
    void ShowDialogue(const std::vector<DialogueVO>& lines, Action action);
    void ChangeDialogue(engine::GameObject* clicked);
    void ShowDialogue(int unitId, int langId, engine::Vector3 worldPosition);
    void ShowDialogue(int unitId, int langId, engine::Vector2 canvasPosition);
    // The face sprite name of a unit record ("tower_3_show", "troop_7_show", ...).
    static std::string GetUnitName(const UnitVO& unit);

    // The merge tip.
    void ShowSynthesisProcess(engine::Vector3 worldPosition, const std::string& tips);
    void ShowSynthesisResult(const std::string& tips);
    void HideArrow();

    // Named one-shot actions: the first registration of a name wins; invoking runs it
    // once and forgets it.
    void AddGuideAction(const std::string& actionName, Action action);
    void InvokeGuideAction(const std::string& actionName);

    // Coordinates on a canvas.
    static engine::Vector2 ScreenToCanvasPos(engine::Canvas& canvas, engine::Vector2 screenPosition);
    static engine::Vector2 WorldToCanvasPos(engine::Canvas& canvas, engine::Vector3 position);
    // The rectangle's centre in local units of the main canvas.
    static engine::Vector3 GetRectCenter(engine::RectTransform& rectangle);

private:
    engine::Transform* Bind(const char* path);
    void PlaceLocal(engine::Transform* t, engine::Vector2 canvasPosition);
    void ShowLine(const DialogueVO& line);
    void MirrorBubble(bool mirrored);
    // The bubble's face for the unit and its text for the language id.
    void SetFaceAndText(int unitId, int langId);
    void HideGuideMark();
    static engine::Canvas* MainCanvas();

    // The blocking layer's click that dismisses the merge result.
    Delegate<engine::GameObject*> markDismiss_;
};

} // namespace KV
