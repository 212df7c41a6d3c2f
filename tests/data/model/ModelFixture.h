/*
 * Brings up the player model over a real store, a small set of JSON tables and fake battles, units
 * and components. SetUp writes the tables to the packaged folder, then Start opens the store,
 * activates the records, docks the tables and installs the factories. Restart clears the process
 * state and runs Start again over the same folders, which is how a test checks what was really
 * stored. The fixture owns the managers and the fakes its factories build, so the model only sees
 * pointers into it.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../StoreFixture.h"
#include "ModelFakes.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "support/NullServices.h"

namespace testing_support {

// The player model over an open store with a small set of tables, fake battle models
// (a fake manager in each) and unit and component factories that hand out fakes.
class ModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Opening an output file does not create its folder, so the folder has to be there before
        // the first Write.
        std::filesystem::create_directories(Packaged() / "Config");
        // The files must be on disk before Start brings up the tables that are read from them.
        WriteTables();
        Start();
    }

    // A fresh process over the same folders (the stored progress stays).
    void Restart() {
        // This destroys the fakes, so pointers and references obtained from Unit, Prop or the
        // factories must not be used after a restart.
        units.clear();
        props.clear();
        ResetProcessState();
        // Services and folder paths are set again after the reset and before Start, which needs
        // them to open the store. The tables need no rewriting, as their files are still in the
        // packaged folder.
        InstallNullServices();
        engine::Paths::SetPersistentFolder(Persistent());
        engine::Paths::SetPackagedFolder(Packaged());
        Start();
    }

    void Start() {
        // The store is opened first because the records activated next are kept in it.
        OpenStore();
        KV::Singleton<KV::RecordCentre>::Dock().Active();
        KV::Singleton<KV::WorldVODictionary>::Dock();
        KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::ComponentVODictionary>::Dock();
        KV::Singleton<KV::MagicVODictionary>::Dock();
        KV::Singleton<KV::DropVODictionary>::Dock();
        KV::Singleton<KV::BulletVODictionary>::Dock();
        Frames(2);
        // Each battle model gets the manager that fits its type; any type other than NormalBattle
        // gets the challenge manager. The managers belong to the fixture, so their counters carry
        // on when a new battle model is made or after a Restart.
        testing_support::TestBattleModels().make = [this](KV::BattleType type) {
            auto battle = std::make_unique<KV::doubles::FakeBattleModel>(type);
            battle->manager = type == KV::BattleType::NormalBattle ? &normalManager : &challengeManager;
            return battle;
        };
        testing_support::NullUnitFactory& links = testing_support::TestUnitFactory();
        links.buildUnit = [this](const KV::UnitVO& vo) -> KV::IUnit* {
            // Each unit is allocated on its own, so the pointer handed out stays valid when the
            // vector grows.
            units.push_back(std::make_unique<KV::doubles::FakeUnit>(vo));
            return units.back().get();
        };
        // Recycling is only noted. The unit stays alive in the fixture, and a test can still
        // inspect it afterwards.
        links.recycleUnit = [this](KV::IUnit* unit) { recycledUnits.push_back(unit); };
        links.buildComponent = [this](const KV::ComponentVO& vo) -> KV::IUnitComponent* {
            props.push_back(std::make_unique<KV::doubles::FakeComponent>(vo));
            return props.back().get();
        };
        links.recycleComponent = [this](KV::IUnitComponent* prop) { recycledProps.push_back(prop); };
    }

    // A fake unit of a record of the unit table, owned by the fixture.
    KV::doubles::FakeUnit& Unit(std::int32_t id, KV::UnitType type = KV::UnitType::Creature) {
        // Works on a copy, so the change below does not reach the table.
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(id);
        // Units made here report side 2, while units built by the factory keep the side of their
        // record.
        vo.CombaterIdentity = 2;
        units.push_back(std::make_unique<KV::doubles::FakeUnit>(vo, type));
        return *units.back();
    }
    // The id must be in the component table (31 or 32 here), because the lookup result is
    // dereferenced. The fake points at the table's own record.
    KV::doubles::FakeComponent& Prop(std::int32_t id) {
        props.push_back(std::make_unique<KV::doubles::FakeComponent>(
            *KV::Singleton<KV::ComponentVODictionary>::Dock().GetComponentInfoByID(id)));
        return *props.back();
    }
    KV::DataBase& Db() { return KV::Singleton<KV::DataBase>::Dock(); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns. Binary mode keeps the text byte for byte.
        std::ofstream(Packaged() / "Config" / name, std::ios::binary) << text;
    }

    void WriteTables() {
        // Worlds 1 and 2 have both start star values; world 3 has just one, which leads to the
        // default stars.
        Write("World.json", R"({"Data":[
            {"ID":1,"MilitaryPermission":3,"InitStar":[20,50]},
            {"ID":2,"MilitaryPermission":7,"InitStar":[20,50]},
            {"ID":3,"MilitaryPermission":4,"InitStar":[25]}]})");
        // The challenge world has star values too, so a challenge run that used them would not
        // start at 0.
        Write("Campaign.json", R"({"Data":[{"ID":1001,"MilitaryPermission":5,"InitStar":[9,9]}]})");
        // Unit 1010 levels up to 1011, which has no NextLv and ends the chain.
        Write("Unit.json", R"({"Data":[
            {"ID":1010,"MagicTag":1,"NextLv":1011,"FunctionType":100},
            {"ID":1011,"MagicTag":1,"FunctionType":100},
            {"ID":2001,"MagicTag":2,"FunctionType":1},
            {"ID":30000,"MagicTag":4,"FunctionType":100}]})");
        Write("Component.json", R"({"Data":[{"ID":31},{"ID":32}]})");
        Write("Bullet.json", R"({"Data":[{"ID":77}]})");
        Write("Drop.json", R"({"Data":[{"ID":1,"DropID":500,"Detail":[{"GroupID":1,"Probability":1}]}]})");
        // Group 1 is the one that drop 500 refers to; group 2 is not named by any drop row above.
        Write("DropDetail.json",
              R"({"Data":[{"ID":1,"GroupID":1,"Probability":1,"RewardType":2,"RewardValue":4},
                          {"ID":2,"GroupID":2,"Probability":1,"RewardType":9,"RewardValue":6}]})");
        // Record ids are MagicID * 100 + Level, so 702 is magic 7 at level 2. Magic 7 carries its
        // level as Num, which shows which level is in force. Between 1101 and 1102 the first value
        // rises from 1 to 2 while the second entry stays the same, so swapping levels must change
        // one and leave the other in balance. 1901 and 2101 have empty value lists.
        Write("Magic.json", R"({"Data":[
            {"ID":701,"MagicID":7,"Level":1,"Type":101,"Kind":1,"Value":[{"Num":1}]},
            {"ID":702,"MagicID":7,"Level":2,"Type":101,"Kind":1,"Value":[{"Num":2}]},
            {"ID":703,"MagicID":7,"Level":3,"Type":101,"Kind":1,"Value":[{"Num":3}]},
            {"ID":901,"MagicID":9,"Level":1,"Type":0,"Kind":2,"Value":[{"Camp":1,"BuffID":50,"MagicTag":1}]},
            {"ID":1101,"MagicID":11,"Level":1,"Type":1,"Kind":1,
             "Value":[{"MagicTag":1,"SummonAttributeID":2,"Value":1},{"MagicTag":4,"Camp":2,"EditID":300}]},
            {"ID":1102,"MagicID":11,"Level":2,"Type":1,"Kind":1,
             "Value":[{"MagicTag":1,"SummonAttributeID":2,"Value":2},{"MagicTag":4,"Camp":2,"EditID":300}]},
            {"ID":1301,"MagicID":13,"Level":1,"Type":103,"Kind":3,"Value":[{"Num":2}]},
            {"ID":1401,"MagicID":14,"Level":1,"Type":103,"Kind":3,"Value":[{"Num":3}]},
            {"ID":1501,"MagicID":15,"Level":1,"Type":105,"Kind":3,"Value":[{"BuffID":61},{"BuffID":62}]},
            {"ID":1601,"MagicID":16,"Level":1,"Type":108,"Kind":3,"Value":[{"Value":500}]},
            {"ID":1701,"MagicID":17,"Level":1,"Type":106,"Kind":3,"Value":[{"UnitID":1010,"Bullet":77}]},
            {"ID":1801,"MagicID":18,"Level":1,"Type":100,"Kind":3,"Value":[{"Num":5}]},
            {"ID":1901,"MagicID":19,"Level":1,"Type":102,"Kind":3,"Value":[]},
            {"ID":2001,"MagicID":20,"Level":1,"Type":104,"Kind":3,"Value":[{"BuffID":70}]},
            {"ID":2101,"MagicID":21,"Level":1,"Type":104,"Kind":3,"Value":[]}]})");
    }

    // Two separate managers let a test tell which battle a call went to.
    KV::doubles::FakeBattleManager normalManager;
    KV::doubles::FakeBattleManager challengeManager;
    std::vector<std::unique_ptr<KV::doubles::FakeUnit>> units;
    std::vector<std::unique_ptr<KV::doubles::FakeComponent>> props;
    // Plain pointers to objects owned by the vectors above, in the order they were recycled.
    std::vector<KV::IUnit*> recycledUnits;
    std::vector<KV::IUnitComponent*> recycledProps;
};

} // namespace testing_support
