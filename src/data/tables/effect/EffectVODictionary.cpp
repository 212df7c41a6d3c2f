/*
 * Loads the effect records and rekeys them from ID to EffectID, so both keys must be unique for
 * the table to load.
 */
#include "data/tables/effect/EffectVODictionary.h"

#include "data/tables/framework/ConfigFile.h"

namespace KV {

void EffectVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Effect.json");
}

void EffectVODictionary::Init(const std::string& path) {
    LoadFile<EffectVO>(path, [this, path](const std::map<std::int32_t, EffectVO>&) {
        // Indexed by EffectID in file order; an EffectID twice leaves the table unloaded.
        std::map<std::int32_t, EffectVO> byEffect;
        const auto& records = ConfigLoader<EffectVO>::data().Data;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // emplace keeps the first record and reports the clash: EffectIDs 5, 7, 5 stop at
            // record 2.
            if (!byEffect.emplace(records[i].EffectID, records[i]).second) {
                const std::string reason =
                    "record " + std::to_string(i) + ": duplicate EffectID " + std::to_string(records[i].EffectID);
                ConfigFile::ReportFailure(path, reason);
                // EndFile has already run for this file, so only the failure is recorded;
                // m_EffectVOMap keeps its earlier content.
                MarkFailed(path, reason);
                return;
            }
        }
        m_EffectVOMap = std::move(byEffect);
        SetIsLoad(true);
    });
}

const EffectVO* EffectVODictionary::GetEffectVO(std::int32_t effectId) const {
    auto it = m_EffectVOMap.find(effectId);
    return it == m_EffectVOMap.end() ? nullptr : &it->second;
}

} // namespace KV
