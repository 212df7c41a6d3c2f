#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../contracts/NullBattleManager.h"
#include "../../data/model/ModelFixture.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "contracts/IRewardComponent.h"
#include "contracts/IRewardUnit.h"
#include "contracts/ITroop.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/run/NodeTree.h"
#include "support/NullServices.h"

namespace KV::doubles {

// A unit with the facts the offers and the shop read.
class RunUnit : public FakeUnit, public IRewardUnit {
public:
    // The slot count is read from VO() and not from vo, which has already been moved into the base
    // class. It is capped at 4: 1010 with a ComponentMax of 2 gets 2, a record with 6 would get 4.
    explicit RunUnit(UnitVO vo) : FakeUnit(std::move(vo)), slots(std::min(VO().ComponentMax, 4)) {}
    std::int32_t MaxComponentNum() const override { return slots; }
    glm::vec3 WorldPosition() const override { return position; }
    // Only notes the value. Since active starts as true, a test that finds it false knows that the
    // offer hid the unit.
    void SetSceneActive(bool value) override { active = value; }
    std::vector<std::int32_t> MountedComponentIds() const override { return mounted; }

    std::int32_t slots = 0;
    glm::vec3 position{0.f};
    bool active = true;
    // Stays empty unless a test fills it, because the manager's PreSetUnitComponent below counts
    // calls and mounts nothing.
    std::vector<std::int32_t> mounted;
};

class RunComponent : public FakeComponent, public IRewardComponent {
public:
    using FakeComponent::FakeComponent;
    std::int32_t PlannedUnit() const override { return toSetUnit; }
    void PlanToSetUnit(std::int32_t unitId) override { toSetUnit = unitId; }
    // The id of the unit this component is meant for; 0 means that none is planned.
    std::int32_t toSetUnit = 0;
};

// One object serves both the troop and the line-up interface, so a test that changes a list
// changes what both report.
class RunTroop : public ITroop, public ILineUp {
public:
    // Visits military, buildings and delivers in that order and repeats an id that is listed
    // twice. The hero is not visited; it has to be asked for through HeroId.
    void ForEach(const std::function<void(std::int32_t)>& action) const override {
        for (const auto* list : {&military, &buildings, &delivers})
            for (std::int32_t id : *list) action(id);
    }
    std::int32_t HeroId() const override { return hero; }
    const std::vector<std::int32_t>& MilitaryIds() const override { return military; }
    const std::vector<std::int32_t>& BuildingIds() const override { return buildings; }
    const std::vector<std::int32_t>& DeliverIds() const override { return delivers; }

    // The value -1 means that the line-up has no hero.
    std::int32_t hero = -1;
    std::vector<std::int32_t> military;
    std::vector<std::int32_t> buildings;
    std::vector<std::int32_t> delivers;
};

// A manager that records what the offers ask of it.
class RunManager : public NullBattleManager {
public:
    // One building request. The base flag tells which of the two build methods was called, as both
    // append to the same list.
    struct Built {
        std::int32_t id;
        glm::vec3 position;
        std::int32_t side;
        std::string save;
        bool base;
    };
    // The interface wants a changeable troop from a const method, hence the cast. The manager
    // keeps ownership.
    ITroop* PlayerTroop() const override { return const_cast<RunTroop*>(&troop); }
    IUnit* Camp() const override { return camp; }
    // Opens the base class's preset lists, keyed by unit id, so that a test can fill a unit's
    // slots before a roll.
    IdLists& Presets() { return unitsPreWeaponComponents_; }
    // Counts units, not components: an offer that builds temporary units for a line-up of five ids
    // raises it by 5.
    void PreSetUnitComponent(IUnit* /*unit*/) override { ++presetMounts; }
    void PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) override {
        permissions.push_back({unitId, count});
    }
    void CodeTroopsDeployPermissionAndSave() override { ++permissionSaves; }
    // Records the request and builds nothing, so callers get null here as they do from
    // BuildStaticBuilding.
    ACampBase* BuildSelfBase(std::int32_t id, const glm::vec3& position, std::int32_t side,
                             const std::string& save) override {
        built.push_back({id, position, side, save, true});
        return nullptr;
    }
    IUnit* BuildStaticBuilding(std::int32_t id, const glm::vec3& position, std::int32_t side,
                               const std::string& save) override {
        built.push_back({id, position, side, save, false});
        return nullptr;
    }
    // Cells are 1 wide in x and 1.5 deep in z, so position (5, 0, 6) lies in cell x 5, z 4. Floor
    // comes before the cast because a cast alone rounds toward zero and would put -0.2 into cell 0
    // instead of -1.
    void LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const override {
        x = static_cast<std::int32_t>(std::floor(position.x));
        z = static_cast<std::int32_t>(std::floor(position.z / 1.5f));
    }

