#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Pages for a horizontal scroll view: the children of `uUIGrid` are the pages, spread
// evenly over the horizontal position from 0 to 1. After a drag the view glides to the
// nearest page (the lower one on a tie); previous, next and direct page selection.
class UUICenterOnChild : public engine::ComponentOf<UUICenterOnChild, engine::UIBehaviour>,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
public:
    UUICenterOnChild() { WantUpdate(); }
    UUICenterOnChild(const UUICenterOnChild& other);
    void Load(const nlohmann::json& properties) override;
    void OnCloned(const engine::CloneMap& map) override;

    // Fraction of the remaining distance closed per second.
    float scrollSpeed = 8.f;
    engine::Ref<engine::Transform> uUIGrid;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<float> pageArray;
    float targetPagePosition = 0.f;
    bool isDrag = false;
    int pageCount = 0;
    int currentPage = 0;

    // Rebuilds the page table from the children of `uUIGrid`. A single page lies at 0.
    void InitPageArray();
    void ToLeft();
    void ToRight();
    int GetCurrentPageIndex() const { return currentPage; }
    // An index outside the pages is taken to the nearest page.
    void SetCurrentPageIndex(int index) { GoToPage(index); }
    int GetTotalPages() const { return pageCount; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override { InitPageArray(); }
    void Update() override;

private:
    void GoToPage(int index);
    std::string gridPath_;
};

} // namespace KV
