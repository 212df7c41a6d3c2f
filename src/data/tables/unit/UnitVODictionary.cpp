/*
 * Keeps the units in a map sorted by id and hands out clones, so callers may change what they get
 * without touching the table. Code that needs the units early queues itself with WhenLoaded, and
 * Init runs the queue once the file is in.
 */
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
        // The queue is emptied before its callbacks run, so a later load can't run them again. The
        // loaded flag is already set, so a callback that calls WhenLoaded has its function run at
        // once.
        std::vector<std::function<void()>> waiting = std::move(whenLoaded_);
        whenLoaded_.clear();
        for (auto& then : waiting) then();
    });
}

void UnitVODictionary::WhenLoaded(std::function<void()> then) {
    if (IsLoad()) then();
    else whenLoaded_.push_back(std::move(then));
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
