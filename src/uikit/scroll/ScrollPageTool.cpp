/*
 * Turns a horizontal scroll view into numbered pages with previous and next buttons, a page text
 * and optional markers. Either InitManager sets the page count and goes to the start page; button
 * clicks arrive through Paging. Both routes end in ChangePage, which clamps the page, updates the
 * marker, text and buttons, and then either sets the scroll position at once or leaves a target.
 * Update moves toward that target frame by frame, so an animated change depends on the component
 * being updated.
 */
#include "uikit/scroll/ScrollPageTool.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiJson.h"

namespace KV {

using engine::Vector2;

namespace {
// An empty path, an object that is not found and a missing component all end in an empty
// reference, which the methods below test before use.
template <typename T>
engine::Ref<T> FindOn(engine::Transform& from, const std::string& path) {
    if (path.empty()) return {};
    auto* t = engine::uijson::Resolve(from, path);
    return t ? engine::Ref<T>(t->gameObject().GetComponent<T>()) : engine::Ref<T>();
}
} // namespace

// isRegisterEvent and the page state are left out, so a copy registers its own buttons at its
// first InitManager.
ScrollPageTool::ScrollPageTool(const ScrollPageTool& other)
    : ComponentOf(other),
      pageLastButton(other.pageLastButton),
      pageNextButton(other.pageNextButton),
      pageNumText(other.pageNumText),
      itemConnect(other.itemConnect),
      indexPre(other.indexPre),
      buttonPageEnable(other.buttonPageEnable),
      scrollRect(other.scrollRect),
      lastPath_(other.lastPath_),
      nextPath_(other.nextPath_),
      textPath_(other.textPath_),
      connectPath_(other.connectPath_),
      markerPath_(other.markerPath_),
      scrollPath_(other.scrollPath_) {}

// A key absent from the JSON keeps the current value. The paths are merely stored here; Awake
// resolves them.
void ScrollPageTool::Load(const nlohmann::json& p) {
    lastPath_ = p.value("pageLastButton", lastPath_);
    nextPath_ = p.value("pageNextButton", nextPath_);
    textPath_ = p.value("pageNumText", textPath_);
    connectPath_ = p.value("itemConnect", connectPath_);
    markerPath_ = p.value("indexPre", markerPath_);
    scrollPath_ = p.value("scrollRect", scrollPath_);
    buttonPageEnable = p.value("buttonPageEnable", buttonPageEnable);
}

void ScrollPageTool::OnCloned(const engine::CloneMap& map) {
    map.Remap(pageLastButton);
    map.Remap(pageNextButton);
    map.Remap(pageNumText);
    map.Remap(itemConnect);
    map.Remap(indexPre);
    map.Remap(scrollRect);
}

void ScrollPageTool::Awake() {
    if (pageLastButton.IsEmpty()) pageLastButton = FindOn<engine::Button>(transform(), lastPath_);
    if (pageNextButton.IsEmpty()) pageNextButton = FindOn<engine::Button>(transform(), nextPath_);
    if (pageNumText.IsEmpty()) pageNumText = FindOn<engine::Text>(transform(), textPath_);
    if (itemConnect.IsEmpty()) itemConnect = FindOn<engine::GridLayoutGroup>(transform(), connectPath_);
    if (indexPre.IsEmpty() && !markerPath_.empty()) indexPre = engine::uijson::Resolve(transform(), markerPath_);
    if (scrollRect.IsEmpty()) {
        // Without a path the scroll view is expected on this same object.
        scrollRect = scrollPath_.empty() ? engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>())
                                         : FindOn<engine::ScrollRect>(transform(), scrollPath_);
    }
}

void ScrollPageTool::RegisterButtons() {
    // Both InitManager overloads come through here. Without this guard a second call would add the
    // listeners again, and one click would page twice.
    if (isRegisterEvent) return;
    isRegisterEvent = true;
    // The handlers hold a reference instead of this, so a click after the tool was destroyed does
    // nothing.
    engine::Ref<ScrollPageTool> self(this);
    if (auto* b = pageLastButton.get()) b->onClick.AddListener([self] {
        if (auto* tool = self.get()) tool->Paging(-1);
    });
    if (auto* b = pageNextButton.get()) b->onClick.AddListener([self] {
        if (auto* tool = self.get()) tool->Paging(1);
    });
}

