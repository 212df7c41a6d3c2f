#pragma once
#include <array>
#include <cstdint>
#include <set>

#include "battle/map/MapCellEffectType.h"

namespace KV {

// One cell that carries, or recently carried, an effect: a state time, an owner, a
// target camp, a strength and a view per effect type.
class MapCellBasket {
public:
    struct StateProperty {
        std::int32_t CombatIdentify = -1;
        std::int32_t CombatTargetCamp = -1;
        std::int32_t EffectValue = 0;
        std::int32_t View = 0;
    };
    template <typename T>
    using PerType = std::array<T, MapCellEffectTypeCount>;

    MapCellBasket(int x, int y);

    // The reset for a new cell: new unique id, every state absent.
    void SetXY(int x, int y);
    void UpdateUniqueID();
    std::uint64_t UniqueID() const { return uniqueId_; }
    std::int64_t InstanceID() const { return instanceId_; }

    bool Has(MapCellEffectType type) const { return States[Index(type)] > -2.f; }
    void SetEffectState(MapCellEffectType type, float time);
    // Sets the owner and the view the owner gives for the type.
    void SetEffectStatePropertyCombatIdentify(MapCellEffectType type, std::int32_t value);
    void SetEffectStatePropertyCombatTargetCamp(MapCellEffectType type, std::int32_t value);
    void SetEffectStatePropertyEffectValue(MapCellEffectType type, std::int32_t value);
    std::int32_t QueryEffectsStatePropertyCombatIdentify(MapCellEffectType type) const;
    std::int32_t QueryEffectsStatePropertyCombatTargetCamp(MapCellEffectType type) const;
    std::int32_t QueryEffectsStatePlusEffectValue(MapCellEffectType type) const;
    void AddUnit(std::uint64_t uniqueId) { aUnits.insert(uniqueId); }
    // Empties the unit set; at the map's disposal.
    void Release();

    static std::size_t Index(MapCellEffectType type) { return static_cast<std::size_t>(type); }

    int pos_x = 0;
    int pos_y = 0;
    std::set<std::uint64_t> aUnits;
    PerType<float> States{};
    PerType<StateProperty> StatesProperties{};
    PerType<std::int32_t> viewState{};
    MapCellEffectType tempType = MapCellEffectType::Normal;
    bool isNeedActive = false;
    float lastTime = -1.f;
    float intervalTime = 0.f;

private:
    std::int64_t instanceId_;
    std::uint64_t uniqueId_ = 0;
};

} // namespace KV
