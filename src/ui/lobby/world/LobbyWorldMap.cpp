/*
 * Builds the strip of world cards, shows the chosen world's numbers and progress, and takes the
 * player out of the lobby into a run. The methods share their state through the lobby page's
 * fields: InitWorld fills worldPosition, drags set normalWorldId through SetWorldIdx, and buttons
 * and panels follow from that and the normal save. FindWorldParts has to run before
 * BindWorldControls and InitWorld, which use the parts it finds. LeaveLobby plays the entry
 * animations backwards and then runs an action that opens the deploy step, a settlement or the
 * stored battle; ReEntry plays them forward again.
 */
#include "ui/lobby/world/LobbyWorldMap.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "contracts/BattleType.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tutorial/UIGuide.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "contracts/IWealthBar.h"
#include "ui/battle/settlement/UISettlement.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/scroll/ScrollRectWithDragEvent.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/mapinfo/UIMapStateInfo.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/lobby/world/LobbyRunStart.h"
#include "ui/lobby/world/ProgressSplitLines.h"
#include "ui/lobby/world/WorldCard.h"
#include "ui/lobby/world/WorldCardMark.h"
#include "ui/lobby/world/WorldStanding.h"
#include "ui/lobby/world/WorldStrip.h"

// The lobby's world map: the world cards, the map container with its progress bar,
// and the Start, Restart and Continue buttons.

