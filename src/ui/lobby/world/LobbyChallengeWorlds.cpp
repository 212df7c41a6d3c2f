/*
 * Runs the challenge part of the lobby on fields that live in UILobby, leaving card building,
 * strip movement and leaving the lobby to the shared world map. FindChallengeParts has to come
 * first, because the later steps read the content and name nodes it stores. InitChallengeWorld
 * then builds the cards and the position list that scrolling needs. A start click checks stamina
 * and hands the stored deploy action to the world map, which leads on to the deploy step.
 */
#include "ui/lobby/world/LobbyChallengeWorlds.h"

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
#include "uikit/popup/UIPopUp.h"
#include "uikit/scroll/ScrollRectWithDragEvent.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/lobby/world/LobbyWorldMap.h"
#include "ui/lobby/world/LobbyRunStart.h"
#include "ui/lobby/world/WorldCard.h"
#include "ui/lobby/world/WorldStanding.h"

// The lobby's challenge page: the current challenge level with its neighbours, the
// start button with its stamina cost, the rules tip and the hidden challenge cards.

namespace KV {
namespace {

// Shown as the next level on the last challenge world played through.
constexpr std::int32_t NoNextLevel = 900702;

// Copies the table's pointers one by one because a vector of CampaignWorldVO pointers does not
// convert to a vector of WorldVO pointers. The worlds are only borrowed from the table, and their
// order is kept.
std::vector<const WorldVO*> ChallengeWorlds() {
    std::vector<const WorldVO*> worlds;
    for (const CampaignWorldVO* world : Singleton<ChallengeWorldVODictionary>::Dock().GetAllWorldInfo())
        worlds.push_back(world);
    return worlds;
}

} // namespace

void LobbyChallengeWorlds::FindChallengeParts() {
    if (engine::Transform* world = page_.Content("Challenge/World"))
        page_.ChallengeWorldScrollLeftRight = world->gameObject().GetComponentInChildren<ScrollRectWithDragEvent>(true);
    page_.cwContent = page_.Content("Challenge/World/ChallengeContent/Viewport/Content");
    page_.cwNameT = page_.Content("Challenge/Name");
}

void LobbyChallengeWorlds::BindChallengeControls() {
    // The actions and click handlers capture this object, so it must live as long as the page can
    // still call them.
    page_.challengeDeployAction = [this] { ChallengeDeployAction(); };
    page_.challengeContinueAction = [this] { ChallengeContinueAction(); };
    if (engine::Transform* start = page_.Content("Challenge/StartChallenge_Container_UILobby")) {
        // The label uses the same constant that OnChallengeStartClick compares against, so the
        // price shown and the price checked cannot drift apart.
        WorldCard::SetText(*start, "Icon/Text", std::to_string(Define::Setting::SpeceMissionPhysicalCost));
        UIBaseTrigger::Get(&start->gameObject())->onClick.Set([this](engine::GameObject*) { OnChallengeStartClick(); });
    }
    if (engine::Transform* tips = page_.Content("Challenge/Face/Tips"))
        UIBaseTrigger::Get(&tips->gameObject())->onClick.Set([this](engine::GameObject*) { OnChallengeTipsClick(); });
}

void LobbyChallengeWorlds::InitChallengeWorld() {
    page_.ChallengeMapEffectsContents.clear();
    page_.enterChallengeWorldSelectionWorldTween = engine::Sequence::Create();
    // Keeps the sequence after it has played through, so the page can play it again.
    page_.enterChallengeWorldSelectionWorldTween->SetAutoKill(false);
    const std::vector<const WorldVO*> worlds = ChallengeWorlds();
    page_.WorldMap().BuildWorldCards(page_.cwContent.get(), worlds, Model::ChallengeSave(),
                                     page_.ChallengeMapEffectsContents, page_.enterChallengeWorldSelectionWorldTween,
                                     false);
    // Paused once the cards have been added, so the entrance waits until it is played on purpose.
    page_.enterChallengeWorldSelectionWorldTween->Pause();
    // Holds one position per world in list order; SetChallengeWorldScrollViewValue clamps its
    // index to this size.
    page_.ChallengeWorldPosition = UILobby::StripPositions(static_cast<int>(worlds.size()), UILobby::CardWidth);
    // The list is built and then hidden for good: it takes no drags, so its scroll
    // events get no handlers.
    if (engine::Transform* list = page_.Content("Challenge/World/ChallengeContent"))
        list->gameObject().SetActive(false);
}

// Passes the current challenge save and the same world list that InitChallengeWorld built from, so
// cards and worlds still match up.
void LobbyChallengeWorlds::RefreshChallengeWorldInfo() {
    page_.WorldMap().RefreshWorldCards(page_.cwContent.get(), ChallengeWorlds(), Model::ChallengeSave());
}

void LobbyChallengeWorlds::SetChallengeWorldIdx(int idx) {
    // World ids start from a base of 1000, so idx 1 selects world 1001. The result must be an id
    // the challenge table knows, as it is looked up right away without a check.
    page_.challengeWorldId = idx + 1000;
    const CampaignWorldVO& world =
        Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(page_.challengeWorldId);
    const MapVODictionary& maps = Singleton<MapVODictionary>::Dock();
    const std::string top = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(NoNextLevel);
    // The labels are worked out from the world's default stage, the highest mission in the save,
    // the world's mission count and the next map's id, with the fixed text for the case of no next
    // level.
    const ChallengeLevels labels = ChallengeLevels::Of(world.DefaultStage, Model::ChallengeSave().MaxMission,
                                                       maps.GetWorldMissionsNumByWorldID(page_.challengeWorldId),
                                                       maps.GetNextMapID(page_.challengeWorldId), top);
    if (engine::Transform* names = page_.cwNameT.get()) {
        WorldCard::SetText(*names, "CurLevel/Text", labels.current);
        WorldCard::SetText(*names, "LastLevel/Text", labels.last);
        WorldCard::SetText(*names, "NextLevel/Text", labels.next);
    }
}

void LobbyChallengeWorlds::SetChallengeWorldScrollViewValue(int idx, bool immediate) {
    // Must precede the clamp: with an empty list the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (page_.ChallengeWorldPosition.empty()) return;
    // Out-of-range requests go to the nearest end: with five positions, 7 becomes 4 and -2 becomes
    // 0.
    idx = std::clamp(idx, 0, static_cast<int>(page_.ChallengeWorldPosition.size()) - 1);
    page_.WorldMap().MoveStrip(page_.cwContent.get(), static_cast<float>(page_.ChallengeWorldPosition[idx]), immediate,
                               page_.challengeWorldMoveTween);
}

void LobbyChallengeWorlds::OnChallengeStartClick() {
    // Only compares and spends nothing. Holding exactly the cost is enough; one less opens the
    // stamina shortcut and the lobby stays.
    if (RecordCentre::CheckRecord(RecordType::Physical, 0) >= Define::Setting::SpeceMissionPhysicalCost) {
        // The action is the one stored by BindChallengeControls, so that must have run before a
        // click can leave the lobby.
        page_.WorldMap().LeaveLobby(page_.challengeDeployAction, true);
        return;
    }
    LobbyRunStart::OpenStaminaShortcut();
}

void LobbyChallengeWorlds::OnChallengeTipsClick() {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowContextTips();
}

void LobbyChallengeWorlds::ChallengeDeployAction() {
    // The leave speed is put back before the deploy step opens, so it does not carry over into it.
    page_.WorldMap().RestoreLeaveSpeed();
    page_.WorldMap().OpenDeployStep(BattleType::ChallengeBattle);
}

// Resumes a run through the world map without a stamina check of its own.
void LobbyChallengeWorlds::ChallengeContinueAction() { page_.WorldMap().ContinueRun(BattleType::ChallengeBattle); }

} // namespace KV
