#pragma once
#include <string>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace KV {

// Raised with the scroll value (0 at the top, 1 at the bottom) after every move.
using OnScrollMoveEvent = engine::UIEvent<float>;

// A vertical scroll over a grid of cells that the pointer moves directly: the content
// follows the pointer's vertical movement (scaled by `times`), keeps coasting after
// release with a speed that drops by `reduceTimes` per fixed step, and stays between
// the top and the last row.
class SelfScrollView : public engine::ComponentOf<SelfScrollView, engine::UIBehaviour>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    SelfScrollView() { WantLateUpdate(); }
    SelfScrollView(const SelfScrollView& other);
    void Load(const nlohmann::json& properties) override;
    void OnCloned(const engine::CloneMap& map) override;

    OnScrollMoveEvent OnScrollMove;
    // The moving content (with a grid layout group) and the visible window.
    engine::Ref<engine::RectTransform> father;
    engine::Ref<engine::RectTransform> Mask;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    // How far the content can move: content height minus window height, at least 0.
    float totalSizeY = 0.f;
    float minValue = 0.f;
    float maxValue = 0.f;
    // Pointer movement (UI world units) to content movement.
    float times = 100.f;
    // Drop of the coasting speed per step.
    float reduceTimes = 0.01f;
    // Limit of the coasting speed per step, both ways.
    float addTimes = 1.f;
    engine::Vector3 startPoint{0.f};
    engine::Vector3 globalMousePos{0.f};
    // Vertical pointer movement of the latest drag event; the coasting speed after release.
    float offsetY = 0.f;
    // The coast runs upwards.
    bool overZero = false;

    // Measures the grid and sets the bounds of the content's movement.
    void Init();
    // The content's y over the distance it can move; 0 when it cannot move.
    float CurValue() const;
    void SetCurValue(float value) { SetScrollY(value); }
    // Stops the coast and puts the content at that fraction of its movement.
    void SetScrollY(float value);
    bool IsCoasting() const { return inertia_.IsRunning(); }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The coast after a drag, one step per fixed time step.
    engine::Routine SlideByInertia();

protected:
    void Awake() override;
    void LateUpdate() override;
    // The coast runs on the object's routine host and must not outlive this component.
    void OnDestroy() override { StopInertia(); }

private:
    void StopInertia();
    // Where the screen point meets the content's plane; false when it does not.
    bool Cast(engine::Vector2 screenPoint, engine::Vector3& world) const;
    void MoveBy(float dy);

    std::string fatherPath_, maskPath_;
    engine::Coroutine inertia_;
};

} // namespace KV
