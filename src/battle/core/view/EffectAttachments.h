#pragma once
#include <optional>

#include "contracts/IBattleManager.h"

namespace KV {

// Which visual effects follow which unit's position or rotation, so that a unit
// leaving the battle stops every effect that followed it, and an effect handed back
// leaves the records. One registry for positions, one for rotations; each exists from
// its first attachment until it is cleared.
class EffectAttachments {
public:
    using EffectMap = IBattleManager::EffectMap;
    enum class Follow { Position, Rotation };

    // The effect once in the unit's list.
    void Attach(Follow follow, IUnit* unit, AEffect* effect);
    // Every effect of the unit stops following (its followed transform cleared) and
    // the unit is forgotten.
    void DetachByUnit(Follow follow, IUnit* unit);
    // The effect leaves every list; its followed transform is left alone.
    void DetachByEffect(Follow follow, AEffect* effect);
    // Every recorded effect stops following; the registry is dropped.
    void ClearAll(Follow follow);

    // The registry (empty while there is none).
    const EffectMap& Map(Follow follow) const;
    void SetMap(Follow follow, EffectMap effects) { Slot(follow) = std::move(effects); }
    bool Exists(Follow follow) const { return Slot(follow).has_value(); }

private:
    std::optional<EffectMap>& Slot(Follow follow) { return follow == Follow::Position ? pos_ : rotate_; }
    const std::optional<EffectMap>& Slot(Follow follow) const { return follow == Follow::Position ? pos_ : rotate_; }

    std::optional<EffectMap> pos_, rotate_;
};

} // namespace KV
