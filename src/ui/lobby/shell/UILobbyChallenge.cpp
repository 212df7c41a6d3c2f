/*
 * Builds the challenge world cards from the world table, labels the selected world's levels and
 * lets a run start only when stamina covers its cost. FindChallengeParts comes first, because
 * building, refreshing, labelling and scrolling all use the transforms it stores.
 * BindChallengeControls must run before the first start click, since that click hands
 * challengeDeployAction to LeaveLobby. InitChallengeWorld fills ChallengeWorldPosition, and until
 * then SetChallengeWorldScrollViewValue does nothing.
 */
#include "ui/lobby/shell/UILobby.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "contracts/BattleType.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/popup/UIPopUp.h"
#include "ui/framework/scroll/ScrollRectWithDragEvent.h"
#include "ui/framework/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/lobby/world/LobbyRunStart.h"
#include "ui/lobby/world/WorldCard.h"
#include "ui/lobby/world/WorldStanding.h"

// The lobby's challenge page: the current challenge level with its neighbours, the
// start button with its stamina cost, the rules tip and the hidden challenge cards.

namespace KV {
namespace {

// Shown as the next level on the last challenge world played through.
constexpr std::int32_t NoNextLevel = 900702;

// The card builders take pointers to the base WorldVO, and a vector of derived pointers does not
// convert to one of base pointers, so each pointer is copied over. The vector owns nothing; the
// entries still belong to the dictionary, and table order is kept.
std::vector<const WorldVO*> ChallengeWorlds() {
    std::vector<const WorldVO*> worlds;
    for (const CampaignWorldVO* world : Singleton<ChallengeWorldVODictionary>::Dock().GetAllWorldInfo())
        worlds.push_back(world);
    return worlds;
}

} // namespace

void UILobby::FindChallengeParts() {
    if (engine::Transform* world = Content("Challenge/World"))
        ChallengeWorldScrollLeftRight = world->gameObject().GetComponentInChildren<ScrollRectWithDragEvent>(true);
    cwContent = Content("Challenge/World/ChallengeContent/Viewport/Content");
    cwNameT = Content("Challenge/Name");
}

// Both actions and both click handlers capture the bare page pointer, so none of them may be
// called once the page is gone.
void UILobby::BindChallengeControls() {
    challengeDeployAction = [this] { ChallengeDeployAction(); };
    challengeContinueAction = [this] { ChallengeContinueAction(); };
    if (engine::Transform* start = Content("Challenge/StartChallenge_Container_UILobby")) {
        // The label shows the same constant that OnChallengeStartClick checks, so the price shown
        // and the price required cannot drift apart.
        WorldCard::SetText(*start, "Icon/Text", std::to_string(Define::Setting::SpeceMissionPhysicalCost));
        UIBaseTrigger::Get(&start->gameObject())->onClick.Set([this](engine::GameObject*) { OnChallengeStartClick(); });
    }
    if (engine::Transform* tips = Content("Challenge/Face/Tips"))
        UIBaseTrigger::Get(&tips->gameObject())->onClick.Set([this](engine::GameObject*) { OnChallengeTipsClick(); });
}

void UILobby::InitChallengeWorld() {
    // The map and the sequence are reset before BuildWorldCards receives them, so a second call
    // does not keep card objects from the first.
    ChallengeMapEffectsContents.clear();
    enterChallengeWorldSelectionWorldTween = engine::Sequence::Create();
    enterChallengeWorldSelectionWorldTween->SetAutoKill(false);
    const std::vector<const WorldVO*> worlds = ChallengeWorlds();
    BuildWorldCards(cwContent.get(), worlds, Model::ChallengeSave(), ChallengeMapEffectsContents,
                    enterChallengeWorldSelectionWorldTween, false);
    enterChallengeWorldSelectionWorldTween->Pause();
    // One position per world, CardWidth apart: three worlds give three positions in steps of 550.
    ChallengeWorldPosition = StripPositions(static_cast<int>(worlds.size()), CardWidth);
    // The list is built and then hidden for good: it takes no drags, so its scroll
    // events get no handlers.
    if (engine::Transform* list = Content("Challenge/World/ChallengeContent")) list->gameObject().SetActive(false);
}

void UILobby::RefreshChallengeWorldInfo() {
    RefreshWorldCards(cwContent.get(), ChallengeWorlds(), Model::ChallengeSave());
}

void UILobby::SetChallengeWorldIdx(int idx) {
    // World ids start above 1000, so idx counts from one here: idx 1 selects world 1001, the
    // page's initial challengeWorldId. SetChallengeWorldScrollViewValue takes a zero-based index
    // instead.
    challengeWorldId = idx + 1000;
    const CampaignWorldVO& world = Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(challengeWorldId);
    const MapVODictionary& maps = Singleton<MapVODictionary>::Dock();
    // Passed to ChallengeLevels::Of as the text for a world that has no level after it.
    const std::string top = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(NoNextLevel);
    const ChallengeLevels labels =
        ChallengeLevels::Of(world.DefaultStage, Model::ChallengeSave().MaxMission,
                            maps.GetWorldMissionsNumByWorldID(challengeWorldId), maps.GetNextMapID(challengeWorldId), top);
    if (engine::Transform* names = cwNameT.get()) {
        WorldCard::SetText(*names, "CurLevel/Text", labels.current);
        WorldCard::SetText(*names, "LastLevel/Text", labels.last);
        WorldCard::SetText(*names, "NextLevel/Text", labels.next);
    }
}

void UILobby::SetChallengeWorldScrollViewValue(int idx, bool immediate) {
    // This return must stay ahead of the clamp: with no positions the upper bound would be -1,
    // below the lower bound 0, which std::clamp does not allow.
    if (ChallengeWorldPosition.empty()) return;
    // Out-of-range indices land on the nearest end: with three positions, -1 becomes 0 and 7
    // becomes 2.
    idx = std::clamp(idx, 0, static_cast<int>(ChallengeWorldPosition.size()) - 1);
    MoveStrip(cwContent.get(), static_cast<float>(ChallengeWorldPosition[idx]), immediate, challengeWorldMoveTween);
}

void UILobby::OnChallengeStartClick() {
    // A balance exactly equal to the cost is enough. The stamina is only compared here, not
    // deducted; a smaller balance opens the stamina shortcut and the player stays in the lobby.
    if (RecordCentre::CheckRecord(RecordType::Physical, 0) >= Define::Setting::SpeceMissionPhysicalCost) {
        LeaveLobby(challengeDeployAction, true);
        return;
    }
    LobbyRunStart::OpenStaminaShortcut();
}

void UILobby::OnChallengeTipsClick() {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowContextTips();
}

// Reached through challengeDeployAction. The leave speed is restored before the deploy step opens.
void UILobby::ChallengeDeployAction() {
    RestoreLeaveSpeed();
    OpenDeployStep(BattleType::ChallengeBattle);
}

void UILobby::ChallengeContinueAction() { ContinueRun(BattleType::ChallengeBattle); }

} // namespace KV
