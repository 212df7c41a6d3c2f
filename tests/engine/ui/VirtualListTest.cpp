#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualList.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {
// A row that counts how often it was made and redrawn.
class Row : public ComponentOf<Row, VirtualListCell> {
public:
    int refreshed = 0;
    int disabled = 0;
    void RefreshCellView() override { ++refreshed; }

protected:
    void OnDisable() override { ++disabled; }
};

// 100 rows of 50 pixels; even rows from one template, odd rows from another.
class Source : public IVirtualListSource {
public:
    std::unique_ptr<GameObject> even = Template("Even"), odd = Template("Odd");
    int rows = 100;
    std::set<GameObject*> made;

    static std::unique_ptr<GameObject> Template(const std::string& name) {
        auto t = GameObject::CreateTemplate(name);
        t->AddComponent<RectTransform>();
        t->AddComponent<Row>();
        return t;
    }
    int GetNumberOfCells(VirtualList&) override { return rows; }
    float GetCellViewSize(VirtualList&, int) override { return 50.f; }
    VirtualListCell* GetCellView(VirtualList& list, int dataIndex, int) override {
        auto* cell = list.GetCellView(*(dataIndex % 2 ? odd : even)->GetComponent<Row>());
        made.insert(&cell->gameObject());
        cell->gameObject().SetName("Row " + std::to_string(dataIndex));
        return cell;
    }
};
} // namespace

TEST_F(UiTest, VirtualListMakesRowsOnlyForTheViewAndReusesThem) {
    auto* canvas = MakeCanvas();
    auto* view = MakeRect("List", canvas, {300.f, 200.f});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = MakeRect("Content", view, {0.f, 0.f});
    scroll->SetContent(&RT(content));
    auto* list = view->AddComponent<VirtualList>();
    list->spacing = 0.f;
    Source source;
    list->SetSource(&source);

    list->ReloadData(0.f);
    EXPECT_EQ(list->NumberOfCells(), 100);
    EXPECT_FLOAT_EQ(RT(content).rect().height, 5000.f);
    ASSERT_EQ(list->ActiveCellViews().size(), 4u);  // rows 0..3 fill the 200-pixel view
    EXPECT_EQ(list->GetCellViewAtDataIndex(3)->gameObject().name(), "Row 3");
    EXPECT_EQ(list->GetCellViewAtDataIndex(4), nullptr);
    EXPECT_EQ(RT(&list->GetCellViewAtDataIndex(1)->gameObject()).anchoredPosition().y, -50.f);
    std::size_t made = source.made.size();

    // Scrolling far down: the rows leaving are recycled and handed out again, by template.
    list->SetScrollPosition(1000.f);
    auto active = list->ActiveCellViews();
    ASSERT_EQ(active.size(), 4u);
    EXPECT_EQ(active.front()->dataIndex, 20);
    EXPECT_EQ(source.made.size(), made);
    for (auto* cell : active) {
        EXPECT_EQ(cell->cellIdentifier, cell->dataIndex % 2 ? "Odd" : "Even");
        EXPECT_GE(static_cast<Row*>(cell)->disabled, 1);  // each was recycled on the way
    }

    // Scrolled by the scroll rect: the list follows on the next frame.
    RT(content).SetAnchoredPosition({0.f, 2025.f});
    Frames(1);
    EXPECT_EQ(list->ActiveCellViews().front()->dataIndex, 40);
    EXPECT_EQ(list->ActiveCellViews().size(), 5u);  // 40 and 44 in part

    list->RefreshActiveCellViews();
    for (auto* cell : list->ActiveCellViews()) EXPECT_EQ(static_cast<Row*>(cell)->refreshed, 1);

    // Reload at the end with fewer rows.
    source.rows = 7;
    list->ReloadData(1.f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 150.f);
    EXPECT_EQ(list->ActiveCellViews().front()->dataIndex, 3);
    EXPECT_EQ(list->ActiveCellViews().back()->dataIndex, 6);
    EXPECT_LE(source.made.size(), made + 1);

    source.rows = 0;
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCellViews().empty());
    list->ClearAll();
    EXPECT_EQ(list->RecycledCount(), 0);
}
