/*
 * Shows a long list with a small set of item objects that are moved from index to index as the
 * view scrolls. Init measures the view, creates the items, sizes the content for the whole list
 * and subscribes to the scroll view; from then on OnValueChanged works out which indexes should be
 * shown and reassigns the items. _transIndexSet holds the indexes now shown, _transDict maps each
 * to its item, and spare_ keeps the hidden rest. Init has to run before the other calls have
 * anything to work on, and again when the item count changes.
 */
#include "uikit/scroll/GridScroller.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/helpers/TransformExtension.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiJson.h"

namespace KV {

using engine::RectTransform;
using engine::Vector2;

namespace {
// How many whole steps of `item` fit in `length`; a float quotient kept inside int.
int WholeSteps(float length, float item) {
    float q = length / item;
    // Written as a negated test so that NaN is caught too; converting NaN or a float outside int's
    // range would be undefined. The final cast truncates toward zero, so -0.5 steps count as 0.
    if (!(q > -1e9f)) return -1000000000;
    if (q > 1e9f) return 1000000000;
    return static_cast<int>(q);
}
} // namespace

// Copies the setup alone. Items, callback and listener stay with the source, so a copy shows
// nothing until its own Init.
GridScroller::GridScroller(const GridScroller& other)
    : ComponentOf(other),
      _itemPrefab(other._itemPrefab),
      _grid(other._grid),
      _moveType(other._moveType),
      prefabPath_(other.prefabPath_),
      gridPath_(other.gridPath_) {}

void GridScroller::Load(const nlohmann::json& p) {
    static const std::string_view moves[] = {"Horizontal", "Vertical"};
    prefabPath_ = p.value("_itemPrefab", prefabPath_);
    gridPath_ = p.value("_grid", gridPath_);
    _moveType = engine::uijson::Enum(p, "_moveType", _moveType, moves);
}

void GridScroller::OnCloned(const engine::CloneMap& map) {
    map.Remap(_itemPrefab);
    map.Remap(_grid);
}

// The paths fill in only references that are still empty, so one that was set directly takes
// precedence.
void GridScroller::Awake() {
    if (_itemPrefab.IsEmpty() && !prefabPath_.empty()) _itemPrefab = engine::uijson::Resolve(transform(), prefabPath_);
    if (_grid.IsEmpty() && !gridPath_.empty()) {
        if (auto* t = engine::uijson::Resolve(transform(), gridPath_))
            _grid = t->gameObject().GetComponent<engine::GridLayoutGroup>();
    }
}

void GridScroller::OnDestroy() { Unsubscribe(); }

// A listener_ of 0 means not subscribed, which makes repeated calls harmless. The handler captures
// this, so it has to be removed before the component goes away.
void GridScroller::Unsubscribe() {
    if (auto* scroller = _scroller.get(); scroller && listener_) scroller->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

RectTransform* GridScroller::Content() const {
    auto* grid = _grid.get();
    return grid ? grid->rectTransform() : nullptr;
}

// Destroys all children of the grid object, not just the items made here, so nothing else should
// be kept under it.
void GridScroller::Clear() {
    _transIndexSet.clear();
    _showIndexSet.clear();
    _transDict.clear();
    spare_.clear();
    if (auto* grid = _grid.get()) TransformExtension::DestroyChildren(&grid->transform());
}

void GridScroller::Init(OnChange onChange, int itemCount, std::optional<Vector2> normalizedPosition) {
    Clear();
    // Has to come before _scroller is assigned again, or the old scroll view would keep the
    // handler.
    Unsubscribe();
    _scroller = GetComponent<engine::ScrollRect>();
    auto* scroller = _scroller.get();
    auto* grid = _grid.get();
    auto* content = Content();
    if (!scroller || !grid || !content) {
        engine::log::Error("[UI] GridScroller on {} needs a scroll view and a grid", gameObject().name());
        return;
    }
    scroller->vertical = _moveType == Movement::Vertical;
    scroller->horizontal = _moveType == Movement::Horizontal;
    _scrollerRect = scroller->rectTransform() ? scroller->rectTransform()->rect() : engine::Rect{};

    _cellSize = grid->cellSize;
    _spacing = grid->spacing;
    // The grid supplies cell size and spacing only; left enabled, it would lay out the children
    // itself and compete with Place.
    grid->SetEnabled(false);

    _onChange = std::move(onChange);
    _itemCount = std::max(0, itemCount);
    Vector2 size = ItemSize();
    if (size.x <= 0.f || size.y <= 0.f) {
        engine::log::Error("[UI] GridScroller on {} has cells of no size", gameObject().name());
        _transCount = 0;
        return;
    }
    // At least one column and one row, so that a view smaller than a cell still lists.
    _col = std::max(1, WholeSteps(_scrollerRect.width + _spacing.x, size.x));
    // Adding one spacing to the view accounts for the last cell having no gap after it: 430 high
    // with cells of 100 and gaps of 10 gives 440 / 110 = 4 rows.
    _row = std::max(1, WholeSteps(_scrollerRect.height + _spacing.y, size.y));
    // Two more lines cover those cut off at both edges: a view 3.5 rows high, scrolled by 0.6
    // rows, touches rows 0 to 4, which is 3 + 2.
    if (_moveType == Movement::Vertical)
        _row += 2;
    else
        _col += 2;
    // The product is formed in long long because columns times rows can exceed int before the item
    // count caps it.
    _transCount = static_cast<int>(std::min<long long>(static_cast<long long>(_col) * _row, _itemCount));

    auto* prefab = _itemPrefab.get();
    if (!prefab && _transCount > 0) {
        engine::log::Error("[UI] GridScroller on {} has no item template", gameObject().name());
        _transCount = 0;
    }
    for (int i = 0; i < _transCount; ++i) {
        auto* made = TransformExtension::AddChildFromPrefab(&grid->transform(), *prefab, std::to_string(i));
        auto* item = dynamic_cast<RectTransform*>(made);
        if (!item) {
            engine::log::Error("[UI] GridScroller on {}: the item template is not a UI element", gameObject().name());
            // The count is cut to the items really made, because OnValueChanged uses it as the
            // length of its window.
            _transCount = i;
            break;
        }
        Place(*item, i);
        if (_onChange) _onChange(*item, i);
        _transIndexSet.insert(i);
        _transDict[i] = item;
    }

    // Every row (or column) is part of the content, the last partial one included.
    int lines = _moveType == Movement::Vertical ? (_itemCount + _col - 1) / _col : (_itemCount + _row - 1) / _row;
    // The line count is rounded up: 10 items in 4 columns make (10 + 3) / 4 = 3 rows, and with a
    // step of 110 the content is 330 high.
    if (_moveType == Movement::Vertical)
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y * static_cast<float>(lines));
    else
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x * static_cast<float>(lines));

