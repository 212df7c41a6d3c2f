#pragma once
#include <string>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "progression/lobby/LobbyFixture.h"

namespace testing_support {

// Heroes 110 (levels of group 10, evolution group 20, takes item kinds 1 and 2), 120
// (kind 1) and 130 (kinds 1 and 2), the warrior 1010 (group 30), the warrior 1020
// without levels and the deliver unit 1500, with their level-up rows; items 2
// (kind 1, slot 0, qualities 1 and 2), 3 (kind 2, slot 1) and 4 (kind 1 at quality 1,
// kind 2 at quality 2), all levelled by group 40; worlds 1 and 2 cap item levels at 4
// and 10. The player has reached world 1.
class LevelsTest : public LobbyTest {
protected:
    static constexpr const char* kUnits = R"(
        {"ID": 110, "FunctionType": 100, "Subclass": 4, "LevelGroup": 10, "EvolutionLevelGroup": 20, "EquipType": 3},
        {"ID": 120, "FunctionType": 100, "Subclass": 4, "LevelGroup": 10, "EquipType": 1},
        {"ID": 130, "FunctionType": 100, "Subclass": 4, "LevelGroup": 10, "EquipType": 3},
        {"ID": 1010, "FunctionType": 100, "LevelGroup": 30},
        {"ID": 1020, "FunctionType": 100},
        {"ID": 1500, "FunctionType": 1000})";
    // Hero evolutions unlock by 5 cards (110), 100 coin (120), 10 diamonds (130).
    static constexpr const char* kLevelUps = R"(
        {"ID": 1, "Type": 0, "Value": 110, "UnLockValue": 1},
        {"ID": 2, "Type": 1, "Value": 110, "UnLockType": 1, "UnLockValue": 5},
        {"ID": 3, "Type": 0, "Value": 120, "UnLockValue": 1},
        {"ID": 4, "Type": 1, "Value": 120, "UnLockType": 2, "UnLockValue": 100},
        {"ID": 5, "Type": 0, "Value": 130, "UnLockValue": 1},
        {"ID": 6, "Type": 1, "Value": 130, "UnLockType": 3, "UnLockValue": 10},
        {"ID": 7, "Type": 0, "Value": 1010, "UnLockValue": 1},
        {"ID": 8, "Type": 1, "Value": 1010, "UnLockValue": 2},
        {"ID": 9, "Type": 0, "Value": 1500})";
    // Group 10: hit points (1) and attack (3) as running totals, the shape of the shipped
    // unit ladders. Group 20: evolution rows 0 to 3, with the kinds of groups the shipped
    // evolutions hold and some they do not (a row at level 0, a pair without its
    // partner) for the code's own edge cases. Group 30: 2 and 3 cards for the first
    // steps, then free (the end). Group 40: item levels 1 to 5, each step 1 EquipFrag0
    // and 10 coin.
    static constexpr const char* kLevels = R"(
        {"ID": 1, "LevelGroup": 10, "Level": 1, "Card": 1, "Coin": 5, "AttributeID": [1, 3], "Value": [100, 10]},
        {"ID": 2, "LevelGroup": 10, "Level": 2, "Card": 2, "Coin": 5, "AttributeID": [1, 3], "Value": [250, 25]},
        {"ID": 3, "LevelGroup": 10, "Level": 3, "AttributeID": [1, 3], "Value": [450, 45]},
        {"ID": 4, "LevelGroup": 20, "Level": 0, "Function": [{"Type": 3, "Values": [501]}]},
        {"ID": 5, "LevelGroup": 20, "Level": 1, "Function": [{"Type": 2, "Values": [7001, 7002]},
                                                           {"Type": 0, "Values": [3, 5, 1, 50, 9]}]},
        {"ID": 6, "LevelGroup": 20, "Level": 2, "Function": [{"Type": 2, "Values": [7003]}, {"Type": 1, "Values": [801]}]},
        {"ID": 7, "LevelGroup": 20, "Level": 3, "Function": [{"Type": 3, "Values": [502]}, {"Type": 2, "Values": [7004]}]},
        {"ID": 8, "LevelGroup": 30, "Level": 1, "Card": 2},
        {"ID": 9, "LevelGroup": 30, "Level": 2, "Card": 3},
        {"ID": 10, "LevelGroup": 30, "Level": 3},
        {"ID": 11, "LevelGroup": 40, "Level": 1, "CardType": 12, "Card": 1, "Coin": 10,
         "DecomposeTypes": [3, 12], "DecomposeValues": [100, 2]},
        {"ID": 12, "LevelGroup": 40, "Level": 2, "CardType": 12, "Card": 1, "Coin": 10},
        {"ID": 13, "LevelGroup": 40, "Level": 3, "CardType": 12, "Card": 1, "Coin": 10,
         "Function": [{"Type": 2, "Values": [7100]}, {"Type": 0, "Values": [3, 7]}, {"Type": 3, "Values": [503]}]},
        {"ID": 14, "LevelGroup": 40, "Level": 4, "CardType": 12, "Card": 1, "Coin": 10},
        {"ID": 15, "LevelGroup": 40, "Level": 5})";
    // Group 501: unit 110's component count +1 (unit phrase) and bullet 9001's radius
    // +1.5 (bullet phrase); 502 sets the count to 99; 503 the bullet's radius to 4.
    static constexpr const char* kEdits = R"(
        {"ID": 1, "EditID": 501, "DataID": 110, "Phrase": 1060, "EditType": 1, "EditArg1": 1},
        {"ID": 2, "EditID": 501, "DataID": 9001, "Phrase": 2070, "EditType": 1, "EditArg1": 1.5},
        {"ID": 3, "EditID": 502, "DataID": 110, "Phrase": 1060, "EditType": 4, "EditArg1": 99},
        {"ID": 4, "EditID": 503, "DataID": 9001, "Phrase": 2070, "EditType": 4, "EditArg1": 4})";
    static constexpr const char* kEquips = R"(
        {"ID": 1, "EquipID": 2, "Quality": 1, "EquipType": 1, "EquipPoint": 0, "LevelGroup": 40},
        {"ID": 2, "EquipID": 2, "Quality": 2, "EquipType": 1, "EquipPoint": 0, "LevelGroup": 40},
        {"ID": 3, "EquipID": 3, "Quality": 1, "EquipType": 2, "EquipPoint": 1, "LevelGroup": 40},
        {"ID": 4, "EquipID": 4, "Quality": 1, "EquipType": 1, "EquipPoint": 2, "LevelGroup": 40},
        {"ID": 5, "EquipID": 4, "Quality": 2, "EquipType": 2, "EquipPoint": 2, "LevelGroup": 40})";

    void SetUp() override {
        LobbyTest::SetUp();
        Tables();
    }
    // Writes and loads the tables; `levelUps` replaces the level-up rows.
    void Tables(const std::string& levelUps = kLevelUps) {
        Table("Unit.json", kUnits);
        Table("LevelUp.json", levelUps);
        Table("Level.json", kLevels);
        Table("AbilityEdit.json", kEdits);
        Table("Equip.json", kEquips);
        Table("World.json", R"({"ID": 1, "MaxLevel": 4}, {"ID": 2, "MaxLevel": 10})");
        LoadTables<KV::UnitVODictionary, KV::LevelVODictionary, KV::ModifyVODictionary, KV::EquipVODictionary,
                   KV::WorldVODictionary, KV::LevelUpVODictionary>();
        KV::Model::NormalSave().MaxMap = 1;
    }
    // Writes everything queued and delivers the store's answers.
    static void Settle() { KV::Singleton<KV::DataBase>::Dock().Flush(); }
    // The rows of a progress table, each as its cells' texts after the row id.
    static std::vector<std::vector<std::string>> Rows(const std::string& table) {
        Settle();
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : KV::Singleton<KV::DataBase>::Dock().SelectFullTableData(table)) {
            std::vector<std::string> cells;
            for (std::size_t i = 1; i < row.size(); ++i) cells.push_back(row[i].AsText());
            rows.push_back(std::move(cells));
        }
        return rows;
    }
    // Makes the next writes of `table` fail (the way a full disk would) until Heal.
    static void RefuseWrites(const std::string& table) {
        KV::Singleton<KV::DataBase>::Dock().ExecuteNoQuery("CREATE TRIGGER refuse BEFORE INSERT ON " + table +
                                                          " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    }
    static void Heal() { KV::Singleton<KV::DataBase>::Dock().ExecuteNoQuery("DROP TRIGGER refuse"); }
};

} // namespace testing_support
