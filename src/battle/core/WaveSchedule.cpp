/*
 * Turns the stage of a run into timed monster spawns. InitLevelSchedule picks a monster group,
 * either by a fresh draw that it writes to the save or by replaying the saved one, and
 * LevelSchedule sorts the chosen entries into sub-schedules queued in plans_.
 * StartNextBatchEnemyWarriors takes sub-schedules off that queue and sets one timer per spawn. The
 * same choice feeds the planned counts per birth point, the signs, the previews and the strength
 * lookup. curPlanGroupVO_ marks a plan as chosen: until Reset clears it, InitLevelSchedule returns
 * at once.
 */
#include "battle/core/WaveSchedule.h"

#include <algorithm>

#include "battle/core/BattleGrid.h"
#include "battle/core/BornPointsText.h"
#include "battle/core/MonsterChoice.h"
#include "battle/map/MapData.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GOPool.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/monster/MonsterAttributeConfig.h"
#include "data/tables/monster/MonsterAttributeVO.h"
#include "data/tables/monster/MonsterAttributeVODictionary.h"
#include "data/tables/monster/MonsterGroupVO.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

constexpr const char* SignTemplate = "AssignMonsterBornPoint";

} // namespace

// The manager and the grid are held by reference, so both must outlive this schedule.
WaveSchedule::WaveSchedule(IBattleManager& manager, BattleGrid& grid, SaveAccess save)
    : manager_(manager), grid_(grid), save_(std::move(save)) {}

WaveSchedule::~WaveSchedule() {
    // The timers call back into this schedule.
    CancelSpawns();
}

WaveSchedule::Stage WaveSchedule::CurrentStage() const {
    Stage stage;
    const SaveObject& save = save_.object();
    stage.mapId = save.MapID;
    stage.level = save.Level;
    // Without a battle model or a node tree, layer and groupLevel stay 0; with a tree but no
    // current node, only layer does.
    IBattleModel* battle = Model::Battle();
    if (NodeTree* tree = battle ? battle->Tree() : nullptr) {
        if (const Node* node = tree->GetCurNode()) stage.layer = node->layer;
        stage.groupLevel = tree->GetBattleMonsterGroupLevel();
    }
    const MapData& map = Singleton<MapData>::Dock();
    stage.mapGroup = map.Choice().CurMapMonsterGroup;
    stage.firstLoad = map.Choice().CurMapIsFirstLoad;
    return stage;
}

void WaveSchedule::InitLevelSchedule() { InitLevelSchedule(CurrentStage()); }

void WaveSchedule::InitLevelSchedule(const Stage& stage) {
    if (curPlanGroupVO_) return;
    // Strength data is set before the group is looked up, so GetUnitResetVO can use it even when
    // no group is found. The index map is still empty then, which sends every point to set 0.
    curStageVOLevelConfig_ =
        Singleton<MonsterAttributeVODictionary>::Dock().GetMonsterAttributeByWidPidSid(stage.mapId, stage.level,
                                                                                        stage.layer);
    pointLevelIndexDic_.emplace();
    CurMapPlanGroupLevel_ = stage.groupLevel;
    CurMapPlanGroupID_ = stage.mapGroup;

    const auto& groups = Singleton<MonsterGroupVODictionary>::Dock();
    SaveObject& save = save_.object();
    const MonsterGroupVO* group = nullptr;
    MonsterChoice::Result choice;
    // A fresh map draws from the fight's random stream and stores the group id and the selection
    // text. Otherwise both come from the save and nothing is drawn, so the same monsters return.
    // The two save fields belong together: the text selects among the candidate lists of that one
    // group.
    if (stage.firstLoad) {
        std::int32_t chosen = -1;
        group = groups.GetMonsterGroupByGroupID(CurMapPlanGroupID_, CurMapPlanGroupLevel_, chosen,
                                                curPlanGroupSelectIndex_, &manager_.Body().Random());
        curPlanGroupSelectIndex_ = chosen;
        if (group) {
            save.MonsterGroupID = group->ID;
            choice = MonsterChoice::Draw(manager_.Body().Random(), MonsterChoice::CandidateLists(*group),
                                         {group->Num, group->Num2, group->Num3});
            save.MonsterSelectedIndex = choice.text;
        }
    } else {
        group = groups.GetMonsterGroupByID(save.MonsterGroupID);
        if (group) choice = MonsterChoice::Replay(MonsterChoice::CandidateLists(*group), save.MonsterSelectedIndex);
    }
    if (!group) {
        engine::log::Error("No monster data for the current stage");
        return;
    }
    // Must be set before LevelSchedule() runs: finding no group, that method calls
    // InitLevelSchedule() instead of building the queue. On the error path above it stays null, so
    // a later call tries the choice again.
    curPlanGroupVO_ = group;
    curPlanMonsterObjs_ = std::move(choice.entries);
    *pointLevelIndexDic_ = std::move(choice.pointLevels);

    LevelSchedule();
    // Counted from plans_ and not from the chosen entries, so a group left out of the queue cannot
    // keep a sign standing for monsters that will not come. An entry for point 2 with three wait
    // times adds 3 to point 2.
    monsterPointsPlans_.clear();
    for (const LevelSubSchedule& plan : plans_)
        for (const MonsterObj& entry : plan.monsters)
            monsterPointsPlans_[entry.Point] += static_cast<std::int32_t>(entry.WaitTime.size());
    if (!BirthPoints_) CalcMonsterBirthPoints();
}