    RunTroop troop;
    IUnit* camp = nullptr;
    int presetMounts = 0;
    int permissionSaves = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> permissions;
    std::vector<Built> built;
};

// The battle model of a run: its manager, its tree and (when a test makes one) its
// magics.
class RunBattle : public FakeBattleModel {
public:
    using FakeBattleModel::FakeBattleModel;
    // Null until a test calls Magics(), so by default the code under test runs without run magics.
    MagicObject* MagicObj() const override { return magics.get(); }
    NodeTree* Tree() const override { return const_cast<NodeTree*>(&tree); }

    std::unique_ptr<MagicObject> magics;
    // Held by value and changed in place, so a test may assign a generated tree while the code
    // under test keeps using the same pointer.
    NodeTree tree;
};

} // namespace KV::doubles

namespace testing_support {

// A run of the normal campaign over an open store and a small set of tables: a
// line-up of hero 110, military 1010 and 1020, building 2001 and deliver 3001, unit
// and component factories that hand out recording fakes, and a level system that
// knows units 1030 and 1050.
class RunTest : public ModelTest {
protected:
    void SetUp() override {
        // Calls the store's set-up directly, so that the tables are on disk before Start reads
        // them.
        StoreTest::SetUp();
        std::filesystem::create_directories(Packaged() / "Config");
        WriteTables();
        Start();
    }

    // The player model's start with the run's tables, line-up, factories and level links.
    void Start() {
        // The steps below depend on their order: the dictionaries are docked after the model has
        // started, and the battle is asked for last, once the line-up and factories it leads to
        // are in place.
        ModelTest::Start();
        KV::Singleton<KV::StageRewardVODictionary>::Dock();
        KV::Singleton<KV::MapVODictionary>::Dock();
        KV::Singleton<KV::MapNodeVODictionary>::Dock();
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        Frames(2);
        manager.troop.hero = 110;
        manager.troop.military = {1010, 1020};
        manager.troop.buildings = {2001};
        manager.troop.delivers = {3001};
        // Each battle type gets a battle over the same manager, so requests land in one place.
        // Only the normal battle is remembered, so creating another type does not redirect Tree()
        // or Magics().
        testing_support::TestBattleModels().make = [this](KV::BattleType type) {
            auto made = std::make_unique<KV::doubles::RunBattle>(type);
            made->manager = &manager;
            if (type == KV::BattleType::NormalBattle) battle = made.get();
            return made;
        };
        testing_support::NullUnitFactory& links = testing_support::TestUnitFactory();
        // The fixture keeps ownership and gives out a bare pointer. A record with ID 0 yields no
        // unit, so callers can meet null.
        links.buildUnit = [this](const KV::UnitVO& vo) -> KV::IUnit* {
            if (vo.ID == 0) return nullptr;
            units.push_back(std::make_unique<KV::doubles::RunUnit>(vo));
            return units.back().get();
        };
        // The unit is not destroyed, so tests may still read it or compare its pointer. A unit
        // handed back twice appears twice, which lets a test count returns.
        links.recycleUnit = [this](KV::IUnit* unit) { recycledUnits.push_back(unit); };
        links.buildComponent = [this](const KV::ComponentVO& vo) -> KV::IUnitComponent* {
            props.push_back(std::make_unique<KV::doubles::RunComponent>(vo));
            return props.back().get();
        };
        links.recycleComponent = [this](KV::IUnitComponent* prop) { recycledProps.push_back(prop); };
        testing_support::NullLevelEntries& levels = testing_support::TestLevelEntries();
        // Matches the two LevelUp records, both of type 0. Units without an entry, such as 1040,
        // are not held back by a level.
        levels.hasEntry = [](std::int32_t id, std::int32_t type) { return type == 0 && (id == 1030 || id == 1050); };
        // Reads heroRejects at the time of the call, so a test may set it after Start. An empty
        // list is reported as no rejections, and units other than 110 never have them.
        levels.rejections = [this](std::int32_t id) -> std::optional<std::vector<std::int32_t>> {
            if (id != 110 || heroRejects.empty()) return std::nullopt;
            return heroRejects;
        };
        // Makes the model create its battle through the hook above, which sets the battle pointer.
        // Before this, Tree() and Magics() would go through null.
        KV::Model::Battle();
        ASSERT_NE(battle, nullptr);
    }

