#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/define/Define.h"

// Every property of a save, once, in declaration order (the order of the rows of a
// save): PROPERTY(type, name, start value, value after Reset) for a row keyed by the
// property's name; STORED_AS(type, name, stored key, start, after Reset) for a row
// whose key players' saves hold under an older spelling, which it keeps. `Kept` marks
// a property that Reset leaves alone.
#define BASTION_SAVE_PROPERTIES(PROPERTY, STORED_AS)                                                          \
    PROPERTY(std::string, AppVersion, "", Kept)                                                               \
    PROPERTY(std::string, DailySellState, "", Kept)                                                           \
    STORED_AS(std::string, RechargeDaily, "RechageDaily", "", Kept)                                           \
    PROPERTY(std::int32_t, MaxMap, 1, Kept)                                                                   \
    PROPERTY(std::int32_t, MaxMission, 0, Kept)                                                               \
    PROPERTY(std::int32_t, MapID, 1, Kept)                                                                    \
    PROPERTY(std::int32_t, MapFinishNodeCount, 0, 0)                                                          \
    PROPERTY(std::int32_t, MapGroup, 0, 0)                                                                    \
    PROPERTY(std::int32_t, MapNodeID, -1, 0)                                                                  \
    PROPERTY(std::int32_t, MonsterGroupID, -1, 0)                                                             \
    PROPERTY(std::string, MonsterSelectedIndex, "", "")                                                       \
    PROPERTY(std::int32_t, MapBirthArea, 0, 0)                                                                \
    PROPERTY(std::int32_t, Level, 1, 1)                                                                       \
    PROPERTY(std::int32_t, IsOver, 0, Kept)                                                                   \
    PROPERTY(std::int32_t, CampCannon, Define::Setting::InitMainCamp, CampCannon / 10 * 10)                   \
    PROPERTY(std::int32_t, CampWallID, 1, 1)                                                                  \
    PROPERTY(std::string, CampComponent, "", "")                                                              \
    PROPERTY(std::string, BrokenBuildings, "", "")                                                            \
    PROPERTY(std::string, TroopDeployDefaultPermission, "", Kept)                                             \
    PROPERTY(std::string, TroopDeployBattlePermission, "", "")                                                \
    PROPERTY(std::string, BuildingComponentState, "", "")                                                     \
    PROPERTY(std::string, BuildingUnitsSetTimesAdd, "", "")                                                   \
    PROPERTY(std::string, BuildingUnitsSetCountAdd, "", "")                                                   \
    PROPERTY(std::string, BuildingUnitsSetCostAdd, "", "")                                                    \
    STORED_AS(std::string, IDVOModifies, "IDVOModifys", "", "")                                               \
    STORED_AS(std::string, MagicTagVOModifies, "MagicTagVOModifys", "", "")                                   \
    PROPERTY(std::string, TroopDeployPositions, "", "")                                                       \
    PROPERTY(std::string, TroopDeployProperties, "", "")                                                      \
    STORED_AS(std::string, TroopDeployControllerCache, "TroopDeployControlerCanche", "", "")                  \
    STORED_AS(std::string, TroopDeployControllerCallCache, "TroopDeployControlerCallCanche", "", "")          \
    PROPERTY(std::string, GetMagicsInBattle, "", "")                                                          \
    PROPERTY(std::string, NodeTree, "", "")                                                                   \
    PROPERTY(std::int32_t, NeedStrength, 1, 1)                                                                \
    PROPERTY(std::int32_t, CanFixTower, 0, 0)                                                                 \
    PROPERTY(std::int32_t, CanRePlayState, 0, 0)                                                              \
    PROPERTY(std::int64_t, PhysicalTime, 0, Kept)                                                             \
    PROPERTY(std::int32_t, LastStageRewardID, 0, Kept)                                                        \
    PROPERTY(std::string, BornPoints, "", "")                                                                 \
    PROPERTY(std::int32_t, BornMonsterGroupID, -1, 0)                                                         \
    PROPERTY(std::int32_t, BornMonsterGroupSelectIndex, -1, 0)                                                \
    PROPERTY(std::string, PreSetDeployTroops, "", Kept)                                                       \
    PROPERTY(std::string, MapTheme, "", Kept)                                                                 \
    PROPERTY(std::int32_t, MapGroupVoID, -1, -1)                                                              \
    STORED_AS(std::string, FarmHarvestTime, "FarmHavestTime", "0", Kept)                                      \
    PROPERTY(std::int32_t, FarmCertainCount, 0, Kept)                                                         \
    PROPERTY(std::int32_t, FarmCertainCardCount, 0, Kept)                                                     \
    PROPERTY(std::int32_t, StateSkillDeliverCount, 0, 0)                                                      \
    STORED_AS(std::int32_t, StateSkillDeliverPermissionAdd, "StateSkillDeliverPermmisionAdd", 1, 1)           \
    PROPERTY(std::int32_t, Multiple, 0, 0)                                                                    \
    PROPERTY(std::int32_t, AutoFreeHeroSkill, 0, Kept)                                                        \
    PROPERTY(std::int32_t, ShowChallengeRed, 0, Kept)

namespace KV {

// The persistent save of one game mode ("Save" for the normal mode, "Save02" for the
// challenge): named properties, one row each in its table (Property, Value as text).
// It keeps the texts it last read or wrote and writes only the rows whose text
// changed; a row whose write failed is written again by the next Save.
class SaveObject {
public:
    using IntField = std::int32_t SaveObject::*;
    using LongField = std::int64_t SaveObject::*;
    using TextField = std::string SaveObject::*;
    struct Property {
        const char* name;
        std::variant<IntField, LongField, TextField> field;
    };
    // The properties in declaration order (the order of the rows of a save).
    static const std::vector<Property>& Properties();
    static const Property* FindProperty(const std::string& name);

    explicit SaveObject(std::string tableName);
    SaveObject(SaveObject&&) = default;
    SaveObject& operator=(SaveObject&&) = default;
    SaveObject(const SaveObject&) = delete;
    SaveObject& operator=(const SaveObject&) = delete;

    // A save read from the table; a missing table is created and written whole. A row
    // that does not convert to its property's type is logged and skipped (the
    // property keeps its start value); rows of unknown properties are deleted.
    static SaveObject Load(const std::string& tableName);
    // Hands the changed rows to the store (one background write).
    void Save();
    // Sets the properties of the run to their values for a new run; writes nothing.
    void Reset();

    std::string PropertyText(const Property& property) const;
    // False when `text` does not convert to the property's type (nothing changes).
    bool SetPropertyText(const Property& property, const std::string& text);

    std::string TableName;

#define BASTION_SAVE_FIELD(type, name, start, reset) type name = start;
#define BASTION_SAVE_FIELD_STORED_AS(type, name, stored, start, reset) type name = start;
    BASTION_SAVE_PROPERTIES(BASTION_SAVE_FIELD, BASTION_SAVE_FIELD_STORED_AS)
#undef BASTION_SAVE_FIELD
#undef BASTION_SAVE_FIELD_STORED_AS

private:
    // Property name -> the text last read from or handed to the table. Shared with the
    // completion callbacks of the writes, which outlive a moved-from save.
    std::shared_ptr<std::map<std::string, std::string>> savedCache;
    // The table could not be read at start: writing would replace the stored
    // progress with start values, so the save stays read-only for this run.
    bool unreadable = false;
};

// A record of the same shape that nothing uses: a question's state and its answers.
struct SaveAnswer {
    std::int32_t isAnswered = -1;
    std::map<std::int32_t, std::vector<std::int32_t>> lastAnswer;
};

} // namespace KV