void WaveSchedule::LevelSchedule() {
    if (!curPlanGroupVO_) {
        engine::log::Warning("No Init MonsterGrouop");
        InitLevelSchedule();
        return;
    }
    std::map<std::int32_t, LevelSubSchedule> byGroup;
    for (const MonsterObj& entry : curPlanMonsterObjs_) {
        auto [it, fresh] = byGroup.try_emplace(entry.Group);
        if (fresh && entry.Group == -1) it->second.loop = 1;
        // Only the four fields set here reach the timers; a further field that a spawn is to read
        // must be copied here too.
        MonsterObj copy;
        copy.UnitID = entry.UnitID;
        copy.Group = entry.Group;
        copy.WaitTime = entry.WaitTime;
        copy.Point = entry.Point;
        it->second.monsters.push_back(std::move(copy));
    }
    plans_.clear();
    if (rules_.groupsInSequence) {
        // The numbers 0 up to the count of sub-schedules, then the group -1.
        const auto last = static_cast<std::int32_t>(byGroup.size());
        // The size counts group -1 as well. Groups -1, 1 and 2 give last = 3, so 0 to 3 are tried
        // and 1 and 2 are found. Groups 1 and 5 give last = 2, so 5 is not reached and gets the
        // warning below.
        for (std::int32_t group = 0; group <= last; ++group)
            if (auto it = byGroup.find(group); it != byGroup.end()) plans_.push_back(it->second);
    } else {
        // Every group number present, in ascending order whatever the gaps (the data
        // numbers its groups from 1).
        for (auto& [group, plan] : byGroup)
            if (group >= 0) plans_.push_back(plan);
    }
    if (auto it = byGroup.find(-1); it != byGroup.end()) plans_.push_back(it->second);
    const auto queued = [this](std::int32_t group) {
        return std::any_of(plans_.begin(), plans_.end(), [group](const LevelSubSchedule& plan) {
            return !plan.monsters.empty() && plan.monsters.front().Group == group;
        });
    };
    // Needed under both rules: a number below -1 is queued by neither branch and is reported here
    // too.
    for (auto& [group, plan] : byGroup)
        if (!queued(group))
            engine::log::Warning(
                "WaveSchedule: group number {} of unit {} is out of sequence; its entries are not queued", group,
                plan.monsters.front().UnitID);
}

void WaveSchedule::StartNextBatchEnemyWarriors() {
    // In a battle that starts every sub-schedule at once, the wait times of the later
    // groups count from the same start, so the groups follow one another.
    for (bool first = true; !plans_.empty() && (first || rules_.startEverySubSchedule); first = false) {
        // Each pass overwrites curSchedule_, so the timers capture their entry by value; a
        // reference would point into a sub-schedule that is already replaced.
        curSchedule_ = std::move(plans_.front());
        plans_.pop_front();
        for (const MonsterObj& entry : curSchedule_.monsters) {
            for (float wait : entry.WaitTime) {
                // 0 to 0.88 s, both ends included.
                const float jitter = static_cast<float>(manager_.Body().Random().RandomNumber(0, 881)) / 1000.f;
                // Taken when the timer is set, not when it fires. Priorities therefore follow the
                // queue order, even where the jitter makes a later entry spawn before an earlier
                // one.
                const std::int32_t priority = groupNum_;
                qo_Timer::Handle handle;
                qo_Timer::In(
                    wait + jitter,
                    [this, entry, priority] {
                        --spawnsLeft_;
                        spawnedGroups_.insert(entry.Group);
                        manager_.BuildEnemyWarrior(entry, static_cast<std::int32_t>(Combater::Enemy), priority);
                        // The count dropped before the build, so HasPendingSpawn() can already be
                        // false while the last monster is being built. Zero means that no timer is
                        // pending, not that plans_ is empty: when a start takes only one
                        // sub-schedule, this point is reached once per batch.
                        if (spawnsLeft_ == 0) {
                            engine::log::Info("WaveSchedule: the wave's last monster came ({} spawns)", groupNum_);
                            if (onLastSpawn_) onLastSpawn_();
                        }
                    },
                    &handle);
                BatchEnemyHandles_.push_back(handle);
                ++groupNum_;
                ++spawnsLeft_;
            }
        }
    }
}

