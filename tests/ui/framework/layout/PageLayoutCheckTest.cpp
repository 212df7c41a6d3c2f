#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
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
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "support/ui/LayoutCheck.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/WidgetRegistration.h"
#include "ui/framework/root/WQUIRoot.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CheckLayout;
using testing_support::LayoutCheckInput;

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
        for (const auto& row : ReadJson(testing_support::SourceDir() / "content/Config/Language.json")["Data"]) {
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
    std::vector<std::string> Check(const fs::path& file, const ScreenSize& screen, bool english,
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
        for (const Sample& s : samples) {
            if (name != s.page) continue;
            engine::Transform* t = page->transform().Find(s.path);
            EXPECT_NE(t, nullptr) << name << ": no " << s.path;
            if (auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr)
                text->SetText(english ? s.english : s.chinese);
        }
        Frames(2);
        LayoutCheckInput in;
        in.page = page;
        in.layout = &layout;
        in.pageName = name + (english ? " EN " : " CN ") + std::to_string(screen.width) + "x" + std::to_string(screen.height);
        in.english = english;
        in.englishTexts = &englishTexts_;
        in.screenWidth = float(screen.width);
        in.screenHeight = float(screen.height);
        std::vector<std::string> faults = CheckLayout(in);
        engine::Object::DestroyImmediate(page);
        return faults;
    }

    static std::vector<Sample> Samples();
    static std::vector<Shown> ShownParts();

    std::set<std::string> englishTexts_;

private:
    testing_support::TempDir persistent_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlPainter> painter_;
};

std::vector<Sample> PageLayoutCheck::Samples() {
    return {
        // The hero sheet of the deploy page: the longest hero name, a fresh "+1", the top level.
        {"UIDeploy", "HeroEquipment/Head/Content/Name", "Valkyrie", "女武神"},
        {"UIDeploy", "HeroEquipment/Head/Content/add", "+1", "+1"},
        {"UIDeploy", "HeroEquipment/Head/level", "Lv.30", "Lv.30"},
    };
}

std::vector<Shown> PageLayoutCheck::ShownParts() {
    return {
        {"UIDeploy", "HeroEquipment/Head/Content/add"},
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

TEST_F(PageLayoutCheck, EveryPageInBothLanguagesAtBothSizes) {
    std::vector<std::string> faults;
    for (const fs::path& file : PageTemplates())
        for (const ScreenSize& screen : kScreens)
            for (bool english : {true, false}) {
                auto found = Check(file, screen, english, Samples(), ShownParts());
                faults.insert(faults.end(), found.begin(), found.end());
            }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << all;
}

} // namespace
