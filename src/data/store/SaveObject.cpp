#include "data/store/SaveObject.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "core/helpers/Log.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

#define SAVE_PROPERTY(name) Property{#name, &SaveObject::name}
// A property whose row key was written into players' saves under an older spelling:
// it is read and written under that stored text.
#define SAVE_PROPERTY_STORED_AS(name, stored) Property{stored, &SaveObject::name}

const std::vector<SaveObject::Property>& SaveObject::Properties() {
    static const std::vector<Property> list = {
        SAVE_PROPERTY(AppVersion),
        SAVE_PROPERTY(DailySellState),
        SAVE_PROPERTY_STORED_AS(RechargeDaily, "RechageDaily"),
        SAVE_PROPERTY(MaxMap),
        SAVE_PROPERTY(MaxMission),
        SAVE_PROPERTY(MapID),
        SAVE_PROPERTY(MapFinishNodeCount),
        SAVE_PROPERTY(MapGroup),
        SAVE_PROPERTY(MapNodeID),
        SAVE_PROPERTY(MonsterGroupID),
        SAVE_PROPERTY(MonsterSelectedIndex),
        SAVE_PROPERTY(MapBirthArea),
        SAVE_PROPERTY(Level),
        SAVE_PROPERTY(IsOver),
        SAVE_PROPERTY(CampCannon),
        SAVE_PROPERTY(CampWallID),
        SAVE_PROPERTY(CampComponent),
        SAVE_PROPERTY(BrokenBuildings),
        SAVE_PROPERTY(TroopDeployDefaultPermission),
        SAVE_PROPERTY(TroopDeployBattlePermission),
        SAVE_PROPERTY(BuildingComponentState),
        SAVE_PROPERTY(BuildingUnitsSetTimesAdd),
        SAVE_PROPERTY(BuildingUnitsSetCountAdd),
        SAVE_PROPERTY(BuildingUnitsSetCostAdd),
        SAVE_PROPERTY_STORED_AS(IDVOModifies, "IDVOModifys"),
        SAVE_PROPERTY_STORED_AS(MagicTagVOModifies, "MagicTagVOModifys"),
        SAVE_PROPERTY(TroopDeployPositions),
        SAVE_PROPERTY(TroopDeployProperties),
        SAVE_PROPERTY_STORED_AS(TroopDeployControllerCache, "TroopDeployControlerCanche"),
        SAVE_PROPERTY_STORED_AS(TroopDeployControllerCallCache, "TroopDeployControlerCallCanche"),
        SAVE_PROPERTY(GetMagicsInBattle),
        SAVE_PROPERTY(NodeTree),
        SAVE_PROPERTY(NeedStrength),
        SAVE_PROPERTY(CanFixTower),
        SAVE_PROPERTY(CanRePlayState),
        SAVE_PROPERTY(PhysicalTime),
        SAVE_PROPERTY(LastStageRewardID),
        SAVE_PROPERTY(BornPoints),
        SAVE_PROPERTY(BornMonsterGroupID),
        SAVE_PROPERTY(BornMonsterGroupSelectIndex),
        SAVE_PROPERTY(PreSetDeployTroops),
        SAVE_PROPERTY(MapTheme),
        SAVE_PROPERTY(MapGroupVoID),
        SAVE_PROPERTY_STORED_AS(FarmHarvestTime, "FarmHavestTime"),
        SAVE_PROPERTY(FarmCertainCount),
        SAVE_PROPERTY(FarmCertainCardCount),
        SAVE_PROPERTY(StateSkillDeliverCount),
        SAVE_PROPERTY_STORED_AS(StateSkillDeliverPermissionAdd, "StateSkillDeliverPermmisionAdd"),
        SAVE_PROPERTY(Multiple),
        SAVE_PROPERTY(AutoFreeHeroSkill),
        SAVE_PROPERTY(ShowChallengeRed),
    };
    return list;
}

#undef SAVE_PROPERTY
#undef SAVE_PROPERTY_STORED_AS

const SaveObject::Property* SaveObject::FindProperty(const std::string& name) {
    const auto& list = Properties();
    auto it = std::find_if(list.begin(), list.end(), [&](const Property& p) { return name == p.name; });
    return it == list.end() ? nullptr : &*it;
}

SaveObject::SaveObject(std::string tableName)
    : TableName(std::move(tableName)), savedCache(std::make_shared<std::map<std::string, std::string>>()) {}

std::string SaveObject::PropertyText(const Property& property) const {
    return std::visit(
        [this](auto field) -> std::string {
            using T = std::remove_cvref_t<decltype(this->*field)>;
            if constexpr (std::is_same_v<T, std::string>)
                return this->*field;
            else
                return std::to_string(this->*field);
        },
        property.field);
}