// The markers' parent is a sibling of the scroll view, or of this object when no scroll view is
// set; null when there is no parent or no such sibling.
engine::Transform* ScrollPageTool::MarkerContainer() const {
    engine::Transform* view = scrollRect.get() ? &scrollRect->transform() : &transform();
    engine::Transform* parent = view->parent();
    return parent ? parent->Find("IndexGroup") : nullptr;
}

// The part that lights up is the first component on the marker's first child that can be enabled;
// switching just that one leaves the rest of the marker visible.
engine::Component* ScrollPageTool::Highlight(engine::Transform* marker) {
    engine::Transform* child = marker ? marker->GetChild(0) : nullptr;
    if (!child) return nullptr;
    auto& go = child->gameObject();
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        engine::Component* c = go.ComponentAt(i);
        if (c && c->IsEnableable()) return c;
    }
    return nullptr;
}

void ScrollPageTool::InitManager(int _allItemNum, Vector2 pageItemSize, bool isNeedChangeSize, int pageNum,
                                 bool isShowAnim) {
    (void)isShowAnim;
    RegisterButtons();
    IndexDic.clear();
    engine::Transform* container = MarkerContainer();

    // A page of 4 x 2 holds 8 items, so 17 items need (17 + 7) / 8 = 3 pages. The check below also
    // keeps the division from having a zero divisor.
    int perPage = static_cast<int>(pageItemSize.x * pageItemSize.y);
    if (perPage <= 0) {
        engine::log::Error("[UI] ScrollPageTool on {}: a page holds no item", gameObject().name());
        return;
    }
    // An empty list still shows one (empty) page.
    m_pageCount = std::max(1, (std::max(0, _allItemNum) + perPage - 1) / perPage);
    m_pageAreaSize = 1.f / static_cast<float>(m_pageCount);

    if (_allItemNum >= 6 && container && indexPre.get()) {
        for (int i = 0; i < m_pageCount; ++i) {
            engine::GameObject* marker = engine::Object::Instantiate(indexPre->gameObject(), container);
            marker->transform().SetLocalScale(engine::Vector3(1.f));
            marker->SetActive(true);
            IndexDic[i] = &marker->transform();
            // Only the first marker starts lit; ChangePage then moves the light to the requested
            // page.
            if (i > 0) {
                if (auto* highlight = Highlight(&marker->transform())) highlight->SetEnabled(false);
            }
        }
    }

    ChangePage(pageNum, true);

    if (isNeedChangeSize) {
        if (auto* grid = itemConnect.get(); grid && grid->rectTransform()) {
            // For 3 pages of 4 x 2 cells, each 100 wide with gaps of 10, one page is 400 + 30 wide
            // and the content 1290.
            float width = (pageItemSize.x * grid->cellSize.x + (pageItemSize.x - 1.f) * grid->spacing.x) *
                          static_cast<float>(m_pageCount);
            float height = pageItemSize.y * grid->cellSize.y + static_cast<float>(grid->padding.top) +
                           static_cast<float>(grid->padding.bottom) + (pageItemSize.y - 1.f) * grid->spacing.y;
            grid->rectTransform()->SetSizeDelta({width, height});
        }
    }
}

// Takes the page count directly instead of deriving it from items; it creates no markers and
// leaves existing ones in place.
void ScrollPageTool::InitManager(int pageNum, int targetPage, bool isShowAnim) {
    RegisterButtons();
    m_pageCount = std::max(1, pageNum);
    // The page positions follow the new count.
    m_pageAreaSize = 1.f / static_cast<float>(m_pageCount);
    ChangePage(targetPage, isShowAnim);
}

