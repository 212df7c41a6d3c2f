/*
 * Binds one row of the grid to consecutive records and keeps them in a map keyed by list index.
 * SetData draws each cell and points its "Face" at OnInterActive, which climbs back from the
 * clicked face to the cell, finds its entry and passes record and cell to the click callback, then
 * to the redraw callback. Disabling or destroying the row drops entries and callbacks, so SetData
 * must run again before the row answers clicks.
 */
#include "ui/units/equip/BagRowView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The click target of a cell object: "Face" under its child 0.
engine::GameObject* FaceOf(engine::GameObject* cell) {
    if (!cell || cell->transform().childCount() == 0) return nullptr;
    engine::Transform* face = cell->transform().GetChild(0)->Find("Face");
    return face ? &face->gameObject() : nullptr;
}

} // namespace

void BagRowView::SetData(const Records& data, int startingIndex, BagClickDelegate selectedDelegate,
                         BagRefreshDelegate refreshEvent) {
    engine::Transform& row = gameObject().transform();
    for (int k = 0; k < rowCount; ++k) {
        const int key = startingIndex + k;
        Entry& entry = views_[key];
        // With 10 records and a row starting at 8, keys 8 and 9 get records while 10 and 11 get
        // null, so the redraw callback can blank those cells.
        entry.data = key >= 0 && key < static_cast<int>(data.size()) ? data[static_cast<std::size_t>(key)] : nullptr;
        entry.cell = k < row.childCount() ? &row.GetChild(k)->gameObject() : nullptr;
        if (engine::GameObject* face = FaceOf(entry.cell.get()))
            UIBaseTrigger::Get(face)->onClick.Set([this](engine::GameObject* go) { OnInterActive(go); });
        if (refreshEvent) refreshEvent(entry.data.get(), entry.cell.get());
    }
    // Moved only after the loop, which still calls refreshEvent for each cell.
    ClickEvent = std::move(selectedDelegate);
    RefreshEvent = std::move(refreshEvent);
}

engine::GameObject* BagRowView::GetCellByData(const BagEquipCellData& bagEquipCellData) const {
    for (const auto& [key, entry] : views_)
        if (entry.data && entry.data->EquipInstanceID == bagEquipCellData.EquipInstanceID) return entry.cell.get();
    return nullptr;
}

void BagRowView::OnInterActive(engine::GameObject* go) {
    if (!go) return;
    // The reverse of FaceOf: two parents up from the face is the cell object.
    engine::Transform* content = go->transform().parent();
    engine::Transform* cellTf = content ? content->parent() : nullptr;
    if (!cellTf) return;
    engine::GameObject* cell = &cellTf->gameObject();
    for (const auto& [key, entry] : views_) {
        if (entry.cell.get() != cell) continue;
        // The handlers may reload the list and rebind this row: work on copies.
        const std::shared_ptr<BagEquipCellData> data = entry.data;
        const BagClickDelegate click = ClickEvent;
        const BagRefreshDelegate refresh = RefreshEvent;
        const engine::Ref<engine::GameObject> target = entry.cell;
        if (click) click(data.get(), target.get());
        if (refresh && target) refresh(data.get(), target.get());
        return;
    }
}

void BagRowView::RefreshCellView() {
    if (!RefreshEvent) return;
    const BagRefreshDelegate refresh = RefreshEvent;
    for (const auto& [key, entry] : views_) refresh(entry.data.get(), entry.cell.get());
}

void BagRowView::OnDisable() { Unbind(); }

void BagRowView::OnDestroy() { Unbind(); }

void BagRowView::Unbind() {
    // The handlers capture this row, so they are cleared while views_ still leads to the faces.
    for (const auto& [key, entry] : views_)
        if (engine::GameObject* face = FaceOf(entry.cell.get()))
            if (auto* trigger = face->GetComponent<UIBaseTrigger>()) trigger->onClick.Clear();
    views_.clear();
    ClickEvent = nullptr;
    RefreshEvent = nullptr;
}

} // namespace KV
