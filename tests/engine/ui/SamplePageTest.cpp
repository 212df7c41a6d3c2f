#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {
bool Has(const std::vector<std::string>& calls, const std::string& prefix, const std::string& part) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.rfind(prefix, 0) == 0 && c.find(part) != std::string::npos;
    });
}
} // namespace

TEST_F(UiTest, SamplePageTemplateLoadsLaysOutAndDraws) {
    auto page = TemplateLoader::LoadFile(testing_support::SourceDir() / "tests/fixtures/ui/SamplePage.prefab.json");
    ASSERT_TRUE(page);
    GameObject* live = Object::Instantiate(*page);
    ASSERT_TRUE(live->GetComponent<Canvas>());

    RecordingPainter painter({750.f, 1334.f});
    int pass = UIRenderer::AddToPipeline();
    RenderPipeline::Instance().Draw(painter);
    RenderPipeline::Instance().RemovePass(pass);
    const auto& calls = painter.Calls();
    EXPECT_TRUE(Has(calls, "DrawText", "Bastion: hold the line!"));
    EXPECT_TRUE(Has(calls, "DrawText", "部署你的部队"));
    EXPECT_TRUE(Has(calls, "DrawText", "#ffd700ff Gold"));  // a rich text run in its own colour
    EXPECT_TRUE(Has(calls, "PushClip", ""));                // the scroll list clips its rows
    EXPECT_TRUE(Has(calls, "DrawGeometry", ""));

    // The template's references were resolved on the copy.
    Transform* list = live->transform().Find("List");
    auto* scroll = list->gameObject().GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll->content());
    EXPECT_EQ(scroll->content()->gameObject().name(), "Content");
    // Eight rows of 90 with spacing 8 and padding 10 + 10: the fitter sized the content.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 8 * 90.f + 7 * 8.f + 20.f);
    auto* fill = live->transform().Find("Panel/Gauges/ClockBack/Clock")->gameObject().GetComponent<Image>();
    EXPECT_EQ(fill->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.65f);

    // The start button takes a click through its label.
    int clicks = 0;
    live->transform().Find("Start")->gameObject().GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto hits = EventSystem::Instance().RaycastNames({375.f, 125.f});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), "Start");
    EventSystem::Instance().PointerDown(0, {375.f, 125.f});
    EventSystem::Instance().PointerUp(0, {375.f, 125.f});
    EXPECT_EQ(clicks, 1);

    // A copy of the live page points at its own parts.
    GameObject* copy = Object::Instantiate(*live);
    auto* copiedScroll = copy->transform().Find("List")->gameObject().GetComponent<ScrollRect>();
    EXPECT_TRUE(copiedScroll->content()->IsChildOf(copy->transform()));
}
