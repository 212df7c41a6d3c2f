#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/item/MagicVO.h"

namespace KV {

// The run magics ("/Magic.json") by magic id and level. A magic id and level twice
// leave the table unloaded, reported like any refused file. Lookups hand out the
// shared records.
class MagicVODictionary : public TConfigTable<MagicVODictionary> {
public:
    // The levels of one magic id; the kind and first record are those of the first
    // record of the id in the file.
    struct MagicLevels {
        std::int32_t Kind = 0;
        std::int32_t FirstLevel = 0;
        std::map<std::int32_t, MagicVO> Levels;
        const MagicVO& First() const { return Levels.at(FirstLevel); }
    };

    void OnInit() override;
    void Init(const std::string& path);

    const MagicVO* GetMagicVOByMagicId(std::int32_t magicId, std::int32_t level) const;
    // The kind of the magic id; 0 when missing.
    std::int32_t GetMagicKind(std::int32_t magicId) const;
    // The highest level of the magic id; 0 when missing.
    std::int32_t GetMaxLevelOfMagic(std::int32_t magicId) const;
    // For "id:level,id:level,...": the records in item order (none where an item
    // names no record); none for an empty text.
    std::optional<std::vector<const MagicVO*>> GetMagicsByIds(const std::string& text) const;
    // True when the Mutex masks of the first records of the two ids share a bit.
    bool isMutexWithEachOther(std::int32_t magicA, std::int32_t magicB) const;
    const MagicVO* GetMagicByID(std::int32_t recordId) const;
    std::int32_t GetMagicKindByID(std::int32_t recordId) const;

    std::map<std::int32_t, MagicLevels> m_MapIdMagicVO;
};

} // namespace KV