bool SaveObject::SetPropertyText(const Property& property, const std::string& text) {
    return std::visit(
        [&](auto field) -> bool {
            using T = std::remove_cvref_t<decltype(this->*field)>;
            if constexpr (std::is_same_v<T, std::string>) {
                this->*field = text;
                return true;
            } else {
                DbValue cell{DbValue::Kind::Text, 0, 0.0, text};
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    auto v = cell.ToInt32();
                    if (!v) return false;
                    this->*field = *v;
                } else {
                    auto v = cell.ToInt64();
                    if (!v) return false;
                    this->*field = *v;
                }
                return true;
            }
        },
        property.field);
}

SaveObject SaveObject::Load(const std::string& tableName) {
    SaveObject save(tableName);
    DataBase& db = Singleton<DataBase>::Dock();
    if (!db.IsConnected()) {
        engine::log::Error("SaveObject: the database is not open; \"{}\" starts with its start values", tableName);
        return save;
    }
    try {
        if (!db.IsExitTable(tableName)) {
            save.Save();
            return save;
        }
        DbRows rows = db.SelectFullTableData(tableName);
        DataBase::Queue deletes;
        for (const auto& row : rows) {
            if (row.size() < 3) continue;
            const std::string& name = row[1].AsText();
            const std::string& text = row[2].AsText();
            const Property* property = FindProperty(name);
            if (!property) {
                deletes.push_back({"Property", name});
                continue;
            }
            if (!save.SetPropertyText(*property, text)) {
                engine::log::Error("SaveObject: table \"{}\" row {} \"{}\" holds \"{}\", not a number; it keeps {}",
                                   tableName, row[0].integer, name, text, save.PropertyText(*property));
                continue;
            }
            (*save.savedCache)[name] = text;
        }
        if (!deletes.empty()) db.DeleteBatchDatas(tableName, deletes);
    } catch (const std::exception& e) {
        engine::log::Error("SaveObject: cannot read table \"{}\": {}; it is not written in this run so that the "
                           "stored progress stays",
                           tableName, e.what());
        save.unreadable = true;
    }
    return save;
}

void SaveObject::Save() {
    Log::Error("SaveObject Save...");
    if (unreadable) {
        engine::log::Error("SaveObject: \"{}\" was not read at start; not saved", TableName);
        return;
    }
    std::map<std::string, std::string> fresh;
    std::map<std::string, std::string> queued;
    DataBase::Queue values, conditions, deletes;
    for (const Property& property : Properties()) {
        std::string text = PropertyText(property);
        auto cached = savedCache->find(property.name);
        bool same = cached != savedCache->end() && cached->second == text;
        if (!same) {
            values.push_back({property.name, text});
            conditions.push_back({"Property", property.name});
            queued[property.name] = text;
        }
        fresh[property.name] = std::move(text);
    }
    for (const auto& [name, text] : *savedCache)
        if (!fresh.count(name)) deletes.push_back({"Property", name});
    *savedCache = std::move(fresh);

    // A row whose write failed leaves the cache, so the next save writes it again.
    std::weak_ptr<std::map<std::string, std::string>> cache = savedCache;
    auto forget = [cache, queued](bool ok) {
        if (ok) return;
        auto c = cache.lock();
        if (!c) return;
        for (const auto& [name, text] : queued) {
            auto it = c->find(name);
            if (it != c->end() && it->second == text) c->erase(it);
        }
    };
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        if (!values.empty()) {
            if (!db.IsExitTable(TableName)) db.CreateTable(TableName, {"Property", "Value"}, {"String", "String"});
            db.InsertOrUpdateDataBatches(TableName, values, conditions, forget);
        }
        if (!deletes.empty() && db.IsExitTable(TableName)) db.DeleteBatchDatas(TableName, deletes);
    } catch (const std::exception& e) {
        engine::log::Error("SaveObject: cannot save \"{}\": {}", TableName, e.what());
        forget(false);
    }
}

void SaveObject::Reset() {
    MapFinishNodeCount = 0;
    MapGroup = 0;
    MapNodeID = 0;
    MonsterGroupID = 0;
    MonsterSelectedIndex.clear();
    MapBirthArea = 0;
    Level = 1;
    CampCannon = CampCannon / 10 * 10;
    CampWallID = 1;
    CampComponent.clear();
    BrokenBuildings.clear();
    TroopDeployBattlePermission.clear();
    BuildingComponentState.clear();
    BuildingUnitsSetTimesAdd.clear();
    BuildingUnitsSetCountAdd.clear();
    BuildingUnitsSetCostAdd.clear();
    IDVOModifies.clear();
    MagicTagVOModifies.clear();
    TroopDeployPositions.clear();
    TroopDeployProperties.clear();
    TroopDeployControllerCache.clear();
    TroopDeployControllerCallCache.clear();
    GetMagicsInBattle.clear();
    NodeTree.clear();
    NeedStrength = 1;
    CanFixTower = 0;
    CanRePlayState = 0;
    BornPoints.clear();
    BornMonsterGroupID = 0;
    BornMonsterGroupSelectIndex = 0;
    MapGroupVoID = -1;
    StateSkillDeliverCount = 0;
    StateSkillDeliverPermissionAdd = 1;
    Multiple = 0;
}

} // namespace KV
