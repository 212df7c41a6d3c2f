#pragma once
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Pages for a horizontal scroll view: previous and next buttons, a "page/pages" text,
// one marker per page with its highlight, and a smoothed glide to the chosen page. The
// scroll view itself is switched off so that pages turn only through this tool.
class ScrollPageTool : public engine::ComponentOf<ScrollPageTool, engine::UIBehaviour>,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr float SCROLL_SMOOTH_TIME = 0.15f;

    ScrollPageTool() { WantUpdate(); }
    ScrollPageTool(const ScrollPageTool& other);
    void Load(const nlohmann::json& properties) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Button> pageLastButton;
    engine::Ref<engine::Button> pageNextButton;
    engine::Ref<engine::Text> pageNumText;
    engine::Ref<engine::GridLayoutGroup> itemConnect;
    engine::Ref<engine::Transform> indexPre;
    std::map<int, engine::Ref<engine::Transform>> IndexDic;
    bool buttonPageEnable = true;
    int m_nowPage = 0;
    int m_pageCount = 0;
    float m_pageAreaSize = 0.f;
    float scrollMoveSpeed = 0.f;
    bool scrollNeedMove = false;
    float scrollTargetValue = 0.f;
    engine::Ref<engine::ScrollRect> scrollRect;
    bool isRegisterEvent = false;

    // Pages for `_allItemNum` items laid out `pageItemSize` (columns x rows) per page.
    void InitManager(int _allItemNum, engine::Vector2 pageItemSize, bool isNeedChangeSize, int pageNum,
                     bool isShowAnim);
    // A given number of pages, starting on `targetPage`.
    void InitManager(int pageNum, int targetPage, bool isShowAnim);
    // One page on (num >= 0) or back.
    void Paging(int num);
    void ChangePage(int pageNum, bool isShowAnim);

    // Each button stays interactive only when `value` is set and it was interactive.
    void SetButtonStatus(bool value);
    int GetPageNum() const { return m_nowPage; }

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

protected:
    void Awake() override;
    void Update() override;

private:
    void RegisterButtons();
    void RefreshPageText();
    // The marker's highlight: the first switchable component of its first child.
    static engine::Component* Highlight(engine::Transform* marker);
    engine::Transform* MarkerContainer() const;

    std::string lastPath_, nextPath_, textPath_, connectPath_, markerPath_, scrollPath_;
};

} // namespace KV
