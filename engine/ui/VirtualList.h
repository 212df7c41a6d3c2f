#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;
class ScrollRect;
class VirtualList;

// Base of a row view of a virtual list. Rows made from the same template are reused:
// a row that leaves the view is deactivated (OnDisable) and handed out again later.
class VirtualListCell : public ComponentOf<VirtualListCell, UIBehaviour> {
public:
    void Load(const nlohmann::json& properties) override;
    // Rows are reused only for the template with this key (the template's name).
    std::string cellIdentifier;
    int dataIndex = -1;
    int cellIndex = -1;
    // Redraws the row from its data (the list calls it on RefreshActiveCellViews).
    virtual void RefreshCellView() {}
};

// What the list asks of its owner, in this order.
class IVirtualListSource {
public:
    virtual ~IVirtualListSource() = default;
    virtual int GetNumberOfCells(VirtualList& list) = 0;
    // The row's height (vertical) or width (horizontal).
    virtual float GetCellViewSize(VirtualList& list, int dataIndex) = 0;
    // A row view for the row, usually from list.GetCellView(template).
    virtual VirtualListCell* GetCellView(VirtualList& list, int dataIndex, int cellIndex) = 0;
};

// A scrolling list that keeps row views only for the rows in sight. It sits on the
// object of a scroll rect and places its rows in the scroll rect's content.
class VirtualList : public ComponentOf<VirtualList, UIBehaviour> {
public:
    enum class Orientation { Vertical, Horizontal };

    VirtualList() { WantLateUpdate(); }
    VirtualList(const VirtualList& other);
    void Load(const nlohmann::json& properties) override;

    Orientation orientation = Orientation::Vertical;
    float spacing = 0.f;
    RectOffset padding;

    // The owner answering for the rows (not owned; clear it before the owner goes).
    void SetSource(IVirtualListSource* source) { source_ = source; }
    IVirtualListSource* source() const { return source_; }

    // A row view of the template: a recycled one, or a new copy under the content.
    VirtualListCell* GetCellView(const VirtualListCell& templateCell);
    // Asks the source again for every row; `scrollPositionFactor` 0 is the start of
    // the list, 1 its end.
    void ReloadData(float scrollPositionFactor = 0.f);
    // Removes every row view, shown or recycled.
    void ClearAll();
    // Calls RefreshCellView on every row in sight.
    void RefreshActiveCellViews();
    // The row view of a row in sight, or null.
    VirtualListCell* GetCellViewAtDataIndex(int dataIndex) const;
    std::vector<VirtualListCell*> ActiveCellViews() const;
    int RecycledCount() const;
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }

    // Pixels scrolled from the start of the list.
    float scrollPosition() const;
    void SetScrollPosition(float pixels);
    float ScrollSize() const;

protected:
    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    float ViewSize() const;
    void Recycle(int dataIndex);
    void Show(int dataIndex);
    void UpdateVisible();
    void Place(VirtualListCell& cell, int dataIndex);

    IVirtualListSource* source_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float total_ = 0.f;
    std::map<int, Ref<VirtualListCell>> visible_;
    std::vector<Ref<VirtualListCell>> pool_;
    int first_ = 0, last_ = -1;
};

} // namespace engine
