/*
 * Loads monster strengths from two files and answers lookups by attribute id or by place. OnInit
 * starts both loads; each callback fills its own container and raises its own flag, so the loads
 * may finish in either order and the table counts as loaded only after the second. Lookups by
 * place convert a layer into a stage, then scan the configs in file order.
 */
#include "data/tables/monster/MonsterAttributeVODictionary.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/map/MapVODictionary.h"

namespace KV {

void MonsterAttributeVODictionary::OnInit() {
    ASingleton::OnInit();
    InitAttributes("/MonsterAttribute.json");
    InitConfigs("/MonsterAttributeConfig.json");
}

void MonsterAttributeVODictionary::InitAttributes(const std::string& path) {
    LoadFile<MonsterAttributeVO>(path, [this](const auto&) {
        // By attribute id; a later set of the same attribute id replaces an earlier one.
        std::map<std::int32_t, MonsterAttributeVO> sets;
        for (const MonsterAttributeVO& vo : ConfigLoader<MonsterAttributeVO>::data().Data)
            sets.insert_or_assign(vo.MonsterAttributeID, vo);
        // The map is built aside and moved in whole, so ids from a former load do not linger.
        m_MapMonsterAttributeVOs = std::move(sets);
        isAttributeLoad = true;
        SetIsLoad(isAttributeLoad && isConfigLoad);
    });
}

void MonsterAttributeVODictionary::InitConfigs(const std::string& path) {
    LoadFile<MonsterAttributeConfig>(path, [this](const auto&) {
        m_MapMonsterAttributeConfigs =
            FileOrderMap<MonsterAttributeConfig>(ConfigLoader<MonsterAttributeConfig>::data().Data);
        isConfigLoad = true;
        SetIsLoad(isAttributeLoad && isConfigLoad);
    });
}

const MonsterAttributeVO* MonsterAttributeVODictionary::GetMonsterAttributeVOByMonsterAttributeID(
    std::int32_t aid) const {
    auto it = m_MapMonsterAttributeVOs.find(aid);
    return it == m_MapMonsterAttributeVOs.end() ? nullptr : &it->second;
}

// When the map table or the tree is not found, layers stays 0 and the stage searched is 1 - sid,
// for example -2 for sid 3.
const MonsterAttributeConfig* MonsterAttributeVODictionary::GetMonsterAttributeByWidPidSid(std::int32_t wid,
                                                                                           std::int32_t pid,
                                                                                           std::int32_t sid) const {
    // The layers of the world's stage tree (a battle's node tree is made with them).
    std::int32_t layers = 0;
    if (const auto* maps = SingletonHub::Instance().Find<MapVODictionary>())
        if (const MapVO* tree = maps->GetMapVOByWidAndSid(wid, pid)) layers = tree->Layers;
    return GetMonsterAttributeByLayers(wid, pid, sid, layers);
}

const MonsterAttributeConfig* MonsterAttributeVODictionary::GetMonsterAttributeByLayers(std::int32_t wid,
                                                                                        std::int32_t pid,
                                                                                        std::int32_t sid,
                                                                                        std::int32_t layers) const {
    // Stages count from the far end of the tree: with 10 layers, sid 1 gives stage 10 and sid 10
    // gives stage 1.
    const std::int32_t stage = layers - sid + 1;
    for (const MonsterAttributeConfig& vo : m_MapMonsterAttributeConfigs)
        if (vo.World == wid && vo.StageTree == pid && vo.Stage == stage) return &vo;
    return nullptr;
}

} // namespace KV
