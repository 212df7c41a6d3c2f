#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../contracts/NullBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ITroop.h"
#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/MagicVO.h"
#include "data/tables/unit/UnitVO.h"

namespace KV::doubles {

// A unit that records what is done to it. `attached` counts the attachments of each
// magic record (by record id) still in force.
class FakeUnit : public IUnit {
public:
    // The unit holds its own copy of the record, so LevelUP can change it without touching the
    // table.
    explicit FakeUnit(UnitVO vo, UnitType type = UnitType::Creature) : vo_(std::move(vo)), type_(type) {}

    IBattleBody* Fight() const override { return nullptr; }
    const UnitVO& VO() const override { return vo_; }
    UnitType UType() const override { return type_; }
    // The side is read from the record, so it has to be set there before the unit is built.
    Combater Side() const override { return static_cast<Combater>(vo_.CombaterIdentity); }
    void Hook() override { ++hooks; }
    std::string ToSaveValue() const override { return save; }
    void FromSaveValue(const std::string& value) override { save = value; }
    void AttachMagic(const MagicVO& magic) override { ++attached[magic.ID]; }
    void DetachMagic(const MagicVO& magic) override {
        // Attaching record 701 twice and detaching it once leaves a count of 1; the second detach
        // removes the entry. A detach without an attach leaves -1 in the map, where a test can see
        // it.
        if (--attached[magic.ID] == 0) attached.erase(magic.ID);
    }
    void AddBuff(std::int32_t buffId, IUnit*) override { buffs.push_back(buffId); }
    void RemoveBuff(std::int32_t buffId) override {
        // One call takes away one entry: buff 50 added twice and removed once is still listed
        // once. An id that is not listed is ignored.
        auto it = std::find(buffs.begin(), buffs.end(), buffId);
        if (it != buffs.end()) buffs.erase(it);
    }
    // Models a single step up. A unit 1010 with NextLv 1011 gets the id 1011, but the new record
    // is not looked up, so the other fields keep their old values, and NextLv becomes 0 to mark
    // the end of the chain.
    void LevelUP() override {
        ++levelUps;
        vo_.ID = vo_.NextLv;
        vo_.NextLv = 0;
    }

    int hooks = 0;
    int levelUps = 0;
    std::string save;
    std::map<std::int32_t, int> attached;
    std::vector<std::int32_t> buffs;

private:
    UnitVO vo_;
    UnitType type_;
};

class FakeComponent : public IUnitComponent {
public:
    // Unlike FakeUnit this keeps the address of the record, which must therefore outlive the
    // component; VO() returns that same address.
    explicit FakeComponent(const ComponentVO& vo) : vo_(&vo) {}
    KV::UnitComponentType UnitComponentType() const override { return KV::UnitComponentType::Normal; }
    std::int32_t Quality() const override { return 0; }
    std::int32_t ID() const override { return vo_->ID; }
    const ComponentVO* VO() const override { return vo_; }

private:
    const ComponentVO* vo_;
};

class FakeTroop : public ITroop {
public:
    void ForEach(const std::function<void(std::int32_t)>& action) const override {
        // Visits the ids in the order the test put them in. The action must not add or remove ids,
        // since that would invalidate the running loop.
        for (std::int32_t id : ids) action(id);
    }
    std::vector<std::int32_t> ids;
};

// A battle manager that keeps the registries a test fills and nets out the
// placement properties and magic-tag modifiers pushed and removed.
class FakeBattleManager : public NullBattleManager {
public:
    // The interface asks for a mutable troop from a const method, hence the cast.
    ITroop* PlayerTroop() const override { return const_cast<FakeTroop*>(&troop); }
    IUnit* Camp() const override { return camp; }
    void ClearMission() override { ++clearMissions; }
    void PushComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t id) override {
        // Amounts add up per kind and unit id, with a missing entry counting as 0: pushing 1 and
        // then 2 for the same pair leaves 3.
        properties[{kind, id}] += value;
    }
    void RemoveComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t id) override {
        // The entry goes when the sum comes back to exactly 0, so removing a different amount than
        // was pushed leaves the difference behind.
        if ((properties[{kind, id}] -= value) == 0) properties.erase({kind, id});
    }
    void PushMagicTagVOModifies(std::int32_t tag, std::int32_t side, std::int32_t edit) override {
        ++modifiers[{tag, side, edit}];
    }
    void RemoveMagicTagVOModifies(std::int32_t tag, std::int32_t side, std::int32_t edit) override {
        // Counts pushes, not amounts: the same tag, side and edit group pushed twice needs two
        // removals before the entry disappears.
        if (--modifiers[{tag, side, edit}] == 0) modifiers.erase({tag, side, edit});
    }
    void CodeMagicTagVOModifiesAndSave() override { ++modifierSaves; }
    void InitOrRefreshAllBattleAssistants() override { ++assistantRefreshes; }

    // Hands out the base class's own registry by reference, so units a test adds are the ones the
    // manager's inherited methods work with.
    UnitMap& Units() { return ActiveUnits_; }
    UnitMap& Assistants() { return ActiveAssistants_; }

    FakeTroop troop;
    IUnit* camp = nullptr;
    int clearMissions = 0;
    int modifierSaves = 0;
    int assistantRefreshes = 0;
    // (kind, unit id) -> amount.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> properties;
    // (tag, side, edit group) -> pushes in force.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, int> modifiers;
};

// A battle model of one type whose manager a test sets.
class FakeBattleModel : public IBattleModel {
public:
    explicit FakeBattleModel(KV::BattleType type) : type_(type) {}
    KV::BattleType BattleType() const override { return type_; }
    std::int32_t MassifType() const override { return massifType; }
    const std::string& BattleMusic() const override { return music_; }
    IBattleManager* Manager() const override { return manager; }
    IBattleController* Controller() const override { return controller; }
    const KV::WorldVO* WorldVO() const override { return nullptr; }
    MagicObject* MagicObj() const override { return nullptr; }
    NodeTree* Tree() const override { return tree; }
    // Writes the public field, so a test can both preset the type and read what was set last.
    void SetMassifType(std::int32_t type) override { massifType = type; }
    void SetMusic(const std::string& clipName) override { music_ = clipName; }
    void AnalysePreDeployTroop() override {}
    void RefreshMapState() override {}
    void Init() override {}
    void End() override {}
    void Start() override { ++starts; }
    // Causes are appended and not merged, so ending a node twice shows up as two entries.
    void SetCurNodeFinish(std::int32_t cause) override { nodeFinishes.push_back(cause); }

    // Not owned and null until set; the manager has to outlive the battle model.
    IBattleManager* manager = nullptr;
    // The battlefield's terrain theme.
    std::int32_t massifType = -1;
    IBattleController* controller = nullptr;
    NodeTree* tree = nullptr;
    // How often the fight was asked to start.
    int starts = 0;
    // The end reasons recorded for the current node, in order.
    std::vector<std::int32_t> nodeFinishes;

private:
    KV::BattleType type_;
    std::string music_;
};

} // namespace KV::doubles
