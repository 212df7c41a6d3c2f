#pragma once

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

struct UnitVO;

// What the deploy page asks of the unit screens' hero sheet, which lives in the
// library above it: the sheet beside the carousel filled for the chosen hero.
class IDeployHeroSheet {
public:
    virtual ~IDeployHeroSheet() = default;
    // The hero sheet under `sheet` ("HeroEquipment") filled for the record: head,
    // weapons and buffs.
    virtual void FillHeroSheet(engine::GameObject& sheet, const UnitVO& hero) = 0;
};

} // namespace KV