void WaveSchedule::CancelSpawns() {
    for (qo_Timer::Handle& handle : BatchEnemyHandles_)
        if (handle.Active()) handle.Cancel();
    BatchEnemyHandles_.clear();
    // A cancelled timer does not run the callback that counts down, so without this line
    // HasPendingSpawn() would stay true. onLastSpawn_ is not called for cancelled spawns.
    spawnsLeft_ = 0;
}

bool WaveSchedule::HasPendingSpawn() const { return spawnsLeft_ > 0; }

void WaveSchedule::Reset() {
    CancelSpawns();
    // This is what lets InitLevelSchedule() choose again. rules_ and onLastSpawn_ are not touched
    // and carry over to the next plan.
    curPlanGroupVO_ = nullptr;
    spawnedGroups_.clear();
    curStageVOLevelConfig_ = nullptr;
    pointLevelIndexDic_.reset();
    curPlanMonsterObjs_.clear();
    CurMapPlanGroupLevel_ = -1;
    CurMapPlanGroupID_ = -1;
    curPlanGroupSelectIndex_ = -1;
    BirthLocations_.reset();
    BirthPoints_.reset();
    DropSigns();
}

void WaveSchedule::CountSpawn(std::int32_t point) {
    auto it = monsterPointsPlans_.find(point);
    if (it == monsterPointsPlans_.end()) return;
    // A planned count of 3 takes three calls to reach 0. It is held there because
    // RefreshMonsterPointSign() skips a point only at exactly 0 and would show a sign again for
    // -1.
    if (--it->second <= 0) {
        it->second = 0;
        RefreshMonsterPointSign();
    }
}

// --- stage strength ---

std::int32_t WaveSchedule::PointIndex(std::int32_t point) const {
    if (!pointLevelIndexDic_) return 0;
    auto it = pointLevelIndexDic_->find(point);
    return it == pointLevelIndexDic_->end() ? 0 : it->second;
}

const MonsterAttributeVO* WaveSchedule::StrengthSet(std::int32_t index) const {
    if (!curStageVOLevelConfig_) return nullptr;
    const std::vector<std::int32_t>& ids = curStageVOLevelConfig_->MonsterAttributeIds;
    // Has to come before the clamp: with no ids, last would be -1, and std::clamp requires the
    // upper bound not to lie below the lower one.
    if (ids.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(ids.size()) - 1;
    // An index out of range takes the nearest set: with three ids, 5 gives the third and -1 the
    // first.
    index = std::clamp(index, 0, last);
    return Singleton<MonsterAttributeVODictionary>::Dock().GetMonsterAttributeVOByMonsterAttributeID(
        ids[static_cast<std::size_t>(index)]);
}

UnitVO WaveSchedule::GetUnitResetVO(std::int32_t unitId, std::int32_t point) const {
    // Works on a clone, so the stage strength does not change the unit table's record that other
    // lookups share.
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).Clone();
    ResetAttribute(vo, PointIndex(point));
    return vo;
}

void WaveSchedule::ResetAttribute(UnitVO& vo, std::int32_t index) const {
    const MonsterAttributeVO* set = StrengthSet(index);
    if (!set) return;
    for (const MonsterAttributeObj& strength : set->MonsterAttribute) {
        // The first record of the unit decides. With no set or no record for it, HP and ATK stay
        // as they came in.
        if (strength.UnitID != vo.ID) continue;
        vo.HP = strength.Hp;
        vo.ATK = strength.Attack;
        return;
    }
}

const MonsterAttributeVO* WaveSchedule::GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const {
    return StrengthSet(PointIndex(point));
}

// --- birth points ---

void WaveSchedule::CalcMonsterBirthPoints() {
    grid_.upUnControlArea = 0;
    // Filled even without locations: an empty map counts as computed, so callers that test
    // BirthPoints_ do not come here again. After the locations change, this method must be called
    // directly to renew the positions.
    BirthPoints_.emplace();
    if (!BirthLocations_) return;
    for (std::size_t i = 0; i < BirthLocations_->size(); ++i) {
        // The place in the list is the point number, starting at 0, so the order of
        // BirthLocations_ decides which entries spawn where.
        const glm::ivec2 at = (*BirthLocations_)[i];
        (*BirthPoints_)[static_cast<std::int32_t>(i)] = grid_.LocationPositionGridCenter(at.x, at.y, 3);
    }
}