    // The run's magics, made over the current save.
    KV::MagicObject& Magics() {
        if (!battle->magics) battle->magics = std::make_unique<KV::MagicObject>();
        return *battle->magics;
    }
    KV::NodeTree& Tree() { return battle->tree; }
    // The 1 is the tag under which run records are kept. Reading the stars under another tag would
    // not see what SetStars wrote.
    std::int32_t Stars() { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1); }
    void SetStars(std::int32_t value) { KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, value, 1); }
    // A unit of a record of the unit table, owned by the fixture.
    KV::doubles::RunUnit* Own(std::int32_t id) {
        auto unit = std::make_unique<KV::doubles::RunUnit>(KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(id));
        KV::doubles::RunUnit* raw = unit.get();
        units.push_back(std::move(unit));
        return raw;
    }
    // The reference cast throws std::bad_cast when the object is not one of the recording types.
    // The pointer must not be null.
    KV::doubles::RunUnit& Built(KV::IUnit* unit) { return dynamic_cast<KV::doubles::RunUnit&>(*unit); }
    KV::doubles::RunComponent& Built(KV::IUnitComponent* prop) { return dynamic_cast<KV::doubles::RunComponent&>(*prop); }
    // Compares pointers, not ids, so two units of the same record are told apart. After a test
    // clears recycledUnits, units returned earlier count as live again.
    bool Recycled(const KV::IUnit* unit) const {
        return std::find(recycledUnits.begin(), recycledUnits.end(), unit) != recycledUnits.end();
    }
    // Record ids of the units built so far that were not handed back.
    std::vector<std::int32_t> LiveUnitIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& unit : units)
            if (!Recycled(unit.get())) ids.push_back(unit->VO().ID);
        return ids;
    }

    // Writes a small linked world. A stage reward names a drop, the drop names groups, and the
    // group's rows hold the outcomes: reward group 10 has drop 501, which leads to group 2 with
    // units 1030, 1040, 1050 and 1010. Expected values in the tests are worked out from these
    // rows, so a changed row can shift results in several tests.
    void WriteTables() {
        // Unit 1010 can take two components, 1020 and 2001 one each, and 1030 has no slots at all.
        // Only 1030 names a next level, 1031.
        Write("Unit.json", R"({"Data":[
            {"ID":110,"FunctionType":100,"Subclass":4,"ComponentSlot":[1],"ComponentMax":2},
            {"ID":1010,"FunctionType":100,"ComponentSlot":[1,2],"ComponentMax":2},
            {"ID":1020,"FunctionType":100,"ComponentSlot":[2],"ComponentMax":1},
            {"ID":1030,"FunctionType":100,"NextLv":1031},
            {"ID":1031,"FunctionType":100},
            {"ID":1040,"FunctionType":100},
            {"ID":1050,"FunctionType":100},
            {"ID":2001,"FunctionType":1,"ComponentSlot":[1],"ComponentMax":1},
            {"ID":2002,"FunctionType":10},
            {"ID":3001,"FunctionType":1000,"ComponentSlot":[1],"ComponentMax":1}]})");
        // Type is matched against a unit's ComponentSlot. Component 33 with type 3 fits no unit of
        // the table, so it must never appear in a planned package.
        Write("Component.json", R"({"Data":[
            {"ID":31,"Type":1},{"ID":32,"Type":2},{"ID":33,"Type":3},
            {"ID":34,"Type":1,"MaxCount":1},{"ID":35,"Type":9,"IdentifyType":1}]})");
        // Magic 7 alone has two levels. Mutex is compared bit by bit: 1 and 3 share the lowest
        // bit, so magics 8 and 9 exclude each other, while 10 has none and is always free.
        Write("Magic.json", R"({"Data":[
            {"ID":701,"MagicID":7,"Level":1,"Type":0,"Kind":1,"Value":[]},
            {"ID":702,"MagicID":7,"Level":2,"Type":0,"Kind":1,"Value":[]},
            {"ID":801,"MagicID":8,"Level":1,"Type":0,"Kind":1,"Mutex":1,"Value":[]},
            {"ID":901,"MagicID":9,"Level":1,"Type":0,"Kind":1,"Mutex":3,"Value":[]},
            {"ID":1001,"MagicID":10,"Level":1,"Type":0,"Kind":1,"Value":[]},
            {"ID":1301,"MagicID":13,"Level":1,"Type":103,"Kind":3,"Value":[{"Num":30}]},
            {"ID":1401,"MagicID":14,"Level":1,"Type":100,"Kind":3,"Value":[{"Num":2}]},
            {"ID":1501,"MagicID":15,"Level":1,"Type":102,"Kind":3,"Value":[]}]})");
        // Unit 1030 opens in world 1 and 1050 in world 5, so a fresh save may be offered the first
        // but not the second.
        Write("LevelUp.json", R"({"Data":[
            {"ID":1,"Type":0,"Value":1030,"UnLockType":0,"UnLockValue":1},
            {"ID":2,"Type":0,"Value":1050,"UnLockType":0,"UnLockValue":5}]})");
        // Each group sets up one case: group 5 is tied to the hero through UnlockUnit, group 6 has
        // weight 0 and can't be drawn, and group 10 is tied to unit 9999, which no line-up here
        // holds.
        Write("DropDetail.json", R"({"Data":[
            {"ID":101,"GroupID":1,"Probability":1,"RewardType":2,"RewardValue":10,"RewardValue2":50},
            {"ID":201,"GroupID":2,"Probability":1,"RewardType":0,"RewardValue":1030},
            {"ID":202,"GroupID":2,"Probability":1,"RewardType":0,"RewardValue":1040},
            {"ID":203,"GroupID":2,"Probability":1,"RewardType":0,"RewardValue":1050},
            {"ID":204,"GroupID":2,"Probability":1,"RewardType":0,"RewardValue":1010},
            {"ID":301,"GroupID":3,"Probability":1,"RewardType":4,"RewardValue":7},
            {"ID":302,"GroupID":3,"Probability":1,"RewardType":4,"RewardValue":8},
            {"ID":303,"GroupID":3,"Probability":1,"RewardType":4,"RewardValue":9},
            {"ID":304,"GroupID":3,"Probability":1,"RewardType":4,"RewardValue":10},
            {"ID":401,"GroupID":4,"Probability":1,"RewardType":1,"RewardValue":31},
            {"ID":402,"GroupID":4,"Probability":1,"RewardType":1,"RewardValue":32},
            {"ID":403,"GroupID":4,"Probability":1,"RewardType":1,"RewardValue":33},
            {"ID":501,"GroupID":5,"Probability":1,"RewardType":1,"RewardValue":31,"UnlockUnit":[110]},
            {"ID":502,"GroupID":5,"Probability":1,"RewardType":1,"RewardValue":34,"UnlockUnit":[110]},
            {"ID":601,"GroupID":6,"Probability":0,"RewardType":1,"RewardValue":31},
            {"ID":701,"GroupID":7,"Probability":1,"RewardType":3,"RewardValue":5},
            {"ID":801,"GroupID":8,"Probability":1,"RewardType":0,"RewardValue":50},
            {"ID":802,"GroupID":8,"Probability":1,"RewardType":0,"RewardValue":80},
            {"ID":901,"GroupID":9,"Probability":1,"RewardType":0,"RewardValue":1030},
            {"ID":902,"GroupID":9,"Probability":1,"RewardType":0,"RewardValue":1050},
            {"ID":903,"GroupID":9,"Probability":1,"RewardType":0,"RewardValue":110},
            {"ID":1001,"GroupID":10,"Probability":1,"RewardType":1,"RewardValue":31,"UnlockUnit":[9999]}]})");
        // Drop 505 lists its units and groups outright, while the others draw by weight. Drop 506
        // has two records, so the roll can choose between units and components. Drop 507 has no
        // weight at its only group.
        Write("Drop.json", R"({"Data":[
            {"ID":1,"DropID":500,"Detail":[{"GroupID":1,"Probability":1}]},
            {"ID":2,"DropID":501,"Detail":[{"GroupID":2,"Probability":1}]},
            {"ID":3,"DropID":502,"Detail":[{"GroupID":3,"Probability":1}]},
            {"ID":4,"DropID":503,"Detail":[{"GroupID":4,"Probability":1}]},
            {"ID":5,"DropID":504,"Detail":[{"GroupID":5,"Probability":1}]},
            {"ID":6,"DropID":505,"Unit":[1010,1020],"DetailID":[4,4]},
            {"ID":7,"DropID":506,"Detail":[{"GroupID":2,"Probability":1}]},
            {"ID":8,"DropID":506,"Detail":[{"GroupID":4,"Probability":1}]},
            {"ID":9,"DropID":507,"Detail":[{"GroupID":6,"Probability":0}]},
            {"ID":10,"DropID":508,"Detail":[{"GroupID":7,"Probability":1}]},
            {"ID":11,"DropID":509,"Detail":[{"GroupID":10,"Probability":1}]},
            {"ID":12,"DropID":510,"Detail":[{"GroupID":8,"Probability":1}]},
            {"ID":13,"DropID":511,"Detail":[{"GroupID":9,"Probability":1}]}]})");
        // Group 10 belongs to fights, with slot types below 10; groups 20 to 22 belong to shops.
        // The three slots of group 22 have nothing to sell, each for its own reason: a weight of
        // 0, a drop without a record, and a drop whose only group has weight 0.
        Write("StageReward.json", R"({"Data":[
            {"ID":1,"RewardGroup":10,"Slot":1,"Type":0,"Probability":1,"DropID":500,"Icon":1},
            {"ID":2,"RewardGroup":10,"Slot":2,"Type":1,"Probability":1,"DropID":501,"Icon":2},
            {"ID":3,"RewardGroup":20,"Slot":1,"Type":13,"Probability":1,"DropID":502,"Price":5,"RewardNum":0},
            {"ID":4,"RewardGroup":20,"Slot":2,"Type":10,"Probability":1,"DropID":503,"Price":3,"RewardNum":2},
            {"ID":5,"RewardGroup":20,"Slot":3,"Type":12,"Probability":1,"DropID":510,"Price":4,"RewardNum":1},
            {"ID":6,"RewardGroup":21,"Slot":1,"Type":11,"Probability":1,"DropID":504,"Price":2,"RewardNum":1},
            {"ID":7,"RewardGroup":21,"Slot":2,"Type":14,"Probability":1,"DropID":511,"Price":2,"RewardNum":1},
            {"ID":8,"RewardGroup":21,"Slot":3,"Type":20,"Probability":1,"DropID":500,"Price":2,"RewardNum":1},
            {"ID":9,"RewardGroup":22,"Slot":1,"Type":12,"Probability":0,"DropID":510,"Price":1,"RewardNum":1},
            {"ID":10,"RewardGroup":22,"Slot":2,"Type":12,"Probability":1,"DropID":9999,"Price":1,"RewardNum":1},
            {"ID":11,"RewardGroup":22,"Slot":3,"Type":12,"Probability":1,"DropID":507,"Price":1,"RewardNum":1}]})");
        Write("Map.json", R"({"Data":[
            {"ID":1,"WorldID":1,"StageTreeID":1,"StartNodeNum":2,"Layers":3,"NodeMin":2,"NodeMax":2},
            {"ID":2,"WorldID":1,"StageTreeID":2,"StartNodeNum":5,"Layers":3,"NodeMin":3,"NodeMax":3},
            {"ID":3,"WorldID":1,"StageTreeID":3,"StartNodeNum":3,"Layers":4,"NodeMin":1,"NodeMax":1},
            {"ID":4,"WorldID":1,"StageTreeID":4,"StartNodeNum":4,"Layers":5,"NodeMin":2,"NodeMax":6}]})");
        // These tables hold no rows but are still written, so that each is a readable, empty
        // table.
        for (const char* empty : {"MapTile.json", "World.json", "Campaign.json", "Bullet.json"})
            Write(empty, R"({"Data":[]})");
        // Only stage tree 1 has node records, one for layer 1 and one for layer 3. Both name
        // reward group 10, so a node filled from either leads to the same rewards.
        Write("MapNode.json", R"({"Data":[
            {"ID":1,"WorldID":1,"StageTreeID":1,"Order":1,"LayerMin":1,"LayerMax":1,"NumMax":-1,"Type":1,
             "Reward":10,"MapGroup":3,"BirthArea":2,"MonsterGroupLevel":4,"UnitUnlockPermission":{"UnitPermission":[1010,1]}},
            {"ID":2,"WorldID":1,"StageTreeID":1,"Order":2,"LayerMin":3,"LayerMax":3,"NumMax":1,"Type":7,"Reward":10}]})");
    }

    KV::doubles::RunManager manager;
    // Set by the make hook and owned by the model, so the fixture must not delete it.
    KV::doubles::RunBattle* battle = nullptr;
    // Component ids that hero 110 refuses; empty means it takes whatever fits.
    std::vector<std::int32_t> heroRejects;
};

} // namespace testing_support
