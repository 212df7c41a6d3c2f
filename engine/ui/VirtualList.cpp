/*
 * Keeps row objects only for the part of a long list that the scroll rect shows. ReloadData asks
 * the source for the row count and sizes and turns them into sizes_, offsets_ and total_, which
 * placement and scrolling then read. UpdateVisible compares those tables with the scroll position:
 * rows that left the view go through Recycle into pool_, and rows that came in go through Show,
 * which asks the source for a view. The source usually calls back into GetCellView, which takes
 * from pool_ before it makes a copy. Nothing appears until a source is set and ReloadData has run.
 */
#include "engine/ui/VirtualList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiJson.h"

namespace engine {

void VirtualListCell::Load(const nlohmann::json& p) { cellIdentifier = p.value("cellIdentifier", cellIdentifier); }

// Only the configured layout is copied. The source, the tables, the shown rows and the pool start
// empty, so two lists do not share row views, and the copy needs its own SetSource and ReloadData.
VirtualList::VirtualList(const VirtualList& other)
    : ComponentOf<VirtualList, UIBehaviour>(other), orientation(other.orientation), spacing(other.spacing), padding(other.padding) {}

void VirtualList::Load(const nlohmann::json& p) {
    static const std::string_view names[] = {"Vertical", "Horizontal"};
    orientation = uijson::Enum(p, "orientation", orientation, names);
    spacing = p.value("spacing", spacing);
    padding = uijson::Padding(p, "padding", padding);
}

ScrollRect* VirtualList::scroll() const { return GetComponent<ScrollRect>(); }

float VirtualList::ViewSize() const {
    ScrollRect* s = scroll();
    RectTransform* v = s ? s->viewport() : nullptr;
    if (!v) return 0.f;
    return orientation == Orientation::Vertical ? v->rect().height : v->rect().width;
}

// A list shorter than its view cannot scroll: a total of 300 in a view of 500 gives 0, not -200.
float VirtualList::ScrollSize() const { return std::max(0.f, total_ - ViewSize()); }

float VirtualList::scrollPosition() const {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return 0.f;
    // Scrolling towards the end moves horizontal content left, to negative x. The sign is turned
    // so that both orientations count up from 0.
    return orientation == Orientation::Vertical ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

void VirtualList::SetScrollPosition(float pixels) {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return;
    pixels = std::clamp(pixels, 0.f, ScrollSize());
    Vector2 ap = c->anchoredPosition();
    if (orientation == Orientation::Vertical)
        ap.y = pixels;
    else
        ap.x = -pixels;
    c->SetAnchoredPosition(ap);
    s->StopMovement();
    // Updates the rows at once, so a caller can use GetCellViewAtDataIndex right after the jump
    // without waiting for LateUpdate.
    UpdateVisible();
}

VirtualListCell* VirtualList::GetCellView(const VirtualListCell& templateCell) {
    const std::string& key = templateCell.cellIdentifier.empty() ? templateCell.gameObject().name() : templateCell.cellIdentifier;
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        VirtualListCell* c = it->get();
        if (c && c->cellIdentifier == key) {
            // The erase ends the life of the iterator, so the pointer is taken before it and the
            // loop is left straight after.
            pool_.erase(it);
            c->gameObject().SetActive(true);
            return c;
        }
    }
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->content() : nullptr;
    if (!content) {
        log::Error("VirtualList \"{}\": no scroll rect content to put rows in", gameObject().name());
        return nullptr;
    }
    GameObject* made = Object::Instantiate(templateCell.gameObject(), content, false);
    made->SetActive(true);
    auto* cell = made->GetComponent<VirtualListCell>();
    // Stamps the key on the new copy, because the pool search above compares this field; without
    // it a copy of a template with no identifier would not be found again.
    if (cell) cell->cellIdentifier = key;
    return cell;
}

void VirtualList::Recycle(int dataIndex) {
    auto it = visible_.find(dataIndex);
    if (it == visible_.end()) return;
    // Copies the Ref first, because the erase destroys the map entry that the iterator points to.
    Ref<VirtualListCell> ref = it->second;
    visible_.erase(it);
    if (VirtualListCell* c = ref.get()) {
        c->dataIndex = -1;
        c->cellIndex = -1;
        c->gameObject().SetActive(false);
        pool_.push_back(ref);
    }
}

// Needs an index inside sizes_ and offsets_. The row is stretched across the content and has a
// fixed size only along the scroll axis.
void VirtualList::Place(VirtualListCell& cell, int i) {
    auto* rt = cell.rectTransform();
    if (!rt) return;
    float l = static_cast<float>(padding.left), r = static_cast<float>(padding.right);
    float t = static_cast<float>(padding.top), b = static_cast<float>(padding.bottom);
    float size = sizes_[static_cast<std::size_t>(i)];
    float at = offsets_[static_cast<std::size_t>(i)];
    if (orientation == Orientation::Vertical) {
        rt->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rt->SetPivot({0.5f, 1.f});
        rt->SetSizeDelta({-(l + r), size});
        // The x shift centres the row between unequal paddings: with left 10 and right 20 the row
        // is 30 narrower than the content and moves by -5, which leaves exactly 10 and 20 at its
        // sides. The y value is negative because rows run down from the top edge.
        rt->SetAnchoredPosition({(l - r) * 0.5f, -(t + at)});
    } else {
        rt->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        rt->SetPivot({0.f, 0.5f});
        rt->SetSizeDelta({size, -(t + b)});
        rt->SetAnchoredPosition({l + at, (b - t) * 0.5f});
    }
}

void VirtualList::Show(int i) {
    // A row already in sight is left as it is, so the source is not asked for it every frame; new
    // data reaches it through RefreshActiveCellViews or ReloadData.
    if (!source_ || visible_.count(i)) return;
    VirtualListCell* cell = source_->GetCellView(*this, i, i);
    if (!cell) return;
    cell->dataIndex = i;
    cell->cellIndex = i;
    Place(*cell, i);
    visible_[i] = Ref<VirtualListCell>(cell);
}

void VirtualList::UpdateVisible() {
    int n = NumberOfCells();
    int first = 0, last = -1;
    if (n > 0) {
        float from = scrollPosition() - static_cast<float>(padding.top);
        float to = from + ViewSize();
        first = n;
        for (int i = 0; i < n; ++i) {
            float a = offsets_[static_cast<std::size_t>(i)], e = a + sizes_[static_cast<std::size_t>(i)];
            // Both tests are strict, so a row that only touches an edge is out. With rows of 50,
            // no spacing, and a window from 100 to 300, rows 2 to 5 are shown: row 1 ends at 100
            // and row 6 starts at 300.
            if (e > from && a < to) {
                first = std::min(first, i);
                last = i;
            }
        }
        if (last < 0) first = 0;
    }
    // Collected first, because Recycle erases from visible_ and would break the loop over it. An
    // entry whose object is gone is listed too, so that Show can ask for that row again.
    std::vector<int> gone;
    for (auto& [i, ref] : visible_) {
        if (i < first || i > last || !ref.get()) gone.push_back(i);
    }
    // Recycling comes before showing, so the rows that just left can serve the ones coming in
    // within the same pass.
    for (int i : gone) Recycle(i);
    for (int i = first; i <= last; ++i) Show(i);
    first_ = first;
    last_ = last;
}

void VirtualList::ReloadData(float factor) {
    std::vector<int> shown;
    for (auto& [i, ref] : visible_) shown.push_back(i);
    for (int i : shown) Recycle(i);
    sizes_.clear();
    offsets_.clear();
    total_ = 0.f;
    int n = source_ ? std::max(0, source_->GetNumberOfCells(*this)) : 0;
    float at = 0.f;
    for (int i = 0; i < n; ++i) {
        float s = std::max(0.f, source_->GetCellViewSize(*this, i));
        sizes_.push_back(s);
        offsets_.push_back(at);
        // Spacing goes between rows, not after the last: three rows of 40 with spacing 10 get
        // offsets 0, 50 and 100 and end at 140.
        at += s + (i + 1 < n ? spacing : 0.f);
    }
    bool vertical = orientation == Orientation::Vertical;
    total_ = at + static_cast<float>(vertical ? padding.vertical() : padding.horizontal());
    ScrollRect* s = scroll();
    if (RectTransform* c = s ? s->content() : nullptr) {
        if (vertical) {
            c->SetAnchors({0.f, 1.f}, {1.f, 1.f});
            c->SetPivot({0.5f, 1.f});
            c->SetSizeDelta({0.f, total_});
            c->SetAnchoredPosition({0.f, 0.f});
        } else {
            c->SetAnchors({0.f, 0.f}, {0.f, 1.f});
            c->SetPivot({0.f, 0.5f});
            c->SetSizeDelta({total_, 0.f});
            c->SetAnchoredPosition({0.f, 0.f});
        }
    }
    // Comes last, because ScrollSize reads the new total_. With a total of 1000 and a view of 400,
    // a factor of 0.5 scrolls to 300.
    SetScrollPosition(std::clamp(factor, 0.f, 1.f) * ScrollSize());
}

// Emptying sizes_ also keeps LateUpdate idle until the next ReloadData; the source stays set.
void VirtualList::ClearAll() {
    for (auto& [i, ref] : visible_) {
        if (auto* c = ref.get()) Object::Destroy(&c->gameObject());
    }
    for (auto& ref : pool_) {
        if (auto* c = ref.get()) Object::Destroy(&c->gameObject());
    }
    visible_.clear();
    pool_.clear();
    sizes_.clear();
    offsets_.clear();
    total_ = 0.f;
}

void VirtualList::RefreshActiveCellViews() {
    for (auto* c : ActiveCellViews()) c->RefreshCellView();
}

VirtualListCell* VirtualList::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = visible_.find(dataIndex);
    return it == visible_.end() ? nullptr : it->second.get();
}

// The rows come in ascending data index, the order of the map; entries whose object is gone are
// left out.
std::vector<VirtualListCell*> VirtualList::ActiveCellViews() const {
    std::vector<VirtualListCell*> out;
    for (auto& [i, ref] : visible_) {
        if (auto* c = ref.get()) out.push_back(c);
    }
    return out;
}

int VirtualList::RecycledCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Ref<VirtualListCell>& r) { return r.get(); }));
}

void VirtualList::LateUpdate() {
    if (!sizes_.empty()) UpdateVisible();
}

} // namespace engine
