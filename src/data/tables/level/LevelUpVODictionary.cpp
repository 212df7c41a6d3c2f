/*
 * Loads the unlock records of the units and answers questions about them by scanning the list from
 * the front. Init stores the rows and marks the table loaded, then has the level system start when
 * the unit table is ready. Lookups that return records give pointers into the stored list, which a
 * new load replaces, so they should not be kept across a reload; GetCampCannons returns copies
 * instead.
 */
#include "data/tables/level/LevelUpVODictionary.h"

#include "contracts/IProgressionTables.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

void LevelUpVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/LevelUp.json");
}

void LevelUpVODictionary::Init(const std::string& path) {
    LoadFile<LevelUpVO>(path, [this](const auto&) {
        // Takes the loader's row list and not the callback's argument, as the lookups promise file
        // order.
        m_MapLevelUpVO = FileOrderMap<LevelUpVO>(ConfigLoader<LevelUpVO>::data().Data);
        SetIsLoad(true);
        // The level system makes a hero's evolution entry from the unit's record: it
        // starts once the unit table is in as well.
        Singleton<UnitVODictionary>::Dock().WhenLoaded([] {
            Services::Get<IProgressionTables>().ActivateLevelSystem();
        });
    });
}

const LevelUpVO* LevelUpVODictionary::GetLevelUpByUidTid(std::int32_t unitId, std::int32_t type) const {
    for (const LevelUpVO& vo : m_MapLevelUpVO)
        if (vo.Value == unitId && vo.Type == type) return &vo;
    return nullptr;
}

std::vector<const LevelUpVO*> LevelUpVODictionary::GetAllLevelUpInfo() const {
    std::vector<const LevelUpVO*> all;
    for (const LevelUpVO& vo : m_MapLevelUpVO) all.push_back(&vo);
    return all;
}

std::vector<std::int32_t> LevelUpVODictionary::GetUnlockInWorldUnit(std::int32_t worldId) const {
    std::vector<std::int32_t> units;
    for (const LevelUpVO& vo : m_MapLevelUpVO)
        if (vo.UnLockType == 0 && vo.UnLockValue == worldId) units.push_back(vo.Value);
    return units;
}

std::int32_t LevelUpVODictionary::GetNearestUnlockLevel() const {
    const std::int32_t maxMap = Model::TablesReadSave().MaxMap;
    std::int32_t nearest = 10000;
    // Tells "none yet" apart from a real value, so an unlock value above 10000 can still win. With
    // MaxMap 3 and values 2, 7 and 5 the result is 5.
    bool found = false;
    for (const LevelUpVO& vo : m_MapLevelUpVO) {
        if (vo.UnLockValue > maxMap && (!found || vo.UnLockValue < nearest)) {
            nearest = vo.UnLockValue;
            found = true;
        }
    }
    return nearest;
}

std::int32_t LevelUpVODictionary::GetUnitTab(std::int32_t unitId) const {
    for (const LevelUpVO& vo : m_MapLevelUpVO)
        if (vo.Value == unitId) return vo.Tab;
    return -1;
}

std::vector<UnitVO> LevelUpVODictionary::GetCampCannons() const {
    std::vector<UnitVO> camps;
    const auto& units = Singleton<UnitVODictionary>::Dock();
    for (const LevelUpVO& vo : m_MapLevelUpVO) {
        // Tab is tested first to spare the unit lookup and copy for other tabs.
        if (vo.Tab != 0) continue;
        UnitVO unit = units.GetUnitVOByID(vo.Value);
        if (unit.FunctionType == UnitVO::FunctionCamp) camps.push_back(std::move(unit));
    }
    return camps;
}

} // namespace KV