void ScrollPageTool::Paging(int num) {
    // Only the sign of num counts, and 0 moves forward. On the last of 3 pages the target 3 is
    // clamped to 2, which equals the current page, so nothing happens.
    int step = num >= 0 ? 1 : -1;
    int target = std::max(0, std::min(m_nowPage + step, m_pageCount - 1));
    if (target == m_nowPage) {
        engine::log::Debug("Scroll page: no page to move to");
        return;
    }
    ChangePage(target, true);
}

void ScrollPageTool::ChangePage(int pageNum, bool isShowAnim) {
    // A page without a marker leaves the lights as they are; otherwise all are switched off before
    // the one for this page goes on.
    if (IndexDic.count(pageNum)) {
        for (auto& [page, marker] : IndexDic) {
            if (auto* highlight = Highlight(marker.get())) highlight->SetEnabled(false);
        }
        if (auto* highlight = Highlight(IndexDic[pageNum].get())) highlight->SetEnabled(true);
    }
    m_nowPage = std::max(0, std::min(pageNum, m_pageCount - 1));
    RefreshPageText();
    float target = m_pageAreaSize * static_cast<float>(m_nowPage);
    if (isShowAnim) {
        scrollNeedMove = true;
        scrollTargetValue = target;
        // Clearing the speed starts the new movement from rest rather than with what is left of an
        // earlier one.
        scrollMoveSpeed = 0.f;
    } else if (auto* view = scrollRect.get()) {
        view->SetHorizontalNormalizedPosition(target);
    }
    RefreshPageText();
}

void ScrollPageTool::RefreshPageText() {
    m_nowPage = std::max(0, std::min(m_nowPage, m_pageCount - 1));
    if (auto* text = pageNumText.get()) text->SetText(std::to_string(m_nowPage + 1) + "/" + std::to_string(m_pageCount));
    // The scroll view component is switched off with each refresh; ChangePage and Update set its
    // position directly.
    if (auto* view = scrollRect.get()) view->SetEnabled(false);
    auto* last = pageLastButton.get();
    auto* next = pageNextButton.get();
    if (m_pageCount <= 1) {
        if (last) last->SetInteractable(false);
        if (next) next->SetInteractable(false);
        return;
    }
    // Both buttons are switched on first because SetButtonStatus can only keep or remove that
    // state. Otherwise a button disabled on the first or last page would stay disabled after
    // moving away from it.
    if (last) last->SetInteractable(true);
    if (next) next->SetInteractable(true);
    SetButtonStatus(buttonPageEnable);
    if (buttonPageEnable) {
        if (last && m_nowPage == 0) last->SetInteractable(false);
        if (next && m_nowPage == m_pageCount - 1) next->SetInteractable(false);
    }
}

// False disables both buttons; true does not revive one that is already disabled, which is left to
// the next RefreshPageText.
void ScrollPageTool::SetButtonStatus(bool value) {
    buttonPageEnable = value;
    if (auto* last = pageLastButton.get()) last->SetInteractable(value && last->interactable());
    if (auto* next = pageNextButton.get()) next->SetInteractable(value && next->interactable());
}

void ScrollPageTool::Update() {
    auto* view = scrollRect.get();
    if (!scrollNeedMove || !view) return;
    float at = view->horizontalNormalizedPosition();
    // Smooth damping slows down as it nears its target, so the last stretch is jumped: at 0.493
    // with a target of 0.5 the gap is 0.007, the exact value is set and the movement ends.
    if (std::abs(at - scrollTargetValue) < 0.01f) {
        view->SetHorizontalNormalizedPosition(scrollTargetValue);
        scrollNeedMove = false;
        return;
    }
    // scrollMoveSpeed carries the velocity from one frame to the next, so it must not be changed
    // while a movement runs.
    view->SetHorizontalNormalizedPosition(
        engine::math::SmoothDamp(at, scrollTargetValue, scrollMoveSpeed, SCROLL_SMOOTH_TIME, engine::Time::deltaTime()));
}

} // namespace KV
