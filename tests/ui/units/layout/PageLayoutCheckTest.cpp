#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "engine/ui/LayoutCheck.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/units/fit/FitColumn.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/root/WQUIRoot.h"

namespace {

namespace fs = std::filesystem;
using engine::CheckLayout;
using engine::LayoutCheckInput;

// What the pages' code writes into a template's texts, at its longest in the shipped
// content: the longest hero and item names, the highest levels, counts and prices.
// "{EN}|{CN}" where the two differ.
struct Sample {
    const char* page;
    const char* path;
    const char* english;
    const char* chinese;
};

// Objects the pages show once they have data (a list's item template, a filled card).
struct Shown {
    const char* page;
    const char* path;
};

// Columns a page's code sizes to their shown rows when it opens (the unit sheet and
// the component sheet), sized here by the same code.
struct Fitted {
    const char* page;
    const char* path;
};
constexpr Fitted kFitted[] = {{"UIFit", "Fit/Panel"}, {"UIFit", "ComponentProperty/Panel"}};

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The screen sizes a player meets: a phone in portrait and a wide desktop window.
struct ScreenSize {
    int width, height;
    float match;  // the root scaler's width/height match there
};
constexpr ScreenSize kScreens[] = {{1080, 1920, 0.f}, {1920, 1080, 1.f}};

// Every page template of the packaged content, opened under the real UI root with the
// language table's texts in English and in Chinese and the longest data the content
// holds, laid out by the real layout code with the real font's measures.
class PageLayoutCheck : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Paths::SetPackagedFolder(testing_support::SourceDir() / "content");
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        KV::ResetUiFrameworkState();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        KV::RegisterUiFrameworkComponents();
        KV::RegisterUiWidgetComponents();
        KV::RegisterTutorialComponents();
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        painter_ = std::make_unique<engine::SdlPainter>(renderer_, std::make_shared<engine::SdlFont>());
        const auto language = ReadJson(testing_support::SourceDir() / "content/Config/Language.json");
        for (const auto& row : language["Data"]) {
            const std::string en = row.value("EN", ""), cs = row.value("CS", "");
            if (en != cs && std::any_of(en.begin(), en.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                englishTexts_.insert(en);
        }
    }
    void TearDown() override {
        engine::UiSystem::Instance().SetTextMeasurer(nullptr);
        KV::ResetUiFrameworkState();
        engine::SystemLocale::SetOverride(std::nullopt);
        FrameworkTest::TearDown();
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // Opens the template (a file of our format) as a page of the root at the screen
    // size, in the language, with the samples written in, and checks it.
    std::vector<engine::LayoutFault> Check(const fs::path& file, const ScreenSize& screen, bool english,
                                   const std::vector<Sample>& samples, const std::vector<Shown>& shown) {
        engine::Screen::SetSize(screen.width, screen.height);
        engine::UiSystem::Instance().SetScreenSize({float(screen.width), float(screen.height)});
        KV::WQUIRoot* root = KV::WQUIRoot::Instance();
        EXPECT_NE(root, nullptr);
        if (!root) return {};
        engine::UiSystem::Instance().SetTextMeasurer(painter_.get());
        if (auto* scaler = root->root->gameObject().GetComponent<engine::CanvasScaler>())
            scaler->matchWidthOrHeight = screen.match;
        auto& language = KV::Singleton<KV::LanguageVODictionary>::Dock();
        language.SetArea(english ? KV::LanguageArea::English : KV::LanguageArea::SimpleChinese);

        const nlohmann::json layout = ReadJson(file);
        std::unique_ptr<engine::GameObject> tmpl = engine::TemplateLoader::Parse(layout, file.string());
        EXPECT_NE(tmpl, nullptr) << file;
        if (!tmpl) return {};
        const std::string name = layout.value("name", file.stem().string());
        engine::GameObject* page = engine::Object::Instantiate(*tmpl, root->normalRoot.get());
        for (const Shown& s : shown)
            if (name == s.page)
                if (engine::Transform* t = page->transform().Find(s.path)) t->gameObject().SetActive(true);
        // A place drawn in both scripts ("ch" and "en", or "X-CH" and "X-EN", side by
        // side) shows the one of the page's language, as the pages do when the language
        // changes.
        std::function<void(engine::Transform&)> variants = [&](engine::Transform& t) {
            for (int i = 0; i < t.childCount(); ++i) {
                engine::Transform* c = t.GetChild(i);
                variants(*c);
                const std::string& n = c->gameObject().name();
                std::string other;
                if (n == "ch") other = "en";
                else if (n.size() > 3 && n.compare(n.size() - 3, 3, "-CH") == 0) other = n.substr(0, n.size() - 3) + "-EN";
                else continue;
                engine::Transform* en = t.Find(other);
                if (!en) continue;
                c->gameObject().SetActive(!english);
                en->gameObject().SetActive(english);
            }
        };
        variants(page->transform());
        for (const Sample& s : samples) {
            if (name != s.page) continue;
            engine::Transform* t = page->transform().Find(s.path);
            EXPECT_NE(t, nullptr) << name << ": no " << s.path;
            if (auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr)
                text->SetText(english ? s.english : s.chinese);
        }
        for (const Fitted& f : kFitted)
            if (name == f.page)
                if (engine::Transform* t = page->transform().Find(f.path)) KV::FitColumn::Fit(t->gameObject());
        Frames(2);
        LayoutCheckInput in;
        in.page = page;
        in.layout = &layout;
        in.pageKey = name;
        in.pageName = name + (english ? " EN " : " CN ") + std::to_string(screen.width) + "x" + std::to_string(screen.height);
        in.english = english;
        in.englishTexts = &englishTexts_;
        in.screenWidth = float(screen.width);
        in.screenHeight = float(screen.height);
        in.pictures = pictures_;
        std::vector<engine::LayoutFault> faults = CheckLayout(in);
        engine::Object::DestroyImmediate(page);
        return faults;
    }

    static std::vector<Sample> Samples();
    static std::vector<Shown> ShownParts();
    engine::IPainter* painter() const { return painter_.get(); }

    std::set<std::string> englishTexts_;
    // Check as the game fills the page: a white image without a sprite is a picture
    // that does not resolve.
    bool pictures_ = false;

private:
    testing_support::TempDir persistent_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlPainter> painter_;
};

std::vector<Sample> PageLayoutCheck::Samples() {
    return {
        // The hero sheet of the deploy page: the longest hero name, a fresh "+1", the top level.
        {"UIDeploy", "HeroEquipment/Head/Content/Name", "Knight Captain", "骑士队长"},
        {"UIDeploy", "HeroEquipment/Head/Content/add", "+1", "+1"},
        {"UIDeploy", "HeroEquipment/Head/level", "Lv.30", "Lv.30"},
        // A treasure card of the longest item name with its count and card progress,
        // and the Open button's price.
        {"UITreasure", "Treasure/Reward/Card/Content/Name", "Common Gear Shards", "普通装备碎片"},
        {"UITreasure", "Treasure/Reward/Card/Content/Num", "X999", "X999"},
        {"UITreasure", "Treasure/Reward/Card/Content/Unlock/Num", "999/1000", "999/1000"},
        {"UITreasure", "Treasure/Open/Custome/Text", "12000", "12000"},
        // The level-up popup's values before and after.
        {"UILevelUp", "LevelUp/FitContentPanel/Property/Content/HP/Content/Detail/Value", "12345", "12345"},
        {"UILevelUp", "LevelUp/FitContentPanel/Property/Content/HP/Content/Detail/ToValue", "12999", "12999"},
        // Buttons and titles whose texts the pages write from language ids when they open
        // or change state, at their longest: the shop's refresh (or no-video) button, the
        // replay's video button, the equipment bag's title, a unit's type.
        {"UIShop", "btnGroup/New/Text", "No video available", "暂无视频"},
        {"UIBattle", "Replay/Button/ADPay_Replay/Text", "No video available", "暂无视频"},
        {"UIEquipDoom", "MainPanel/Panel/Title/Text", "Decompose equipment", "装备分解"},
        {"UIFit", "Fit/Panel/FitContentPanel/Main/TypeName/Text", "Enemy camp", "敌方营地"},
        // The pop-up's options, which every caller names: cancel, then confirm.
        {"UIPopUp", "PopFrame/Option01_PopFrame_UIPopUp/Text", "Cancel", "取消"},
        {"UIPopUp", "PopFrame/Option02_PopFrame_UIPopUp/Text", "OK", "确定"},
    };
}

std::vector<Shown> PageLayoutCheck::ShownParts() {
    return {
        {"UIDeploy", "HeroEquipment/Head/Content/add"},
        {"UITreasure", "Treasure/Reward/Card"},
        {"UITreasure", "Treasure/Reward/Card/Content/Unlock/UpArrow"},
        {"UITreasure", "Treasure/Open"},
        {"UILevelUp", "LevelUp/FitContentPanel/Property/Content/HP/Content/Detail/Arow"},
    };
}

// The templates every page is made from; the root holds the pages and is no page.
std::vector<fs::path> PageTemplates() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(testing_support::SourceDir() / "content/Resources/UIPrefab"))
        if (e.path().filename() != "UIRoot.prefab.json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Every page at both sizes in both languages shows no fault. Where a template overlaps
// on purpose it says so ("state", "background", "itemTemplate"), and the parts a page's
// code writes or sizes at run time are given above as that code gives them.
TEST_F(PageLayoutCheck, EveryPageInBothLanguagesAtBothSizes) {
    std::string faults;
    for (const fs::path& file : PageTemplates())
        for (const ScreenSize& screen : kScreens)
            for (bool english : {true, false})
                for (const auto& f : Check(file, screen, english, Samples(), ShownParts())) faults += f.line + "\n";
    EXPECT_TRUE(faults.empty()) << "layout faults:\n" << faults;
}

// The deploy page and the treasure card as they were: the "+1" inside the hero name's
// span, the level line under the strengthen slots; the card's name over its count line,
// the green mark over the name's end, the currency icon over the price.
TEST_F(PageLayoutCheck, TheOldDeployPageAndTreasureCardFail) {
    const fs::path old = testing_support::SourceDir() / "tests/fixtures/layout";
    std::set<std::string> keys;
    for (const char* file : {"UIDeploy.before.prefab.json", "UITreasure.before.prefab.json"})
        for (bool english : {true, false})
            for (const auto& f : Check(old / file, kScreens[0], english, Samples(), ShownParts())) keys.insert(f.key);
    for (const char* expected : {
             "UIDeploy: text HeroEquipment/Head/Content/Name and text HeroEquipment/Head/Content/add overlap",
             "UIDeploy: text HeroEquipment/Head/level and image HeroEquipment/strengthen/Buffer/Buffers/0 overlap",
             "UIDeploy: text Go_UIDeploy_/CH holds Chinese glyphs on an English page",
             "UITreasure: text Treasure/Reward/Card/Content/Name and text Treasure/Reward/Card/Content/Unlock/Num overlap",
             "UITreasure: text Treasure/Reward/Card/Content/Name and image Treasure/Reward/Card/Content/Unlock/UpArrow overlap",
             "UITreasure: image Treasure/Open/Custome/Icon and text Treasure/Open/Custome/Text overlap",
         })
        EXPECT_TRUE(keys.count(expected)) << expected;
}

// A page's item template (a list's row the code copies into place) stands over the
// page's title in its template: the check lays it out against its own parts only, and
// not at all against the screen's edges, once the template says "itemTemplate".
TEST_F(PageLayoutCheck, AnItemTemplateIsCheckedAgainstItsOwnPartsOnly) {
    auto rect = [](float x, float y, float w, float h) {
        return nlohmann::json{{"type", "RectTransform"}, {"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}},
                              {"pivot", {0.5, 0.5}}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
    };
    auto text = [&](const char* name, float x, float y) {
        return nlohmann::json{{"name", name}, {"layer", "UI"}, {"transform", rect(x, y, 200, 40)},
                              {"components", {{{"type", "Text"}, {"text", "Sample"}, {"fontSize", 24},
                                               {"color", "#FFFFFFFF"}, {"alignment", "MiddleCenter"}}}}};
    };
    auto image = [&](const char* name, float x, float y, float w, float h) {
        return nlohmann::json{{"name", name}, {"layer", "UI"}, {"transform", rect(x, y, w, h)},
                              {"components", {{{"type", "Image"}, {"color", "#FFFFFFFF"}}}}};
    };
    struct Case {
        const char* name;
        bool marked;
        float rowX;  // the row's place: over the title, or past the screen's right edge
        std::set<std::string> faults;
    };
    const std::string faceUnderCount = "UIProbe: image Row/Face and text Row/Count overlap";
    const Case cases[] = {
        {"unmarked, over the title", false, 0.f,
         {faceUnderCount, "UIProbe: text Title and image Row overlap", "UIProbe: text Title and image Row/Face overlap",
          "UIProbe: text Title and text Row/Count overlap"}},
        {"marked, over the title", true, 0.f, {faceUnderCount}},
        {"unmarked, off the screen", false, 2000.f,
         {faceUnderCount, "UIProbe: image Row lies outside the screen", "UIProbe: image Row/Face lies outside the screen",
          "UIProbe: text Row/Count lies outside the screen"}},
        {"marked, off the screen", true, 2000.f, {faceUnderCount}},
    };
    testing_support::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json row = image("Row", c.rowX, 0, 240, 120);
        row["children"] = {image("Face", 0, 0, 100, 100), text("Count", 0, 0)};
        if (c.marked) row["itemTemplate"] = true;
        nlohmann::json page{{"name", "UIProbe"}, {"layer", "UI"},
                            {"transform", {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}},
                                           {"pivot", {0.5, 0.5}}, {"anchoredPosition", {0, 0}}, {"sizeDelta", {0, 0}}}},
                            {"children", {text("Title", 0, 0), row}}};
        const fs::path file = dir.Path() / "UIProbe.prefab.json";
        std::ofstream(file) << page.dump(1);
        std::set<std::string> keys;
        for (const auto& f : Check(file, kScreens[0], true, {}, {})) keys.insert(f.key);
        EXPECT_EQ(keys, c.faults);
    }
}

// The rules of a page as the game fills it: numbers written as they read, lines that do
// not break at punctuation, pictures that resolve (a plain white shape says so), and a
// label the code floats over the page left out of the overlaps.
TEST_F(PageLayoutCheck, APageAsFilledShowsItsNumbersLinesAndPictures) {
    auto rect = [](float x, float y, float w, float h) {
        return nlohmann::json{{"type", "RectTransform"}, {"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}},
                              {"pivot", {0.5, 0.5}}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
    };
    auto text = [&](const char* name, const std::string& shown, float y, float w) {
        return nlohmann::json{{"name", name}, {"layer", "UI"}, {"transform", rect(0, y, w, 120)},
                              {"components", {{{"type", "Text"}, {"text", shown}, {"fontSize", 30},
                                               {"color", "#FFFFFFFF"}, {"alignment", "MiddleCenter"}}}}};
    };
    struct Case {
        const char* name;
        std::string title;
        const char* mark;  // on the white image "Icon", or on the label "Float" over the title
        bool floatOver;
        std::set<std::string> faults;
    };
    const Case cases[] = {
        {"a float written whole", "Interval 0.800000011920929", nullptr, false,
         {"UIProbe: text Title shows an unformatted number", "UIProbe: image Icon shows no picture"}},
        {"a number as it reads", "Interval 0.8", "plain", false, {}},
        {"a line that starts with a closing mark", "守住城堡\n！", "plain", false,
         {"UIProbe: text Title breaks a line at punctuation"}},
        {"a label over the title", "Interval 0.8", "plain", true, {"UIProbe: text Title and text Float overlap"}},
        {"a floating label over the title", "Interval 0.8", "floating", true, {"UIProbe: image Icon shows no picture"}},
    };
    pictures_ = true;
    testing_support::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json icon{{"name", "Icon"}, {"layer", "UI"}, {"transform", rect(0, -300, 100, 100)},
                            {"components", {{{"type", "Image"}, {"color", "#FFFFFFFF"}}}}};
        nlohmann::json label = text("Float", "-10", 300, 200);
        if (c.mark && std::string(c.mark) == "plain") icon["plain"] = true;
        if (c.mark && std::string(c.mark) == "floating") label["floating"] = true;
        nlohmann::json children{text("Title", c.title, 300, 600), icon};
        if (c.floatOver) children.push_back(label);
        nlohmann::json page{{"name", "UIProbe"}, {"layer", "UI"},
                            {"transform", {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}},
                                           {"pivot", {0.5, 0.5}}, {"anchoredPosition", {0, 0}}, {"sizeDelta", {0, 0}}}},
                            {"children", children}};
        const fs::path file = dir.Path() / "UIProbe.prefab.json";
        std::ofstream(file) << page.dump(1);
        std::set<std::string> keys;
        for (const auto& f : Check(file, kScreens[0], false, {}, {})) keys.insert(f.key);
        EXPECT_EQ(keys, c.faults);
    }
}

