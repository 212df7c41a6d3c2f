/*
 * Runs one JSON page through the whole template path: register the widget kinds, parse,
 * instantiate under a canvas, then read the widgets from the copy. Plain settings are compared
 * with the values in the JSON, while derived ones such as totalSizeY and pageArray show that the
 * widgets also measured their resolved targets. No frame is run in between, so those values must
 * be ready once Instantiate returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/TemplateLoader.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/layout/LayoutVerticalElementFilter.h"
#include "uikit/scroll/SelfScrollView.h"
#include "uikit/scroll/UUICenterOnChild.h"

using namespace engine;

namespace {
class WidgetTemplateTest : public ui_test::UiTest {};
} // namespace

// A page template names the components and their settings; references are paths that
// resolve in the copy.
TEST_F(WidgetTemplateTest, WidgetsLoadFromPageTemplates) {
    // Comes before the JSON is parsed and copied, since the page names these widgets by type
    // string.
    KV::RegisterUiWidgetComponents();
    auto document = nlohmann::json::parse(R"({
      "name": "Page", "transform": {"type": "RectTransform", "size": [300, 150]},
      "components": [
        {"type": "SelfScrollView", "father": "Content", "Mask": ".", "times": 2, "reduceTimes": 0.5},
        {"type": "ScrollRect", "content": "Pages", "vertical": false},
        {"type": "UUICenterOnChild", "uUIGrid": "Pages", "scrollSpeed": 4},
        {"type": "LayoutVerticalElementFilter", "ValueMode": "Max", "MaxValue": 50}
      ],
      "children": [
        {"name": "Content", "transform": {"type": "RectTransform", "size": [300, 0], "pivot": [0.5, 1]},
         "components": [{"type": "GridLayoutGroup", "cellSize": [90, 100], "spacing": [10, 10],
                         "constraint": "FixedColumnCount", "constraintCount": 3}],
         "children": [{"name": "A", "transform": {"type": "RectTransform"}},
                      {"name": "B", "transform": {"type": "RectTransform"}},
                      {"name": "C", "transform": {"type": "RectTransform"}},
                      {"name": "D", "transform": {"type": "RectTransform"}}]},
        {"name": "Pages", "transform": {"type": "RectTransform", "size": [900, 250]},
         "children": [{"name": "P1", "transform": {"type": "RectTransform"}},
                      {"name": "P2", "transform": {"type": "RectTransform"}},
                      {"name": "P3", "transform": {"type": "RectTransform"}}]}
      ]})");
    auto made = TemplateLoader::Parse(document, "test");
    // Stops the test on a failed parse, because the next statement dereferences the result.
    ASSERT_TRUE(made);
    auto* page = Object::Instantiate(*made, &MakeCanvas()->transform());

    auto* scroll = page->GetComponent<KV::SelfScrollView>();
    ASSERT_TRUE(scroll);
    EXPECT_FLOAT_EQ(scroll->times, 2.f);
    EXPECT_FLOAT_EQ(scroll->reduceTimes, 0.5f);
    // The path must lead to the Content of the copy; comparing addresses catches a reference that
    // still points into the template.
    EXPECT_EQ(scroll->father.get(), &page->transform().Find("Content")->gameObject().transform());
    EXPECT_FLOAT_EQ(scroll->totalSizeY, 60.f);  // two rows of 100 and a spacing of 10 in 150

    auto* center = page->GetComponent<KV::UUICenterOnChild>();
    ASSERT_TRUE(center);
    EXPECT_FLOAT_EQ(center->scrollSpeed, 4.f);
    EXPECT_EQ(center->GetTotalPages(), 3);
    // Three children give three stops at i / (3 - 1): 0, 0.5 and 1, from the first page to the
    // last.
    EXPECT_EQ(center->pageArray, (std::vector<float>{0.f, 0.5f, 1.f}));

    auto* filter = page->GetComponent<KV::LayoutVerticalElementFilter>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->ValueMode, KV::LayoutVerticalElementFilter::FitValueMode::Max);
    EXPECT_EQ(filter->MaxValue, 50);
}
