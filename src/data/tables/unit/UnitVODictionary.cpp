#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

void UnitVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Unit.json");
}

void UnitVODictionary::Init(const std::string& path) {
    LoadFile<UnitVO>(path, [this](const std::map<std::int32_t, UnitVO>& map) {
        m_MapUnitVO = map;
        SetIsLoad(true);
    });
}

UnitVO UnitVODictionary::GetUnitVOByID(std::int32_t id) const {
    auto it = m_MapUnitVO.find(id);
    return it == m_MapUnitVO.end() ? UnitVO{} : it->second.Clone();
}

std::vector<UnitVO> UnitVODictionary::GetCampCannons() const {
    std::vector<UnitVO> camps;
    for (const auto& [id, vo] : m_MapUnitVO)
        if (vo.FunctionType == UnitVO::FunctionCamp) camps.push_back(vo.Clone());
    return camps;
}

} // namespace KV
