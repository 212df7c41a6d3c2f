/*
 * Turns pointer movement into content movement in three stages: a drag applies the step between
 * two events, its release starts a routine that keeps applying the last step as it shrinks, and
 * LateUpdate pulls the content back inside the bounds. offsetY links the stages, as the drag
 * leaves in it the speed the coast starts from. Init has to run before any of this, and again
 * after cells are added or removed, because the bounds are not measured elsewhere.
 */
#include "uikit/scroll/SelfScrollView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/routine/RoutineHost.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiJson.h"

namespace KV {

using engine::Vector2;
using engine::Vector3;

// Bounds, listeners and the coast are left out: Awake measures the copy's own grid through Init.
SelfScrollView::SelfScrollView(const SelfScrollView& other)
    : ComponentOf(other),
      father(other.father),
      Mask(other.Mask),
      times(other.times),
      reduceTimes(other.reduceTimes),
      addTimes(other.addTimes),
      fatherPath_(other.fatherPath_),
      maskPath_(other.maskPath_) {}

void SelfScrollView::Load(const nlohmann::json& p) {
    fatherPath_ = p.value("father", fatherPath_);
    maskPath_ = p.value("Mask", maskPath_);
    times = p.value("times", times);
    reduceTimes = p.value("reduceTimes", reduceTimes);
    addTimes = p.value("addTimes", addTimes);
}

void SelfScrollView::OnCloned(const engine::CloneMap& map) {
    map.Remap(father);
    map.Remap(Mask);
}

void SelfScrollView::Awake() {
    auto find = [this](const std::string& path) -> engine::RectTransform* {
        return dynamic_cast<engine::RectTransform*>(engine::uijson::Resolve(transform(), path));
    };
    // A reference that is already set wins over its path; a path to something other than a
    // RectTransform leaves it empty.
    if (father.IsEmpty() && !fatherPath_.empty()) father = find(fatherPath_);
    if (Mask.IsEmpty() && !maskPath_.empty()) Mask = find(maskPath_);
    Init();
}

void SelfScrollView::Init() {
    auto* content = father.get();
    gridLayoutGroup = content ? content->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* grid = gridLayoutGroup.get();
    float contentHeight = 0.f;
    if (grid) {
        int perRow = grid->constraintCount;
        // Rounds up so a part-filled last row counts: 10 children at 4 per row give 3 rows, and
        // cells 100 high with spacing 10 give 320. A window of 200 then leaves totalSizeY at 120.
        int rows = perRow > 0 ? (content->childCount() + perRow - 1) / perRow : 0;
        contentHeight = grid->cellSize.y * static_cast<float>(rows);
        if (rows >= 2) contentHeight += grid->spacing.y * static_cast<float>(rows - 1);
    }
    float window = Mask.get() ? Mask->rect().height : 0.f;
    totalSizeY = std::max(0.f, contentHeight - window);
    minValue = 0.f;
    maxValue = totalSizeY;
}

float SelfScrollView::CurValue() const {
    auto* content = father.get();
    if (!content || totalSizeY <= 0.f) return 0.f;
    return content->anchoredPosition().y / totalSizeY;
}

void SelfScrollView::SetScrollY(float value) {
    StopInertia();
    auto* content = father.get();
    if (!content) return;
    content->SetAnchoredPosition({content->anchoredPosition().x, totalSizeY * value});
}

void SelfScrollView::MoveBy(float dy) {
    auto* content = father.get();
    if (!content) return;
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0.f, dy));
}

bool SelfScrollView::Cast(Vector2 screenPoint, Vector3& world) const {
    auto* content = father.get();
    if (!content) return false;
    // UI space is the screen: the pointer looks straight along z.
    Vector3 origin(screenPoint, 0.f);
    Vector3 direction(0.f, 0.f, 1.f);
    Vector3 normal = content->forward();
    float facing = glm::dot(direction, normal);
    // A plane seen edge-on has no single meeting point, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    float t = glm::dot(content->position() - origin, normal) / facing;
    world = origin + direction * t;
    return true;
}

void SelfScrollView::StopInertia() {
    if (!inertia_.IsRunning()) return;
    if (auto* host = gameObject().GetComponent<engine::RoutineHost>()) host->StopCoroutine(inertia_);
    inertia_ = {};
}

void SelfScrollView::OnBeginDrag(engine::PointerEventData& e) {
    // A coast still running would move the content against the pointer.
    StopInertia();
    Vector3 point;
    if (!Cast(e.position, point)) return;
    globalMousePos = point;
    startPoint = point;
}

void SelfScrollView::OnDrag(engine::PointerEventData& e) {
    if (engine::EventSystem::Instance().currentSelectedGameObject()) return;
    Vector3 point;
    if (!Cast(e.position, point)) return;
    globalMousePos = point;
    offsetY = point.y - startPoint.y;
    MoveBy(offsetY * times);
    // Moving the start along makes offsetY the step since the previous event rather than the whole
    // drag, so nothing is added twice.
    startPoint = point;
    OnScrollMove.Invoke(CurValue());
}

void SelfScrollView::OnEndDrag(engine::PointerEventData&) {
    StopInertia();
    if (!gameObject().activeInHierarchy()) return;
    auto* host = gameObject().GetOrAddComponent<engine::RoutineHost>();
    inertia_ = host->StartCoroutine(SlideByInertia());
}

engine::Routine SelfScrollView::SlideByInertia() {
    if (offsetY == 0.f) co_return;
    overZero = offsetY > 0.f;
    for (;;) {
        auto* content = father.get();
        if (!content) co_return;
        Vector2 at = content->anchoredPosition();
        if (at.y <= minValue) {
            content->SetAnchoredPosition({at.x, minValue});
            co_return;
        }
        if (at.y >= maxValue) {
            content->SetAnchoredPosition({at.x, maxValue});
            co_return;
        }
        offsetY += overZero ? -reduceTimes : reduceTimes;
        // With the default addTimes of 1 and times of 100, a step moves the content by at most
        // 100.
        offsetY = std::min(std::max(offsetY, -addTimes), addTimes);
        MoveBy(offsetY * times);
        OnScrollMove.Invoke(CurValue());
        // Ends when the speed reaches or crosses zero: from 0.03 with the default drop of 0.01,
        // the steps move about 2, 1 and 0.
        if (overZero ? offsetY <= 0.f : offsetY >= 0.f) co_return;
        co_await engine::WaitForFixedUpdate{};
    }
}

void SelfScrollView::LateUpdate() {
    auto* content = father.get();
    if (!content) return;
    // Only an out-of-range position is written back.
    Vector2 at = content->anchoredPosition();
    // When the content fits the window both bounds are 0, which pins it at 0. A SetScrollY value
    // above 1 is also brought back here.
    if (at.y < minValue)
        content->SetAnchoredPosition({at.x, minValue});
    else if (at.y > maxValue)
        content->SetAnchoredPosition({at.x, maxValue});
}

} // namespace KV
