#pragma once

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

struct UnitVO;

// Where a unit's scene object comes from: the template for its record's function type
// in the battle's template tables. Walls and terrain pieces look first under the
// appearance followed by the battle's terrain theme (0 outside a battle); a terrain
// piece picks one of its variants with the cosmetic stream.
class UnitViewTemplate {
public:
    // None when the table or the entry is missing (a terrain piece logs it).
    static const engine::GameObject* Find(const UnitVO& vo, int theme);
};

} // namespace KV
