#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

// The unit table ("/Unit.json"). Lookups hand out copies.
class UnitVODictionary : public TConfigTable<UnitVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // A copy of the record; an empty record (ID 0) for an unknown id.
    UnitVO GetUnitVOByID(std::int32_t id) const;
    // Copies of every camp record (function type 10), in id order.
    std::vector<UnitVO> GetCampCannons() const;
    // Runs `then` once the table has loaded: now when it has, else right after its
    // file came in.
    void WhenLoaded(std::function<void()> then);

    std::map<std::int32_t, UnitVO> m_MapUnitVO;

private:
    std::vector<std::function<void()>> whenLoaded_;
};

} // namespace KV
