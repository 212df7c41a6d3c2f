#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/effect/SoundVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The sound table ("/Sound.json"). Lookups hand out the shared records.
class SoundEffectVODictionary : public TConfigTable<SoundEffectVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record with that ID, or none.
    const SoundVO* GetSoundVO(std::int32_t id) const;

    std::map<std::int32_t, SoundVO> m_AeVOMap;
};

} // namespace KV
