#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/tables/combat/BulletVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The bullet table ("/Bullet.json"). Lookups hand out copies.
class BulletVODictionary : public TConfigTable<BulletVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // A copy of the record, or none.
    std::optional<BulletVO> GetBulletInfoByID(std::int32_t id) const;

    std::map<std::int32_t, BulletVO> m_MapBulletVO;
};

} // namespace KV
