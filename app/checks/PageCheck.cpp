#include "app/checks/PageCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "uikit/page/WQUIPage.h"

#if BASTION_HAS_SDL
#include "engine/sdl/SdlTextMeasurer.h"
#endif

namespace app {
namespace {

// A page is looked at once its opening tweens are done, and again while it stays open.
constexpr int FirstLook = 36;
constexpr int LookAgain = 60;
// A page whose boxes keep moving (a looping shake, a turning glow) is looked at as it
// stands once it has had this many frames more to come to rest.
constexpr int SettleFrames = 30;

// Where the page's visible boxes stand on the screen, in whole pixels: a page whose
// boxes still move (a panel sliding in, a row scaling up) is looked at once they rest.
std::size_t Placement(engine::Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return 0;
    std::size_t hash = 0;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&t))
        for (const auto& corner : rt->GetScreenCorners())
            hash = hash * 1000003u + static_cast<std::size_t>(std::lround(corner.x) * 7919 + std::lround(corner.y));
    for (int i = 0; i < t.childCount(); ++i) hash = hash * 31u + Placement(*t.GetChild(i));
    return hash;
}

} // namespace

// Texts measured with the window's font, as a player sees them.
struct PageCheck::Measurer {
#if BASTION_HAS_SDL
    engine::SdlTextMeasurer font;
#endif
};

PageCheck::PageCheck(OnFirstLook firstLook)
    : measurer_(std::make_unique<Measurer>()), firstLook_(std::move(firstLook)) {}

PageCheck::~PageCheck() = default;

void PageCheck::Step() {
    const bool english = KV::LanguageVODictionary::Area == KV::LanguageArea::English;
    if (!english && englishTexts_.empty()) {
        auto& language = KV::Singleton<KV::LanguageVODictionary>::Dock();
        if (language.m_MapLanguageVO)
            for (const auto& [id, row] : *language.m_MapLanguageVO)
                if (row.EN != row.CS &&
                    std::any_of(row.EN.begin(), row.EN.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                    englishTexts_.insert(row.EN);
    }
    for (const auto& [name, page] : KV::WQUIPage::allPages()) {
        engine::GameObject* root = page ? page->gameObject() : nullptr;
        Showing& showing = showing_[name];
        const bool open = page && page->isActivated && root && root->activeInHierarchy();
        if (!open) {
            showing = Showing{};
            continue;
        }
        // A page of several views (tabs, panels) is looked at anew in each one it turns to.
        std::string view = views_.Of(*page);
        if (!showing.open || view != showing.view) showing = Showing{true, 0, FirstLook, 0, std::move(view)};
        if (++showing.frames < showing.nextLook) continue;
        const std::size_t placement = Placement(root->transform());
        const bool resting = placement == showing.placement;
        showing.placement = placement;
        if (!resting && showing.frames < showing.nextLook + SettleFrames) continue;
        showing.nextLook = showing.frames + LookAgain;
        const std::string shown = showing.view.empty() ? name : name + "/" + showing.view;
        if (seen_.insert(shown).second && firstLook_) firstLook_(shown, english ? "EN" : "CN");
        engine::LayoutCheckInput in;
        in.page = root;
        in.layout = views_.Layout(page->uiPath);
        in.pageKey = name;
        in.pageName = fmt::format("{} {} {}x{}", shown, english ? "EN" : "CN", engine::Screen::Width(),
                                  engine::Screen::Height());
        in.english = english;
        in.englishTexts = english ? nullptr : &englishTexts_;
        in.screenWidth = static_cast<float>(engine::Screen::Width());
        in.screenHeight = static_cast<float>(engine::Screen::Height());
        in.pictures = true;
        for (engine::LayoutFault& fault : engine::CheckLayout(in)) {
            if (!faultKeys_.insert(fault.key).second) continue;
            engine::log::Warning("page check: {}", fault.line);
            faults_.push_back(std::move(fault.line));
        }
    }
}

bool PageCheck::Report(const std::function<void(const std::string&)>& print) const {
    std::string pages;
    for (const std::string& name : seen_) pages += (pages.empty() ? "" : ", ") + name;
    print(fmt::format("page check: pages seen: {}", pages));
    for (const std::string& fault : faults_) print("page check: fault: " + fault);
    print(fmt::format("page check: {} pages and popups seen, {} fault{}", seen_.size(), faults_.size(),
                      faults_.size() == 1 ? "" : "s"));
    return faults_.empty();
}

} // namespace app
