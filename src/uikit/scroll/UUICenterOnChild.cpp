/*
 * Splits paging into choosing and moving: GoToPage only records a page and its target position,
 * and Update closes the gap a little each frame. A drag suspends that movement through isDrag, and
 * its end picks a new target, so the glide and the pointer do not pull against each other.
 */
#include "uikit/scroll/UUICenterOnChild.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiJson.h"

namespace KV {

UUICenterOnChild::UUICenterOnChild(const UUICenterOnChild& other)
    : ComponentOf(other), scrollSpeed(other.scrollSpeed), uUIGrid(other.uUIGrid), gridPath_(other.gridPath_) {}

void UUICenterOnChild::Load(const nlohmann::json& p) {
    scrollSpeed = p.value("scrollSpeed", scrollSpeed);
    gridPath_ = p.value("uUIGrid", gridPath_);
}

void UUICenterOnChild::OnCloned(const engine::CloneMap& map) { map.Remap(uUIGrid); }

void UUICenterOnChild::Awake() {
    if (uUIGrid.IsEmpty() && !gridPath_.empty()) uUIGrid = engine::uijson::Resolve(transform(), gridPath_);
    scrollRect = GetComponent<engine::ScrollRect>();
    InitPageArray();
}

void UUICenterOnChild::InitPageArray() {
    auto* grid = uUIGrid.get();
    pageCount = grid ? grid->childCount() : 0;
    pageArray.assign(static_cast<std::size_t>(pageCount), 0.f);
    // One page would make the step divide by zero; five pages give a step of 0.25 and the
    // positions 0, 0.25, 0.5, 0.75 and 1.
    if (pageCount < 2) return;
    float step = 1.f / static_cast<float>(pageCount - 1);
    for (int i = 0; i < pageCount; ++i) pageArray[static_cast<std::size_t>(i)] = step * static_cast<float>(i);
}

void UUICenterOnChild::GoToPage(int index) {
    // std::clamp needs an upper limit not below the lower one, and an empty table would give -1.
    if (pageCount <= 0 || pageArray.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(pageArray.size()) - 1);
    currentPage = index;
    targetPagePosition = pageArray[static_cast<std::size_t>(index)];
}

void UUICenterOnChild::ToLeft() {
    if (currentPage >= 1) GoToPage(currentPage - 1);
}

void UUICenterOnChild::ToRight() {
    if (currentPage < pageCount - 1) GoToPage(currentPage + 1);
}

void UUICenterOnChild::OnBeginDrag(engine::PointerEventData&) { isDrag = true; }

void UUICenterOnChild::OnEndDrag(engine::PointerEventData&) {
    isDrag = false;
    auto* view = scrollRect.get();
    if (!view || pageArray.empty()) return;
    float at = view->horizontalNormalizedPosition();
    int nearest = 0;
    // With five pages, a release at 0.6 is 0.1 from page 2 and 0.15 from page 3, so page 2 wins.
    for (int i = 1; i < static_cast<int>(pageArray.size()); ++i) {
        if (std::abs(pageArray[static_cast<std::size_t>(i)] - at) <
            std::abs(pageArray[static_cast<std::size_t>(nearest)] - at))
            nearest = i;
    }
    GoToPage(nearest);
}

void UUICenterOnChild::Update() {
    auto* view = scrollRect.get();
    if (isDrag || !view) return;
    // A speed of 8 and a frame of 0.02 s close 16% of the gap; the cap at 1 keeps a long frame
    // from overshooting.
    float t = std::clamp(scrollSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    float at = view->horizontalNormalizedPosition();
    view->SetHorizontalNormalizedPosition(at + (targetPagePosition - at) * t);
}

} // namespace KV