void WaveSchedule::RefreshMonsterPointSign() {
    std::deque<engine::GameObject*> next;
    if (BirthPoints_) {
        for (const auto& [point, position] : *BirthPoints_) {
            auto planned = monsterPointsPlans_.find(point);
            if (planned == monsterPointsPlans_.end() || planned->second == 0) continue;
            engine::GameObject* sign = nullptr;
            // Signs already standing are moved to the points that still need one; a new sign is
            // made only when these run out.
            if (!BirthPointsSigns_.empty()) {
                sign = BirthPointsSigns_.front();
                BirthPointsSigns_.pop_front();
            } else if (Source::Battle::AssignPrefabs) {
                auto it = Source::Battle::AssignPrefabs->find(SignTemplate);
                if (it != Source::Battle::AssignPrefabs->end()) sign = GOPool::Create(it->second.get());
            }
            if (!sign) continue;
            sign->transform().SetPosition(position);
            next.push_back(sign);
        }
    }
    // What is left in the old queue is surplus and goes back to the pool. The new queue must be
    // assigned afterwards, or DropSigns() would recycle the signs just placed.
    DropSigns();
    BirthPointsSigns_ = std::move(next);
}

void WaveSchedule::DropSigns() {
    for (engine::GameObject* sign : BirthPointsSigns_) GOPool::Recycle(sign);
    BirthPointsSigns_.clear();
}

std::vector<glm::ivec2> WaveSchedule::ReadBornPoints(const std::string& text) { return BornPointsText::Read(text); }

std::string WaveSchedule::WriteBornPoints(const std::vector<glm::ivec2>& locations) {
    return BornPointsText::Write(locations);
}

void WaveSchedule::SaveBornPointAndMonsterGroup() {
    SaveObject& save = save_.object();
    save.BornMonsterGroupID = CurMapPlanGroupID_;
    save.BornMonsterGroupSelectIndex = curPlanGroupSelectIndex_;
    save.BornPoints = BirthLocations_ ? WriteBornPoints(*BirthLocations_) : std::string();
}

void WaveSchedule::RecoveryBornPointAndMonsterGroup() {
    const SaveObject& save = save_.object();
    // Restores the ids and the locations but not BirthPoints_: positions computed earlier stay
    // until CalcMonsterBirthPoints() runs or Reset() clears them.
    CurMapPlanGroupID_ = save.BornMonsterGroupID;
    curPlanGroupSelectIndex_ = save.BornMonsterGroupSelectIndex;
    std::vector<glm::ivec2> locations = ReadBornPoints(save.BornPoints);
    if (locations.empty())
        BirthLocations_.reset();
    else
        BirthLocations_ = std::move(locations);
}

// --- monster preview ---

void WaveSchedule::ShowMonsterPreview() {
    if (!curPlanGroupVO_) return;
    if (!BirthPoints_) CalcMonsterBirthPoints();
    monsterPreviewGOs_.emplace();
    for (const auto& [point, position] : *BirthPoints_) (*monsterPreviewGOs_)[point] = nullptr;
    for (const MonsterObj& entry : curPlanMonsterObjs_) {
        auto slot = monsterPreviewGOs_->find(entry.Point);
        // One monster per point: the first entry that yields a unit takes the slot. If building
        // fails, the slot stays null and the next entry of that point gets its turn. Entries for a
        // point without a position are skipped, which also keeps the at() below from throwing.
        if (slot == monsterPreviewGOs_->end() || slot->second) continue;
        UnitVO vo = GetUnitResetVO(entry.UnitID, entry.Point);
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Enemy);
        AUnit* monster = UnitFactory::BuildUnit(manager_.Body(), vo);
        if (!monster) continue;
        monster->SetAutoBornID(entry.Point);
        monster->SetActorPosition(BirthPoints_->at(entry.Point));
        if (rules_.flashPreviews) monster->SetFlush(true);
        slot->second = monster;
    }
    RefreshMonsterPointSign();
}

void WaveSchedule::ClearMonsterPlanPreview() {
    if (!monsterPreviewGOs_) return;
    for (auto& [point, monster] : *monsterPreviewGOs_) UnitFactory::Recycle(dynamic_cast<AUnit*>(monster));
    monsterPreviewGOs_.reset();
}

} // namespace KV
