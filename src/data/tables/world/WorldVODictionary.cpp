/*
 * Loads the world records into a file-ordered map and answers every lookup from it. OnInit starts
 * the load and the map is filled in the load callback, so lookups made earlier find no records.
 * Several lookups count on ids running from 1 to the record count.
 */
#include "data/tables/world/WorldVODictionary.h"

namespace KV {

void WorldVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/World.json");
}

void WorldVODictionary::Init(const std::string& path) {
    LoadFile<WorldVO>(path, [this](const auto&) {
        m_MapWorldVO = FileOrderMap<WorldVO>(ConfigLoader<WorldVO>::data().Data);
        SetIsLoad(true);
    });
}

const WorldVO& WorldVODictionary::GetWorldInfoById(std::int32_t wid) const {
    static const WorldVO empty{};
    const WorldVO* vo = m_MapWorldVO.Find(wid);
    return vo ? *vo : empty;
}

std::vector<const WorldVO*> WorldVODictionary::GetAllWorldInfo() const {
    std::vector<const WorldVO*> worlds;
    worlds.reserve(m_MapWorldVO.size());
    const auto count = static_cast<std::int32_t>(m_MapWorldVO.size());
    for (std::int32_t id = 1; id <= count; ++id)
        if (const WorldVO* vo = m_MapWorldVO.Find(id)) worlds.push_back(vo);
    return worlds;
}

const WorldVO* WorldVODictionary::GetLastWorld() const {
    return m_MapWorldVO.Find(static_cast<std::int32_t>(m_MapWorldVO.size()));
}

const WorldVO* WorldVODictionary::GetFirstWorld() const { return m_MapWorldVO.Find(1); }

const WorldVO* WorldVODictionary::GetMaxLevelNextChanged(std::int32_t world) const {
    const std::int32_t level = GetWorldInfoById(world).MaxLevel;
    // With MaxLevel 10, 10 and 20 for ids 1 to 3, asking for 1 gives record 3. An unknown world
    // compares against level 0.
    for (const WorldVO& vo : m_MapWorldVO)
        if (vo.ID > world && vo.MaxLevel > level) return &vo;
    return nullptr;
}

} // namespace KV
