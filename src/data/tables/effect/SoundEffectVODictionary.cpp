/*
 * Loads the sound records by ID and hands out pointers into its own map.
 */
#include "data/tables/effect/SoundEffectVODictionary.h"

namespace KV {

void SoundEffectVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Sound.json");
}

void SoundEffectVODictionary::Init(const std::string& path) {
    LoadFile<SoundVO>(path, [this](const std::map<std::int32_t, SoundVO>& map) {
        // A copy, because the loader's map is cleared on the next load of SoundVO.
        m_AeVOMap = map;
        SetIsLoad(true);
    });
}

const SoundVO* SoundEffectVODictionary::GetSoundVO(std::int32_t id) const {
    auto it = m_AeVOMap.find(id);
    return it == m_AeVOMap.end() ? nullptr : &it->second;
}

} // namespace KV
