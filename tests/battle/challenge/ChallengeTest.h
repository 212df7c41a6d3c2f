#pragma once
#include <memory>
#include <string>

#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/challenge/ChallengeBattle.h"
#include "battle/challenge/ChallengeManagerSystems.h"
#include "data/store/DataBase.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "support/battle/BattleTablesTest.h"

namespace testing_support {

// A challenge battle with its real model and manager over the shared battle tables: the
// challenge world 1001 (stage number 40, its own stage trees as world 1's), the challenge
// save current, the manager systems marked and the battle models making the challenge
// model. The controller is the challenge's own, which the model takes from the pool.
class ChallengeTest : public BattleTablesTest {
protected:
    void SetUp() override {
        BattleTablesTest::SetUp();
        KV::ChallengeManagerSystems::Register();
        KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
        clock.Step(2);
        TestBattleModels().make = [](KV::BattleType type) -> std::unique_ptr<KV::IBattleModel> {
            if (type == KV::BattleType::ChallengeBattle) return std::make_unique<KV::ChallengeBattle>();
            return nullptr;
        };
        KV::Services::Install<KV::IBattleResultPage>(std::make_unique<NullBattleResultPage>());
        KV::Services::Install<KV::IBattleRewardPage>(std::make_unique<NullBattleRewardPage>());
        KV::Model::ChallengeSave().MapID = 1001;
        KV::Model::StartNewBattleWorld(KV::BattleType::ChallengeBattle);
        KV::RecordCentre::SetRecord(KV::RecordType::Physical, 5, 0);
    }
    void TearDown() override {
        BattleTablesTest::TearDown();
        TestBattleModels().make = nullptr;
    }
    void WriteMoreTables() override {
        Write("Campaign.json",
              R"({"Data":[{"ID":1001,"DefaultStage":40,"HPLevel":[40,80,120],"MilitaryPermission":3}]})");
        // The challenge world's stage trees, beside world 1's.
        std::string maps, nodes;
        for (std::int32_t world : {1, 1001}) {
            const std::string w = std::to_string(world), id = std::to_string(world * 10);
            maps += (maps.empty() ? "" : ",") + std::string(R"({"ID":)") + id + R"(1,"WorldID":)" + w +
                    R"(,"StageTreeID":1,"StartNodeNum":2,"Layers":3,"NodeMin":2,"NodeMax":2},)" + R"({"ID":)" + id +
                    R"(2,"WorldID":)" + w + R"(,"StageTreeID":2,"StartNodeNum":2,"Layers":2,"NodeMin":1,"NodeMax":1})";
            nodes += (nodes.empty() ? "" : ",") + std::string(R"({"ID":)") + id + R"(1,"WorldID":)" + w +
                     R"(,"StageTreeID":1,"Order":1,"LayerMin":1,"LayerMax":3,"NumMax":-1,"Type":1,"Reward":10},)" +
                     R"({"ID":)" + id + R"(2,"WorldID":)" + w +
                     R"(,"StageTreeID":2,"Order":1,"LayerMin":1,"LayerMax":2,"NumMax":-1,"Type":1,"Reward":10})";
        }
        Write("Map.json", R"({"Data":[)" + maps + "]}");
        Write("MapNode.json", R"({"Data":[)" + nodes + "]}");
    }

    KV::ChallengeBattleManager& Manager() { return dynamic_cast<KV::ChallengeBattleManager&>(*Battle().Manager()); }
    KV::ChallengeBattleManager& StartBattle() {
        InitBattle();
        return Manager();
    }
    std::vector<std::string>& Outcomes() { return InstalledNullBattleResultPage()->outcomes; }
    // The stored value of a save property, after the store has written what it holds.
    std::string Stored(const std::string& property) {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        auto rows = Peek(DbFile())->Query("select Value from Save02 where Property = '" + property + "'");
        return rows.empty() ? std::string("<none>") : rows[0][0].AsText();
    }
    // An entry of the integer key/value table as the file holds it (-1: none).
    std::int32_t StoredInt(const std::string& key) {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        auto rows = Peek(DbFile())->Query("SELECT VALUE FROM ikv WHERE KEY = ?", {key});
        return rows.empty() ? -1 : rows[0][0].ToInt32().value_or(-1);
    }
    // The stored amount of a record and tag.
    std::int32_t StoredRecord(KV::RecordType type, std::int32_t tag) {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        const std::string key = std::to_string(KV::RecordCentre::Key(type, tag));
        auto rows = Peek(DbFile())->Query("select Count from Record where recordType = " + key);
        return rows.empty() ? -1 : static_cast<std::int32_t>(rows[0][0].integer);
    }
};

} // namespace testing_support