    // Subscribed before the start position is set, so that a change event raised by that call
    // already reaches OnValueChanged.
    listener_ = scroller->onValueChanged.AddListener([this](Vector2 v) { OnValueChanged(v); });
    scroller->SetNormalizedPosition(normalizedPosition.value_or(Vector2(0.f, 1.f)));
}

// Anchored at the top left, with y growing downward as negative values. In vertical mode with 4
// columns and steps of 110, index 9 is column 1 of row 2 and lands at (110, -220); horizontal mode
// fills each column from top to bottom first.
void GridScroller::Place(RectTransform& item, int index) const {
    item.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    item.SetPivot({0.f, 1.f});
    item.SetSizeDelta(_cellSize);
    Vector2 size = ItemSize();
    if (_moveType == Movement::Vertical)
        item.SetAnchoredPosition({size.x * static_cast<float>(index % _col), -size.y * static_cast<float>(index / _col)});
    else
        item.SetAnchoredPosition({size.x * static_cast<float>(index / _row), -size.y * static_cast<float>(index % _row)});
}

// Reads the content's position instead of the event's value. With 25 entries, 4 columns, 20 items
// and a step of 110, a position of 250 gives 2 whole rows, so the window starts at index 8 and
// covers 8 to 24; the 3 items left over become spares.
void GridScroller::OnValueChanged(Vector2) {
    // When every entry has its own item, no item ever has to move.
    if (_transCount == _itemCount) return;
    auto* content = Content();
    if (!content || _col <= 0 || _row <= 0) return;
    Vector2 p = content->anchoredPosition();
    Vector2 size = ItemSize();
    long long first = _moveType == Movement::Vertical ? static_cast<long long>(_col) * WholeSteps(p.y, size.y)
                                                      : static_cast<long long>(_row) * WholeSteps(-p.x, size.x);
    _showIndexSet.clear();
    for (int k = 0; k < _transCount; ++k) {
        // Pulling the content past its start makes first negative; those indexes are dropped here
        // like the ones beyond the end.
        long long index = first + k;
        if (index >= 0 && index < _itemCount) _showIndexSet.insert(static_cast<int>(index));
    }
    if (_showIndexSet == _transIndexSet) return;

    std::vector<int> fresh, freed;
    std::set_difference(_showIndexSet.begin(), _showIndexSet.end(), _transIndexSet.begin(), _transIndexSet.end(),
                        std::back_inserter(fresh));
    std::set_difference(_transIndexSet.begin(), _transIndexSet.end(), _showIndexSet.begin(), _showIndexSet.end(),
                        std::back_inserter(freed));

    std::size_t nextFreed = 0;
    for (int index : fresh) {
        engine::Ref<RectTransform> item;
        // Items that just left the view are used before hidden spares. Shown and spare items
        // together number _transCount, and the window is never longer, so there is enough for each
        // new index.
        if (nextFreed < freed.size()) {
            int old = freed[nextFreed++];
            item = _transDict[old];
            _transDict.erase(old);
        } else if (!spare_.empty()) {
            item = spare_.back();
            spare_.pop_back();
            if (auto* rt = item.get()) rt->gameObject().SetActive(true);
        }
        auto* rt = item.get();
        if (!rt) continue;
        Place(*rt, index);
        _transDict[index] = item;
        if (_onChange) _onChange(*rt, index);
    }
    // Items whose index left the list wait hidden until the view scrolls back.
    for (; nextFreed < freed.size(); ++nextFreed) {
        int old = freed[nextFreed];
        // The reference is copied out before the erase, which destroys the map entry.
        engine::Ref<RectTransform> item = _transDict[old];
        _transDict.erase(old);
        if (auto* rt = item.get()) {
            rt->gameObject().SetActive(false);
            spare_.push_back(item);
        }
    }
    _transIndexSet = _showIndexSet;
}

// Calls the callback for the indexes shown now and moves nothing; it suits changed contents, not a
// changed item count.
void GridScroller::RefreshCurrent() {
    if (!_onChange) return;
    for (int index : _transIndexSet) {
        auto found = _transDict.find(index);
        if (found == _transDict.end()) continue;
        if (auto* rt = found->second.get()) _onChange(*rt, index);
    }
}

} // namespace KV