namespace KV {
namespace {

// Each card part takes CardGrowTime to grow, and card i starts CardGrowStep later than card i - 1.
// Card 3 thus starts its face at 0.06 s and its name at 0.08 s, and is done at 0.23 s.
constexpr float CardGrowTime = 0.15f;
constexpr float CardGrowStep = 0.02f;
// The bar head travels this far along the progress bar.
constexpr float BarHeadTravel = 252.f;
// The speed of the lobby's leave animation for a fresh start.
constexpr float LeaveTimeScale = 1.2f;
// Text ids looked up through Language. The first three fill the two-option question of
// OnRestartClick, the last two the one-option notice OnContinueClick shows when the save's
// AppVersion differs from the running one.
constexpr std::int32_t RestartMessage = 900306;
constexpr std::int32_t RestartCancel = 900098;
constexpr std::int32_t RestartConfirm = 900095;
constexpr std::int32_t UpdatedMessage = 900313;
constexpr std::int32_t UpdatedConfirm = 900099;

// Gives null both for a null transform and for one that is not a RectTransform, so one null test
// at the caller covers both cases.
engine::RectTransform* Rect(engine::Transform* t) { return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr; }

void Shown(engine::Transform* t, bool on) { WorldCard::SetShown(t ? &t->gameObject() : nullptr, on); }

void SetLabel(engine::Transform* root, const char* path, const std::string& text) {
    if (root) WorldCard::SetText(*root, path, text);
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

std::int32_t Missions(std::int32_t worldId) {
    return Singleton<MapVODictionary>::Dock().GetWorldMissionsNumByWorldID(worldId);
}

// Exactly the mission cost is enough. This is a test before the lobby is left; the leave itself
// does not depend on it.
bool EnoughStamina() {
    return RecordCentre::CheckRecord(RecordType::Physical, 0) >= Define::Setting::MissionPhysicalCost;
}

// The grow-in of a card part, placed on the card sequence at `at`.
void GrowIn(const std::shared_ptr<engine::Sequence>& sequence, engine::Transform* part, float at) {
    if (!sequence || !part) return;
    // The part grows to the scale it has now, so a scale set in the template is kept. A part whose
    // scale is zero would grow from zero to zero and stay invisible, hence the fallback to 1.
    engine::Vector3 scale = part->localScale();
    if (scale == engine::Vector3(0.f)) scale = engine::Vector3(1.f);
    auto tween = engine::Tweens::Scale(*part, scale, CardGrowTime);
    tween->From(engine::Vector3(0.f));
    sequence->Insert(at, tween);
}

// Copy k of a row template sits k steps right of the template: one template width
// and a small gap apart.
void LineUp(engine::GameObject& copy, engine::Transform& rowTemplate, int k) {
    // Copy 0 lands on the template's own place. With a template 80 wide at x = 10, copy 2 goes to
    // 10 + 2 * (80 + 12) = 194. The copy keeps its cloned position when either side has no
    // RectTransform.
    engine::RectTransform* from = Rect(&rowTemplate);
    engine::RectTransform* to = Rect(&copy.transform());
    if (!from || !to) return;
    constexpr float Gap = 12.f;
    const engine::Vector2 at = from->anchoredPosition();
    to->SetAnchoredPosition({at.x + static_cast<float>(k) * (from->rect().width + Gap), at.y});
}

} // namespace

// Tied to the normal save. The strip builders take the save as a parameter instead, because the
// challenge page passes its own through them.
int LobbyWorldMap::WorldProgress(std::int32_t worldId) {
    return WorldStanding::Progress(worldId, Missions(worldId), Model::NormalSave());
}

bool LobbyWorldMap::WorldLocked(std::int32_t worldId) { return WorldStanding::Locked(worldId, Model::NormalSave()); }

// ---- Set-up ----

void LobbyWorldMap::FindWorldParts() {
    page_.worldT = page_.Content("World/World");
    if (engine::Transform* world = page_.worldT.get()) {
        page_.WorldScrollLeftRight = world->gameObject().GetComponentInChildren<ScrollRectWithDragEvent>(true);
        page_.wcontentT = world->Find("SelectWorld_World_UILobby/Viewport/Content");
    }
    page_.unLockItemsT = page_.Content("World/UnlockItems");
    page_.mapContainerT = page_.Content("World/Map_Container_UILobby");
    if (engine::Transform* map = page_.mapContainerT.get()) {
        page_.frontFaceTF = map->Find("Face");
        page_.frontStartButtonTF = map->Find("Start_Container_UILobby");
        page_.frontRestartTF = map->Find("Restart_Container_UILobby");
        page_.frontContinueTF = map->Find("Continue_Container_UILobby");
        page_.worldMapSplitLineTF = map->Find("Name/Slider/Background/Image");
        // This line is the template ProgressSplitLines clones for the bar's dividers. It stays
        // hidden itself, and the clones are switched on when they are needed.
        Shown(page_.worldMapSplitLineTF.get(), false);
    }
    // A missing part is logged and not fatal: the methods that use these two fields test them
    // again before they touch them.
    if (!page_.wcontentT || !page_.mapContainerT)
        engine::log::Error("[UI] UILobby: the template has no world strip or map container.");
}

void LobbyWorldMap::BindWorldControls() {
    // The leave actions are kept on the page so that the click handlers can hand them to
    // LeaveLobby, which runs them after the menu bar has slid out and not at the click.
    page_.normalDeployAction = [this] { NormalDeployAction(); };
    page_.normalContinueAction = [this] { NormalContinueAction(); };
    auto bind = [](engine::Transform* button, std::function<void()> click) {
        // A button the template lacks is left unbound, and the other buttons still work.
        if (!button) return;
        UIBaseTrigger::Get(&button->gameObject())->onClick.Set([click = std::move(click)](engine::GameObject*) {
            click();
        });
    };
    bind(page_.frontStartButtonTF.get(), [this] { OnStartClick(); });
    bind(page_.frontRestartTF.get(), [this] { OnRestartClick(); });
    bind(page_.frontContinueTF.get(), [this] { OnContinueClick(); });
}

// Meant to run once per page: it appends cards to the strip and listeners to the scroll view
// without removing earlier ones. RefreshWorldInfo is the method for bringing existing cards up to
// date.
void LobbyWorldMap::InitWorld() {
    page_.MapEffectContents.clear();
    Shown(page_.Content("World/Select_World_UILobby"), false);
    // The sequence has to exist before BuildWorldCards, since GrowIn adds nothing to a null one.
    // Auto-kill is off because LeaveLobby plays the sequence backwards and ReEntry forward again
    // after it has finished.
    page_.enterWorldSelectionWorldTween = engine::Sequence::Create();
    page_.enterWorldSelectionWorldTween->SetAutoKill(false);
    ShowMapContainerNumbers(Model::NormalSave().MapID);
    Shown(page_.Content("World/RewardPanel"), false);
    if (engine::Transform* reward = page_.mapContainerT ? page_.mapContainerT->Find("Name/Reward") : nullptr)
        UIBaseTrigger::Get(&reward->gameObject())->onClick.Set([](engine::GameObject*) {
            LobbyPages::Show("UIWorldReward");
        });
    const std::vector<const WorldVO*> worlds = Singleton<WorldVODictionary>::Dock().GetAllWorldInfo();
    BuildWorldCards(page_.wcontentT.get(), worlds, Model::NormalSave(), page_.MapEffectContents,
                    page_.enterWorldSelectionWorldTween, true);
    // Position i is the strip x that centres card i. SetWorldIdx, SetWorldScrollViewValue and
    // NearestWorldCard index this list, so it must come from the same worlds and card width as the
    // cards.
    page_.worldPosition = UILobby::StripPositions(static_cast<int>(worlds.size()), UILobby::CardWidth);
    ScrollRectWithDragEvent* scroll = page_.WorldScrollLeftRight.get();
    if (page_.worldPosition.empty() || !scroll) return;
    scroll->onValueChanged.AddListener([this](engine::Vector2) { OnWorldValueChanged(); });
    scroll->onBeginDrag.AddListener([this](engine::PointerEventData&) { OnWorldBeginDrag(); });
    scroll->onDrag.AddListener([this](engine::PointerEventData&) { OnWorldDrag(); });
    scroll->onEndVectorDrag.AddListener(
        [this](engine::PointerEventData&, engine::Vector2 vector) { OnWorldEndDrag(vector); });
}

// Child 0 of the strip stays as the hidden template and the clones are appended behind it, so card
// i ends up as child i + 1. RefreshWorldCards and RefreshWorldInfo rely on that order; putting
// another child in between would shift their data onto the wrong cards.
void LobbyWorldMap::BuildWorldCards(engine::Transform* strip, const std::vector<const WorldVO*>& worlds,
                                    const SaveObject& save,
                                    std::map<std::int32_t, engine::Ref<engine::GameObject>>& marks,
                                    const std::shared_ptr<engine::Sequence>& sequence, bool unlockGroups) {
    engine::Transform* cardTemplate = strip && strip->childCount() > 0 ? strip->GetChild(0) : nullptr;
    Shown(cardTemplate, false);
    // The strip is as wide as its cards and holds them side by side, card i where the
    // strip's position i brings it to the centre.
    const std::vector<int> positions = UILobby::StripPositions(static_cast<int>(worlds.size()), UILobby::CardWidth);
    if (engine::RectTransform* rect = Rect(strip))
        rect->SetSizeDelta(
            {static_cast<float>(UILobby::CardWidth * static_cast<int>(worlds.size())), rect->sizeDelta().y});
    const LevelUpVODictionary& unlocks = Singleton<LevelUpVODictionary>::Dock();
    for (std::size_t i = 0; cardTemplate && i < worlds.size(); ++i) {
        const WorldVO& world = *worlds[i];
        engine::GameObject* card = GameObjectExtension::Clone(&cardTemplate->gameObject(), true);
        if (!card) continue;
        card->SetName("MapPanel" + std::to_string(world.ID));
        engine::Transform& t = card->transform();
        // The negated position makes strip and card offsets cancel out. If position i is -600, the
        // card sits at +600, and moving the strip to -600 brings it to 0.
        if (engine::RectTransform* rect = Rect(&t))
            rect->SetAnchoredPosition({static_cast<float>(-positions[i]), rect->anchoredPosition().y});
        // Keyed by world id, not by card index, because SetWorldIdx compares the key with
        // normalWorldId to pick the one mark to show.
        marks[world.ID] = engine::Ref<engine::GameObject>(WorldCardMark::Find(t));
        if (engine::GameObject* face = WorldCard::Part(t, WorldCard::FacePath))
            if (auto* shadow = face->GetComponent<engine::Shadow>()) shadow->SetEnabled(false);
        // The click handler gets its own copy of the id, as it runs long after this loop's
        // variables are gone.
        const std::int32_t worldId = world.ID;
        if (engine::GameObject* info = WorldCard::Part(t, WorldCard::InfoPath)) {
            UIBaseTrigger::Get(info)->onClick.Set([this, worldId](engine::GameObject*) { OnWorldInfoClick(worldId); });
            info->SetActive(false);
        }
        const std::int32_t missions = Missions(worldId);
        WorldCard::Refresh(t, world, static_cast<int>(i), WorldStanding::Progress(worldId, missions, save), missions,
                           WorldStanding::Locked(worldId, save));
        WorldCard::SetShown(WorldCard::Part(t, WorldCard::NamePath), false);
        // The challenge page shares this builder, so the row of unit icons is made just for
        // callers that ask for it.
        if (unlockGroups) BuildCardUnlockGroup(t, unlocks.GetUnlockInWorldUnit(worldId));
        const float at = static_cast<float>(i) * CardGrowStep;
        GrowIn(sequence, t.Find(WorldCard::FacePath), at);
        GrowIn(sequence, t.Find(WorldCard::NamePath), at + CardGrowStep);
    }
}

// Card i is read from child i + 1, past the template. The loop ends at the shorter of the two
// counts: with five worlds and four children, worlds 0 to 2 are refreshed. The worlds must come in
// the order used when the cards were built.
void LobbyWorldMap::RefreshWorldCards(engine::Transform* strip, const std::vector<const WorldVO*>& worlds,
                                      const SaveObject& save) {
    for (std::size_t i = 0; strip && i < worlds.size() && static_cast<int>(i) + 1 < strip->childCount(); ++i) {
        const WorldVO& world = *worlds[i];
        const std::int32_t missions = Missions(world.ID);
        WorldCard::Refresh(*strip->GetChild(static_cast<int>(i) + 1), world, static_cast<int>(i),
                           WorldStanding::Progress(world.ID, missions, save), missions,
                           WorldStanding::Locked(world.ID, save));
    }
}

// The icon row is the third child of "Map", and its first child is the icon template. The row is
// hidden for a world that unlocks no unit. Icons are appended without clearing old ones, so this
// belongs to the building of a card and not to its refresh.
void LobbyWorldMap::BuildCardUnlockGroup(engine::Transform& card, const std::vector<std::int32_t>& unitIds) {
    engine::Transform* map = card.Find("Map");
    engine::Transform* group = map && map->childCount() > 2 ? map->GetChild(2) : nullptr;
    if (!group) return;
    Shown(group, !unitIds.empty());
    engine::Transform* iconTemplate = group->childCount() > 0 ? group->GetChild(0) : nullptr;
    if (!iconTemplate) return;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    int k = 0;
    for (std::int32_t unitId : unitIds) {
        engine::GameObject* icon = GameObjectExtension::Clone(&iconTemplate->gameObject(), true);
        if (!icon) continue;
        icon->SetActive(true);
        // k advances just for icons that were really made, so a failed clone leaves no gap in the
        // row.
        LineUp(*icon, *iconTemplate, k++);
        if (auto* image = icon->GetComponent<engine::Image>())
            image->SetSprite(SpriteDictionary::GetUISprite(UIGuide::GetUnitName(units.GetUnitVOByID(unitId))));
        UIBaseTrigger::Get(icon)->onClick.Set([this, unitId](engine::GameObject*) { OnUnitIconClick(unitId); });
    }
}

// ---- Entry refresh ----

void LobbyWorldMap::RefreshWorldInfo() {
    engine::Transform* strip = page_.wcontentT.get();
    if (!strip) return;
    const std::vector<const WorldVO*> worlds = Singleton<WorldVODictionary>::Dock().GetAllWorldInfo();
    RefreshWorldCards(strip, worlds, Model::NormalSave());
    for (std::size_t i = 0; i < worlds.size() && static_cast<int>(i) + 1 < strip->childCount(); ++i) {
        engine::Transform* map = strip->GetChild(static_cast<int>(i) + 1)->Find("Map");
        if (map && map->childCount() > 2) Shown(map->GetChild(2), WorldLocked(worlds[i]->ID));
    }
    RebuildUnlockPanel();
}

void LobbyWorldMap::RebuildUnlockPanel() {
    engine::Transform* panel = page_.unLockItemsT.get();
    if (!panel) return;
    // Children 0 and 1 belong to the template, where child 1 is the item to clone; everything from
    // 2 on is a copy from the last rebuild. Going from the end keeps the indexes still to be
    // visited valid while children are removed. With five children, 4, 3 and 2 go.
    for (int i = panel->childCount() - 1; i >= 2; --i) GameObjectExtension::Destroy(&panel->GetChild(i)->gameObject());
    engine::Transform* itemTemplate = panel->childCount() > 1 ? panel->GetChild(1) : nullptr;
    if (!itemTemplate) return;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    int k = 0;
    for (std::int32_t unitId : NextWorldUnlocks()) {
        engine::GameObject* item = GameObjectExtension::Clone(&itemTemplate->gameObject(), true);
        if (!item) continue;
        item->SetActive(true);
        LineUp(*item, *itemTemplate, k++);
        const UnitVO unit = units.GetUnitVOByID(unitId);
        engine::Transform& t = item->transform();
        // The item's layout is addressed by position: the face is the first child of its first
        // child, the name its third child. A template change that reorders these children has to
        // be matched here.
        engine::Transform* frame = t.childCount() > 0 ? t.GetChild(0) : nullptr;
        if (engine::Transform* face = frame && frame->childCount() > 0 ? frame->GetChild(0) : nullptr) {
            if (auto* image = face->gameObject().GetComponent<engine::Image>())
                image->SetSprite(SpriteDictionary::GetUISprite(UIGuide::GetUnitName(unit)));
            UIBaseTrigger::Get(&face->gameObject())->onClick.Set([this, unitId](engine::GameObject*) {
                OnUnitIconClick(unitId);
            });
        }
        if (engine::Transform* name = t.childCount() > 2 ? t.GetChild(2) : nullptr)
            if (auto* label = name->gameObject().GetComponent<engine::Text>()) label->SetText(Language(unit.Name));
    }
}

// With MaxMap at 3 this lists the units tied to world 4. It depends on the save alone, not on the
// world being shown.
std::vector<std::int32_t> LobbyWorldMap::NextWorldUnlocks() const {
    return Singleton<LevelUpVODictionary>::Dock().GetUnlockInWorldUnit(Model::NormalSave().MaxMap + 1);
}

// Three things must hold: the shown world is the furthest one reached, a later world exists, and
// that next world unlocks something. With MaxMap at 3 the panel shows at world 3, but not at world
// 2, nor at world 3 if that is the last one.
bool LobbyWorldMap::UnlockPanelDue() const {
    const WorldVO* last = Singleton<WorldVODictionary>::Dock().GetLastWorld();
    const SaveObject& save = Model::NormalSave();
    return page_.normalWorldId == save.MaxMap && last && page_.normalWorldId < last->ID && !NextWorldUnlocks().empty();
}

// ---- The shown world ----

void LobbyWorldMap::ShowMapContainerNumbers(std::int32_t worldId) {
    engine::Transform* map = page_.mapContainerT.get();
    SetLabel(map, "Name/Num", std::to_string(worldId));
    SetLabel(map, "Name/Detail/Text", WorldStanding::Fraction(WorldProgress(worldId), Missions(worldId)));
}

// Uses the save's MapID, the world of the stored run, and not normalWorldId, which follows the
// strip as the player browses.
void LobbyWorldMap::ShowMapContainerWorld() {
    const std::int32_t worldId = Model::NormalSave().MapID;
    ShowMapContainerNumbers(worldId);
    if (engine::Transform* face = page_.frontFaceTF.get()) {
        const WorldVO& world = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(worldId);
        if (auto* image = face->gameObject().GetComponent<engine::Image>())
            image->SetSprite(SpriteDictionary::GetUISprite(WorldCard::SpriteName(world)));
        Shown(face, false);
    }
}

// Turns a strip index into the shown world and updates everything that depends on it except the
// strip's own position; SetWorldScrollViewValue moves that. Indexes count from 0 and world ids
// from 1, so the code relies on the worlds being numbered without gaps. Indexes out of range are
// pulled to the nearest end.
void LobbyWorldMap::SetWorldIdx(int idx) {
    if (!page_.worldPosition.empty()) idx = std::clamp(idx, 0, static_cast<int>(page_.worldPosition.size()) - 1);
    page_.normalWorldId = idx + 1;
    const std::int32_t missions = Missions(page_.normalWorldId);
    const std::int32_t progress = WorldProgress(page_.normalWorldId);
    ShowMapContainerNumbers(page_.normalWorldId);
    engine::Transform* map = page_.mapContainerT.get();
    engine::Transform* slider = map ? map->Find("Name/Slider") : nullptr;
    // A locked world has its whole bar hidden, so fill, head and dividers are computed for open
    // worlds alone.
    if (WorldLocked(page_.normalWorldId)) {
        Shown(slider, false);
    } else if (slider) {
        ProgressSplitLines::HideAll(page_.worldSplitLines);
        Shown(slider, true);
        // The guard avoids a division by zero for a world without missions. With 5 of 20 missions
        // cleared the share is 0.25: the bar is a quarter full and its head stands at 0.25 * 252 =
        // 63.
        const float share = missions > 0 ? static_cast<float>(progress) / static_cast<float>(missions) : 0.f;
        if (engine::Transform* face = slider->Find("slider/face"))
            if (auto* image = face->gameObject().GetComponent<engine::Image>()) image->SetFillAmount(share);
        if (engine::RectTransform* head = Rect(slider->Find("slider/tou")))
            head->SetAnchoredPosition({share * BarHeadTravel, 0.f});
        engine::RectTransform* background = Rect(slider->Find("Background"));
        // The number of rewards is the number of equal parts of the bar, so four rewards give
        // three dividers.
        const int rewards =
            static_cast<int>(Singleton<StageReachRewardVODictionary>::Dock().GetReachVOs(page_.normalWorldId).size());
        ProgressSplitLines::Show(page_.worldSplitLines,
                                 page_.worldMapSplitLineTF ? &page_.worldMapSplitLineTF->gameObject() : nullptr,
                                 rewards, background ? background->rect().width : 0.f);
    }
    for (const auto& [worldId, effect] : page_.MapEffectContents)
        WorldCardMark::SetShown(effect.get(), worldId == page_.normalWorldId);
    Shown(page_.unLockItemsT.get(), UnlockPanelDue());
}

// Moves the strip without changing the shown world. Callers that want both call SetWorldIdx as
// well, as OnWorldEndDrag does.
void LobbyWorldMap::SetWorldScrollViewValue(int idx, bool immediate) {
    if (page_.worldPosition.empty()) return;
    idx = std::clamp(idx, 0, static_cast<int>(page_.worldPosition.size()) - 1);
    MoveStrip(page_.wcontentT.get(), static_cast<float>(page_.worldPosition[idx]), immediate, page_.worldMoveTween);
}

// `slide` must be a field that lives as long as the page: the completion callback keeps its
// address and clears it later. A reference to a local variable would be dangling by then.
void LobbyWorldMap::MoveStrip(engine::Transform* stripT, float x, bool immediate, engine::TweenPtr& slide) {
    engine::RectTransform* strip = Rect(stripT);
    if (!strip) return;
    if (immediate) {
        strip->SetAnchoredPosition({x, 0.f});
        return;
    }
    // A slide still running would go on writing the same x and pull against the new one, so it is
    // stopped before its handle is replaced.
    if (slide) slide->Kill();
    slide = engine::Tweens::AnchorPosX(*strip, x, page_.slideTime);
    // The life token is tested before the holder is touched, because the tween may complete after
    // the page, and the field with it, has gone.
    std::weak_ptr<int> alive = page_.life_;
    engine::TweenPtr* holder = &slide;
    slide->OnComplete([holder, alive] {
        if (!alive.expired()) *holder = nullptr;
    });
}

// ---- Drags of the card strip ----

int LobbyWorldMap::NearestWorldCard() const {
    engine::RectTransform* strip = Rect(page_.wcontentT.get());
    // A missing strip counts as x = 0. A negative result means there is no card to choose, and the
    // three callers pass it on or stop there.
    return UILobby::NearestIndex(page_.worldPosition, strip ? strip->anchoredPosition().x : 0.f);
}

// Remembers the card the drag began on, as an index, so that OnWorldEndDrag can weigh it against
// the card where the drag ends. A slide still running is stopped, or it would work against the
// finger.
void LobbyWorldMap::OnWorldBeginDrag() {
    page_.moveNormalWorldOriginalIndex = page_.normalWorldId - 1;
    if (page_.worldMoveTween) {
        page_.worldMoveTween->Kill();
        page_.worldMoveTween = nullptr;
    }
}

// Numbers, bar and marks follow the card nearest the centre while the finger is still down. The
// strip is left alone here, since the scroll view is moving it.
void LobbyWorldMap::OnWorldDrag() {
    const int nearest = NearestWorldCard();
    if (nearest >= 0) SetWorldIdx(nearest);
}

void LobbyWorldMap::OnWorldEndDrag(engine::Vector2 vector) {
    // The nearest card, the starting card, the card count and the drag vector together decide the
    // target. The world is switched at once and the strip then slides to it; a negative result
    // leaves both as they are.
    const int index = WorldStrip::DragEnd(NearestWorldCard(), page_.moveNormalWorldOriginalIndex,
                                          static_cast<int>(page_.worldPosition.size()), vector);
    if (index < 0) return;
    SetWorldIdx(index);
    SetWorldScrollViewValue(index, false);
}

void LobbyWorldMap::OnWorldValueChanged() {
    const int nearest = NearestWorldCard();
    if (nearest < 0) return;
    const SaveObject& save = Model::NormalSave();
    // An index below MaxMap means a world id up to MaxMap: with MaxMap at 3, indexes 0 to 2 pass.
    // At index 3, world 4, the three buttons and the unlock panel are hidden.
    const bool unlockedAtCentre = nearest < save.MaxMap;
    // Restart and Continue belong to the world of the stored run, and just while NeedStrength is
    // not set; other open worlds offer Start. This reads normalWorldId, which may already name the
    // target while the strip is still sliding past other cards.
    const bool runHere = page_.normalWorldId == save.MapID && save.NeedStrength <= 0;
    Shown(page_.frontStartButtonTF.get(), unlockedAtCentre && !runHere);
    Shown(page_.frontRestartTF.get(), unlockedAtCentre && runHere);
    Shown(page_.frontContinueTF.get(), unlockedAtCentre && runHere);
    Shown(page_.unLockItemsT.get(), unlockedAtCentre && UnlockPanelDue());
}

// ---- Start, Restart, Continue ----

void LobbyWorldMap::SetStrengthStatus() {
    // Start and the pair Restart and Continue exclude each other here, by NeedStrength alone. The
    // world at the centre plays no part until OnWorldValueChanged next runs.
    const bool fresh = Model::NormalSave().NeedStrength > 0;
    Shown(page_.frontStartButtonTF.get(), fresh);
    Shown(page_.frontRestartTF.get(), !fresh);
    Shown(page_.frontContinueTF.get(), !fresh);
    Shown(page_.Content("Challenge/RestartChallenge_Container_UILobby"), false);
    Shown(page_.Content("Challenge/ContinueChallenge_Container_UILobby"), false);
}

// The action waits for the menu bar slide to rewind, as that slide is the one carrying the
// callback. Without such a slide the action runs at once, so a leave never waits for a callback
// that cannot come.
void LobbyWorldMap::LeaveLobby(Action action, bool speedUp) {
    // A fresh start leaves a little faster; a plain continue keeps the speeds as they are.
    if (speedUp) {
        // The raised speed stays on the tweens until RestoreLeaveSpeed resets it, which
        // NormalDeployAction does as its first step.
        if (page_.enterLobbyTween) page_.enterLobbyTween->SetTimeScale(LeaveTimeScale);
        if (page_.menuPanelTTween) page_.menuPanelTTween->SetTimeScale(LeaveTimeScale);
    }
    for (const auto& sequence :
         {page_.enterLobbyTween, page_.enterWorldSelectionWorldTween, page_.enterChallengeWorldSelectionWorldTween})
        if (sequence) sequence->PlayBackwards();
    if (page_.menuPanelTTween) {
        // The callback is set before the slide starts backwards, so the rewind cannot be missed,
        // and it does nothing if the page has gone in the meantime.
        std::weak_ptr<int> alive = page_.life_;
        page_.menuPanelTTween->OnRewind([alive, action = std::move(action)] {
            if (!alive.expired() && action) action();
        });
        page_.menuPanelTTween->PlayBackwards();
    } else if (action) {
        action();
    }
    Services::Get<IWealthBar>().CloseWealthBar();
}

void LobbyWorldMap::OnStartClick() {
    if (EnoughStamina())
        LeaveLobby(page_.normalDeployAction, true);
    else
        LobbyRunStart::OpenStaminaShortcut();
}

void LobbyWorldMap::OnRestartClick() {
    UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>();
    if (!popup) return;
    std::weak_ptr<int> alive = page_.life_;
    popup->SetDoubleOptionBox_B(Language(RestartMessage), nullptr, "", Language(RestartCancel),
                                Language(RestartConfirm), {}, [this, alive] {
                                    if (alive.expired()) return;
                                    // Stamina is tested at the confirmation and not when the popup
                                    // opens, so the decision rests on the amount held at that
                                    // moment.
                                    if (!EnoughStamina()) {
                                        LobbyRunStart::OpenStaminaShortcut();
                                        return;
                                    }
                                    MarkForRestart();
                                });
}

void LobbyWorldMap::OnContinueClick() {
    SaveObject& save = Model::NormalSave();
    // A stored run is resumed just when it was stamped with the running app version. Otherwise the
    // player gets a notice with a single option, which leads to a fresh start through
    // MarkForRestart.
    if (Model::AppVersionID() == save.AppVersion) {
        LeaveLobby(page_.normalContinueAction, false);
        return;
    }
    UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>();
    if (!popup) return;
    std::weak_ptr<int> alive = page_.life_;
    popup->SetSingleOptionBox_B(Language(UpdatedMessage), nullptr, "", Language(UpdatedConfirm), [this, alive] {
        if (!alive.expired()) MarkForRestart();
    });
}

void LobbyWorldMap::RestoreLeaveSpeed() {
    if (page_.enterLobbyTween) page_.enterLobbyTween->SetTimeScale(1.f);
    if (page_.menuPanelTTween) page_.menuPanelTTween->SetTimeScale(1.f);
}

void LobbyWorldMap::MarkForRestart() {
    SaveObject& save = Model::NormalSave();
    // Setting NeedStrength to 1 makes NormalDeployAction end the old run even when the shown world
    // is the stored one. Without it, the ids would match and the old run would be left in place.
    save.NeedStrength = 1;
    save.AppVersion = Model::AppVersionID();
    save.Save();
    LeaveLobby(page_.normalDeployAction, true);
}

void LobbyWorldMap::NormalDeployAction() {
    RestoreLeaveSpeed();
    SaveObject& save = Model::NormalSave();
    // Entered when another world was chosen or a restart was marked. If world 3 is shown, MapID is
    // 2 and four gates are cleared, the settlement comes first; with no gate cleared, MapID
    // becomes 3 and the deploy step opens directly. With the same world and no mark, the old run
    // is not ended.
    if (page_.normalWorldId != save.MapID || save.NeedStrength == 1) {
        // A run that cleared gates is settled first: the settlement page pays them
        // out and, when it closes, the lobby stays with the chosen world's run ended.
        if (save.MapFinishNodeCount >= 1) {
            std::weak_ptr<int> alive = page_.life_;
            // Shared by the page's close handler and the fallback without a page, so the old run
            // is ended the same way in both. The buttons are refreshed after EndCurBattle, since
            // they read the save.
            auto settled = [this, alive] {
                if (alive.expired()) return;
                Model::NormalSave().MapID = page_.normalWorldId;
                Model::EndCurBattle(BattleType::NormalBattle);
                SetStrengthStatus();
                page_.RefreshLevelBoxBtn();
            };
            UISettlement* settlement = WQUIPage::ShowPage<UISettlement>(PageData(BattleType::NormalBattle));
            // The lobby has already slid out by now, so if the settlement page cannot be shown it
            // must be brought back here; otherwise the player would face an empty screen.
            if (!settlement) {
                settled();
                ReEntry();
                return;
            }
            settlement->OnClose([settled](WQUIPage&) { settled(); });
            settlement->ShowPassCustoms(false, [this, alive] {
                if (!alive.expired()) ReEntry();
            });
            return;
        }
        save.MapID = page_.normalWorldId;
        Model::EndCurBattle(BattleType::NormalBattle);
        SetStrengthStatus();
    }
    save.AppVersion = Model::AppVersionID();
    OpenDeployStep(BattleType::NormalBattle);
}

void LobbyWorldMap::OpenDeployStep(BattleType type) {
    WQUIPage::ClosePage(&page_);
    // Drops the callback LeaveLobby set, so that a later rewind of the same slide does not run
    // this leave's action a second time.
    if (page_.menuPanelTTween) page_.menuPanelTTween->OnRewind({});
    if (LobbyRunStart::OpenDeploy(type)) return;
    // Nothing took the run over: the lobby comes back.
    WQUIPage::ShowPage<UILobby>();
    ShowWealthBar();
}

void LobbyWorldMap::NormalContinueAction() { ContinueRun(BattleType::NormalBattle); }

void LobbyWorldMap::ContinueRun(BattleType type) {
    // The stored run is taken up in the model before the jump to the battle. The rewind callback
    // is then cleared for the same reason as in OpenDeployStep.
    Model::ContinuePlayBattleWorld(type);
    LobbyRunStart::JumpToBattle();
    if (page_.menuPanelTTween) page_.menuPanelTTween->OnRewind({});
}

// The counterpart of LeaveLobby: it plays the same three sequences and the menu bar slide forward.
// A sequence added to one of the two methods has to be added to the other, or it stays rewound
// after a return.
void LobbyWorldMap::ReEntry() {
    for (const auto& sequence :
         {page_.enterLobbyTween, page_.enterWorldSelectionWorldTween, page_.enterChallengeWorldSelectionWorldTween})
        if (sequence) sequence->PlayForward();
    if (page_.menuPanelTTween) page_.menuPanelTTween->PlayForward();
    ShowWealthBar();
}

void LobbyWorldMap::ShowWealthBar() {
    Services::Get<IWealthBar>().ShowWealthBar({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, engine::TextAnchor::MiddleCenter, {});
}

// ---- Unit icons and world info ----

void LobbyWorldMap::OnUnitIconClick(std::int32_t unitId) {
    // A unit of the record to show, handed back by whichever way the sheet closes.
    AUnit* unit = UnitFactory::BuildUnit(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId));
    if (!unit) return;
    // Holds just the unit and neither the lobby nor its life token, so the unit is still given
    // back if the sheet closes after the lobby has gone.
    auto giveBack = [unit] { UnitFactory::Recycle(unit); };
    Services::Get<IUnitSheets>().OnShowUnitProperty(unit, {}, false, giveBack, giveBack);
}

void LobbyWorldMap::OnWorldInfoClick(std::int32_t worldId) {
    if (UIMapStateInfo* popup = WQUIPage::ShowPage<UIMapStateInfo>()) popup->ShowWorldInfo(worldId);
}

} // namespace KV
