#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/effect/EffectVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The visual effect table ("/Effect.json"), keyed by EffectID. Lookups hand out
// the shared records.
class EffectVODictionary : public TConfigTable<EffectVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The record with that EffectID, or none.
    const EffectVO* GetEffectVO(std::int32_t effectId) const;

    std::map<std::int32_t, EffectVO> m_EffectVOMap;
};

} // namespace KV
