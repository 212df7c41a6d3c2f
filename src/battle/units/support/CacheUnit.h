#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace KV {

class AUnit;
class AUnitComponent;

// What a bench slot holds.
enum class CacheUnitType : std::int32_t { Unit = 0, Component = 1 };

// The content of one bench slot: the preview units of a unit slot (id above 0), or the
// component of a component slot (id 0 or below names the component -id). The entry
// owns what it holds until Clear or InitComponentContent hands it back.
class CacheUnit {
public:
    // Above 0: a unit entry with no units; 0 or below: a component entry holding component -id.
    explicit CacheUnit(std::int32_t id);
    CacheUnit(KV::CacheUnitType type, std::vector<AUnit*> units);
    CacheUnit(const CacheUnit&) = delete;
    CacheUnit& operator=(const CacheUnit&) = delete;

    // Swaps in the component -id unless the entry's id is 0 or already id. The position is not used.
    void InitComponentContent(std::int32_t id, const glm::vec3& position);
    // A component entry hands its component back and takes id 0; a unit entry hands its
    // units back and keeps its id.
    void Clear();

    std::int32_t ID = 0;
    KV::CacheUnitType CacheUnitType = KV::CacheUnitType::Unit;
    std::vector<AUnit*> Units;
    AUnitComponent* Component = nullptr;
};

} // namespace KV
