#include "app/autoplay/AutoPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>
#include <utility>

#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "contracts/IBattleModel.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"
#include "uikit/page/WQUIPage.h"
#include "ui/lobby/shell/UILobby.h"

namespace KV {
namespace {

// Pages that show beside the played ones and need no touch: tips, the battle's
// overlay, the wealth bar and the lobby's frame.
constexpr std::array<std::string_view, 5> QuietPages{"UIPopUp", "UIHud", "UITop", "UIMain", "UIBottom"};

// The usual names of a popup's way out, in the order a player looks for them.
constexpr std::array<std::string_view, 8> CloseNames{"Close", "close", "CloseButton", "Back", "back", "Return",
                                                     "Exit", "Cancel"};

// The first shown object under `root` (breadth first) named like a way out.
engine::GameObject* WayOut(engine::Transform* root) {
    if (!root) return nullptr;
    std::deque<engine::Transform*> open{root};
    while (!open.empty()) {
        engine::Transform* at = open.front();
        open.pop_front();
        engine::GameObject& go = at->gameObject();
        if (at != root && go.activeInHierarchy()) {
            const std::string& name = go.name();
            for (std::string_view close : CloseNames)
                if (name == close || name.starts_with(std::string(close) + "_")) return &go;
        }
        for (int i = 0; i < at->childCount(); ++i) open.push_back(at->GetChild(i));
    }
    return nullptr;
}

// What a finger at the object's centre touches first, for the log.
std::string TopmostAt(const engine::GameObject* target) {
    engine::Vector2 centre;
    if (!target || !target->activeInHierarchy()) return "hidden";
    if (!ScreenTapper::Centre(*target, centre)) return "not on the UI";
    const auto names = engine::EventSystem::Instance().RaycastNames(centre);
    return fmt::format("({:.0f}, {:.0f}) {}", centre.x, centre.y, names.empty() ? std::string("nothing") : ScreenTapper::CoverAt(centre));
}

bool PageShown(std::string_view name) {
    const auto& pages = WQUIPage::allPages();
    auto page = pages.find(std::string(name));
    return page != pages.end() && page->second && page->second->isActivated;
}

// The run's map: the nodes of the world's stage, where the next fight is chosen.
constexpr std::string_view RunMapPage = "UINodeTreeSingleLineProceed";

} // namespace

AutoPlayer::AutoPlayer(Report report, bool readPages, std::optional<std::int64_t> idleUntil)
    : report_(std::move(report)), handlers_(MakePageHandlers(tapper_, readPages, idleUntil)), readPages_(readPages) {
    for (const auto& handler : handlers_)
        if (auto* hud = dynamic_cast<HudHandler*>(handler.get())) hud_ = hud;
        else if (auto* lobby = dynamic_cast<LobbyHandler*>(handler.get())) lobby_ = lobby;
}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::Step() {
    if (done_) return;
    spend_.Observe();
    if (std::optional<BattleWatch::Result> result = watch_.Step()) {
        report_(result->line);
        if (!world_) world_ = result->world;
        lastWon_ = result->won;
        if (!result->won) {
            EndRun(fmt::format("stopped at battle {} (lost)", result->stage));
            return;
        }
        ++stagesWon_;
        // The world's last node won: the settlement page follows. On the last world the
        // save stays on it (marked over), so the world's change does not tell it.
        if (result->lastNode) worldCompleted_ = true;
        const SaveObject& save = Model::SaveObject();
        const IBattleModel* battle = Model::Battle();
        if (result->lastNode && battle && battle->BattleType() == BattleType::ChallengeBattle &&
            Singleton<MapVODictionary>::Dock().IsCurrentWorldFinish(save.MapID, save.Level + 1))
            challengeWorldWon_ = true;
    }
    if (watch_.Fighting() && !fightSeen_) {
        // The field as the fight finds it: what its walls and stones do to the routes.
        if (const IBattleModel* battle = Model::Battle(); battle && battle->Manager())
            kinds_.FightStarted(*battle->Manager());
    }
    fightSeen_ = watch_.Fighting();
    if (!world_ && watch_.InBattle()) world_ = Model::SaveObject().MapID;
    // The run's map tells the world too: a start may go on from a node an earlier start
    // won, and the world can end there without a fight of this start's.
    if (PageShown(RunMapPage)) {
        runMapSeen_ = true;
        if (!world_) world_ = Model::SaveObject().MapID;
    }
    // The world's last node taken: the save has moved on to the next world and the
    // settlement page shows. Its tap leaves the battle flow; the run ends in the lobby.
    if (world_ && !worldCompleted_ && (stagesWon_ > 0 || runMapSeen_) && Model::SaveObject().MapID != world_)
        worldCompleted_ = true;
    if (worldCompleted_ && (InLobby() || LeftChallengeWorld())) {
        // A player who stays in the lobby for the farm goes on with its pages.
        const LobbyHandler::Stay stay = InLobby() && lobby_ ? lobby_->StayAfterWorld() : LobbyHandler::Stay::Leaving;
        if (stay == LobbyHandler::Stay::Settling) return;
        if (stay == LobbyHandler::Stay::Leaving) {
            EndRun("completed");
            return;
        }
    }
    LogShownPages();
    for (const auto& handler : handlers_)
        if (std::optional<std::string> why = handler->Blocked()) {
            engine::log::Info("AutoPlayer: the run cannot go on: {}", *why);
            EndRun("stopped: " + *why);
            return;
        }
    if (tapper_.Busy()) return;
    if (Reading()) return;
    if (StepPopups()) return;
    const auto& pages = WQUIPage::allPages();
    for (const auto& handler : handlers_) {
        auto page = pages.find(std::string(handler->PageName()));
        if (page == pages.end() || !page->second || !page->second->isActivated) continue;
        PageTurn turn = handler->Next(*page->second);
        if (turn.kind == PageTurn::Kind::Pass) continue;
        Act(std::move(turn));
        return;
    }
}

bool AutoPlayer::LeftChallengeWorld() {
    // A challenge world's end goes on into a new challenge run, not to the lobby: once
    // the last node's reward page has been left and the settlement (shown when the run
    // earned coins) and the chest it may offer are gone, the world is done.
    if (!challengeWorldWon_) return false;
    if (PageShown("UIReward")) lastRewardSeen_ = true;
    return lastRewardSeen_ && !PageShown("UIReward") && !PageShown("UISettlement") && !PageShown("UITreasure");
}

bool AutoPlayer::InLobby() {
    if (!FlowProcess::IsIn(GameState::LobbyFlow)) return false;
    const auto& pages = WQUIPage::allPages();
    auto lobby = pages.find("UILobby");
    return lobby != pages.end() && lobby->second && lobby->second->isActivated;
}

void AutoPlayer::Act(PageTurn turn) {
    const float now = engine::Time::unscaledTime();
    if (turn.kind == PageTurn::Kind::Wait) {
        streakLabel_.clear();
        return;
    }
    // The same control of the same object: a streak of tries.
    const std::string key = fmt::format("{}@{}", turn.label, static_cast<const void*>(turn.target));
    if (key != streakLabel_) {
        streakLabel_ = key;
        streakStart_ = now;
        streakTaps_ = 0;
        lastTry_ = -1e9f;
    }
    if (now - lastTry_ < RepeatGap) return;
    lastTry_ = now;
    const bool reachable = ScreenTapper::Reachable(turn.target, turn.anyPart);
    if (!reachable && CloseCoveringGuide(turn.target)) return;
    // Out of reach for too long, or tapped again and again without the page moving on.
    if (reachable ? streakTaps_ >= RepeatLimit : now - streakStart_ >= FallbackAfter) {
        engine::log::Info("AutoPlayer: {} did not answer a finger ({}); the game's own call does it", turn.label,
                          reachable ? "tapped without effect" : "out of reach: " + TopmostAt(turn.target));
        if (turn.before) turn.before();
        if (turn.fallback) turn.fallback();
        fallbacks_.push_back(turn.label);
        streakStart_ = now;
        streakTaps_ = 0;
        return;
    }
    if (!reachable) return;
    // A second tap on a control within its double-click window would be taken for a
    // double click: the tap comes after the gap.
    if (turn.kind == PageTurn::Kind::Tap && ScreenTapper::InDoubleClickWindow(turn.target)) return;
    if (turn.before) turn.before();
    if (turn.kind == PageTurn::Kind::Drag) tapper_.Drag(turn.target, turn.to, turn.label);
    else tapper_.Tap(turn.target, turn.label, turn.anyPart);
    ++streakTaps_;
}

bool AutoPlayer::CloseCoveringGuide(const engine::GameObject* target) {
    engine::Vector2 centre;
    if (!target || !target->activeInHierarchy() || !ScreenTapper::Centre(*target, centre)) return false;
    // The tutorial's overlay, or the guidance mask it lays over the screen around the
    // control it points at.
    engine::GameObject* mask = nullptr;
    if (!ScreenTapper::UnderGuide(centre, &mask)) return false;
    const auto& pages = WQUIPage::allPages();
    auto guide = pages.find("UIGuide");
    WQUIPage* guidePage = guide != pages.end() && guide->second && guide->second->isActivated ? guide->second.get() : nullptr;
    // A tutorial step that waits for a move this player does not make (a summon, a
    // mount): its overlay goes, and the game goes on as after the step.
    engine::log::Info("AutoPlayer: the tutorial's guide ({}) covers {}; closed", GuideCodeName(GuideSystem::Running()),
                      target->name());
    if (mask) mask->SetActive(false);
    if (guidePage) WQUIPage::ClosePage(guidePage);
    ++guidesClosed_;
    return true;
}

void AutoPlayer::LogShownPages() {
    std::vector<std::string> shown;
    for (const auto& [name, page] : WQUIPage::allPages())
        if (page && page->isActivated) shown.push_back(name);
    std::sort(shown.begin(), shown.end());
    if (shown == shownPages_) return;
    shownPages_ = std::move(shown);
    engine::log::Debug("AutoPlayer: pages shown: {}", fmt::join(shownPages_, ", "));
}

bool AutoPlayer::Reading() {
    if (!readPages_) return false;
    const float now = engine::Time::unscaledTime();
    bool reading = false;
    for (const auto& [name, page] : WQUIPage::allPages()) {
        const engine::GameObject* root = page ? page->gameObject() : nullptr;
        if (!page || !page->isActivated || !root || !root->activeInHierarchy()) {
            reading_.erase(name);
            continue;
        }
        std::string view = views_.Of(*page);
        auto it = reading_.find(name);
        if (it == reading_.end() || it->second.first != view)
            it = reading_.insert_or_assign(name, std::pair{std::move(view), now}).first;
        reading = reading || now - it->second.second < ReadTime;
    }
    return reading;
}

bool AutoPlayer::StepPopups() {
    for (const auto& [name, page] : WQUIPage::allPages()) {
        if (!page || !page->isActivated || page->type != UIType::PopUp) continue;
        if (std::find(QuietPages.begin(), QuietPages.end(), name) != QuietPages.end()) continue;
        const bool played = std::any_of(handlers_.begin(), handlers_.end(),
                                        [&name](const auto& handler) { return handler->PageName() == name; });
        if (played) continue;
        Close(*page);
        return true;
    }
    return false;
}

void AutoPlayer::Close(WQUIPage& page) {
    if (engine::GameObject* out = WayOut(page.transform())) {
        WQUIPage* target = &page;
        PageTurn turn = PageControls::TapClick(page, out, out->name());
        turn.fallback = [target] { WQUIPage::ClosePage(target); };
        Act(std::move(turn));
        return;
    }
    engine::log::Info("AutoPlayer: {} has no way out a player knows; closed", page.name);
    closedPopups_.push_back(page.name);
    WQUIPage::ClosePage(&page);
}

std::string AutoPlayer::Tally() const {
    // Direct calls: what the player did through the game's own calls rather than a gesture.
    const int direct = (hud_ ? hud_->Placed() : 0) + guidesClosed_;
    return fmt::format(
        "{} stage{} won; {} taps, {} troops dragged from the bench, {} dropped on the field, {} merged, {} direct "
        "call{}, {} fallback{}",
        stagesWon_, stagesWon_ == 1 ? "" : "s", tapper_.Record().size(), hud_ ? hud_->Dragged() : 0,
        hud_ ? hud_->Moved() : 0, hud_ ? hud_->Merged() : 0, direct, direct == 1 ? "" : "s", fallbacks_.size(),
        fallbacks_.size() == 1 ? "" : "s");
}

void AutoPlayer::EndRun(const std::string& how) {
    const std::int32_t world = world_ ? world_ : Model::SaveObject().MapID;
    spend_.Observe();
    const std::string line = fmt::format("world {}: {}, {}; {}; {}; {}", world, how, Tally(), spend_.Line(),
                                         effects_.Line(), kinds_.Line());
    engine::log::Info("AutoPlayer: {}", line);
    report_(line);
    done_ = true;
}

void AutoPlayer::ReportUnfinished() {
    if (done_) return;
    if (std::optional<std::string> line = watch_.Unfinished()) report_(*line);
    EndRun(fmt::format("unfinished at battle {} when the run ended", watch_.Stage()));
}

} // namespace KV