// Every rectangle under `t`, depth first, as text: name, anchored position, size delta
// and rectangle size.
void Placements(engine::Transform& t, std::string& out) {
    if (auto* rt = engine::RectTransform::Of(&t)) {
        engine::Rect r = rt->rect();
        out += t.gameObject().name() + " " + std::to_string(rt->anchoredPosition().x) + "," +
               std::to_string(rt->anchoredPosition().y) + " " + std::to_string(rt->sizeDelta().x) + "," +
               std::to_string(rt->sizeDelta().y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height) + "\n";
    }
    for (int i = 0; i < t.childCount(); ++i) Placements(*t.GetChild(i), out);
}

// The frames lay out only what changed: every page, when it opens and after its texts
// grow and every other child of its layout groups hides, stands in the frame of the
// change as a layout of the whole root from scratch places it.
TEST_F(PageLayoutCheck, EveryPageLaysOutItsChangesAsFromScratch) {
    engine::Screen::SetSize(1080, 1920);
    engine::UiSystem::Instance().SetScreenSize({1080.f, 1920.f});
    KV::WQUIRoot* root = KV::WQUIRoot::Instance();
    ASSERT_NE(root, nullptr);
    engine::UiSystem::Instance().SetTextMeasurer(painter());
    KV::Singleton<KV::LanguageVODictionary>::Dock().SetArea(KV::LanguageArea::English);
    auto* rootRect = engine::RectTransform::Of(root->root.get());
    ASSERT_NE(rootRect, nullptr);
    auto fromScratch = [&](engine::GameObject* page) {
        for (int i = 0; i < 3; ++i) engine::LayoutRebuilder::Rebuild(*rootRect);
        std::string out;
        Placements(page->transform(), out);
        return out;
    };
    for (const fs::path& file : PageTemplates()) {
        SCOPED_TRACE(file.filename().string());
        const nlohmann::json layout = ReadJson(file);
        std::unique_ptr<engine::GameObject> tmpl = engine::TemplateLoader::Parse(layout, file.string());
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* page = engine::Object::Instantiate(*tmpl, root->normalRoot.get());
        Frames(2);
        std::string shown;
        Placements(page->transform(), shown);
        EXPECT_EQ(shown, fromScratch(page)) << "as opened";

        std::function<void(engine::Transform&)> change = [&](engine::Transform& t) {
            if (auto* text = t.gameObject().GetComponent<engine::Text>(); text && !text->text().empty())
                text->SetText(text->text() + " " + text->text());
            bool group = t.gameObject().GetComponent<engine::LayoutGroup>() != nullptr;
            for (int i = 0; i < t.childCount(); ++i) {
                engine::Transform* c = t.GetChild(i);
                change(*c);
                if (group && i % 2 == 1) c->gameObject().SetActive(!c->gameObject().activeSelf());
            }
        };
        change(page->transform());
        Frames(1);
        shown.clear();
        Placements(page->transform(), shown);
        EXPECT_EQ(shown, fromScratch(page)) << "after the change";
        engine::Object::DestroyImmediate(page);
    }
}

} // namespace
