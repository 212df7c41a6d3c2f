#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace KV {

// What the path weight modifier needs of a battle unit: the transform whose children
// "SingleWidthBorder" and "DoubleWidthBorder" hold the unit's border outlines. The unit
// base of the units library implements it next to IUnit; the modifier finds it by cast.
class IMapWeightUnit {
public:
    virtual ~IMapWeightUnit() = default;
    // None when the unit has no scene object.
    virtual engine::Transform* WeightTF() const = 0;
};

} // namespace KV
