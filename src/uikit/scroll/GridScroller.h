#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// A recycling grid list: only as many item objects as fit in the view plus two spare
// rows (or columns) exist; when the view scrolls, the items that left it move to the
// indexes that came into it and the owner refills them through `_onChange`. At the end
// of the list the items that have no index to show wait hidden.
class GridScroller : public engine::ComponentOf<GridScroller, engine::UIBehaviour> {
public:
    enum class Movement { Horizontal = 0, Vertical = 1 };
    // Fills an item object for an index.
    using OnChange = std::function<void(engine::RectTransform& item, int index)>;

    GridScroller() = default;
    GridScroller(const GridScroller& other);
    void Load(const nlohmann::json& properties) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Transform> _itemPrefab;
    engine::Ref<engine::GridLayoutGroup> _grid;
    engine::Ref<engine::ScrollRect> _scroller;
    Movement _moveType = Movement::Vertical;
    std::set<int> _transIndexSet;
    std::set<int> _showIndexSet;
    std::map<int, engine::Ref<engine::RectTransform>> _transDict;
    OnChange _onChange;
    int _itemCount = 0;
    int _transCount = 0;
    int _col = 0;
    int _row = 0;
    engine::Rect _scrollerRect;
    engine::Vector2 _cellSize{0.f};
    engine::Vector2 _spacing{0.f};

    engine::Vector2 ItemSize() const { return _cellSize + _spacing; }

    // Builds the item objects for a list of `itemCount` entries and scrolls to
    // `normalizedPosition` (the top left when none is given).
    void Init(OnChange onChange, int itemCount, std::optional<engine::Vector2> normalizedPosition = std::nullopt);
    // Fills every item object again for its index.
    void RefreshCurrent();
    // Moves items to the indexes that the content's position now shows.
    void OnValueChanged(engine::Vector2 normalizedPosition);

    // The items waiting hidden because the end of the list left them no index.
    std::size_t SpareCount() const { return spare_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Clear();
    void Place(engine::RectTransform& item, int index) const;
    engine::RectTransform* Content() const;
    void Unsubscribe();

    std::vector<engine::Ref<engine::RectTransform>> spare_;
    std::string prefabPath_, gridPath_;
    int listener_ = 0;
};

} // namespace KV
