#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/define/Define.h"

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

    std::string AppVersion;
    std::string DailySellState;
    std::string RechargeDaily;
    std::int32_t MaxMap = 1;
    std::int32_t MaxMission = 0;
    std::int32_t MapID = 1;
    std::int32_t MapFinishNodeCount = 0;
    std::int32_t MapGroup = 0;
    std::int32_t MapNodeID = -1;
    std::int32_t MonsterGroupID = -1;
    std::string MonsterSelectedIndex;
    std::int32_t MapBirthArea = 0;
    std::int32_t Level = 1;
    std::int32_t IsOver = 0;
    std::int32_t CampCannon = Define::Setting::InitMainCamp;
    std::int32_t CampWallID = 1;
    std::string CampComponent;
    std::string BrokenBuildings;
    std::string TroopDeployDefaultPermission;
    std::string TroopDeployBattlePermission;
    std::string BuildingComponentState;
    std::string BuildingUnitsSetTimesAdd;
    std::string BuildingUnitsSetCountAdd;
    std::string BuildingUnitsSetCostAdd;
    std::string IDVOModifies;
    std::string MagicTagVOModifies;
    std::string TroopDeployPositions;
    std::string TroopDeployProperties;
    std::string TroopDeployControllerCache;
    std::string TroopDeployControllerCallCache;
    std::string GetMagicsInBattle;
    std::string NodeTree;
    std::int32_t NeedStrength = 1;
    std::int32_t CanFixTower = 0;
    std::int32_t CanRePlayState = 0;
    std::int64_t PhysicalTime = 0;
    std::int32_t LastStageRewardID = 0;
    std::string BornPoints;
    std::int32_t BornMonsterGroupID = -1;
    std::int32_t BornMonsterGroupSelectIndex = -1;
    std::string PreSetDeployTroops;
    std::string MapTheme;
    std::int32_t MapGroupVoID = -1;
    std::string FarmHarvestTime = "0";
    std::int32_t FarmCertainCount = 0;
    std::int32_t FarmCertainCardCount = 0;
    std::int32_t StateSkillDeliverCount = 0;
    std::int32_t StateSkillDeliverPermissionAdd = 1;
    std::int32_t Multiple = 0;
    std::int32_t AutoFreeHeroSkill = 0;
    std::int32_t ShowChallengeRed = 0;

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
