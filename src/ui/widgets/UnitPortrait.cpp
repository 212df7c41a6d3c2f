/*
 * Chooses a unit's sprite from its function type and icon number and puts it on an image. Show
 * builds on SpriteName and tries the standing picture before the plain one.
 */
#include "ui/widgets/UnitPortrait.h"

#include <cstdint>

#include "core/media/SpriteDictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/ui/Image.h"

namespace KV {
namespace {
// The function type of helper units (assistants), which has no name in the unit record.
constexpr std::int32_t Helper = 300;
} // namespace

std::string UnitPortrait::SpriteName(const UnitVO& vo) {
    switch (vo.FunctionType) {
        case UnitVO::FunctionTower:
        case UnitVO::FunctionWall:
        case UnitVO::FunctionCamp: return "tower_" + std::to_string(vo.Icon);
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary: return "troop_" + std::to_string(vo.Icon);
        case Helper: return "helper_" + std::to_string(vo.Icon);
        case UnitVO::FunctionDeliver: return "deliver_" + std::to_string(vo.Icon);
        default: return {};
    }
}

bool UnitPortrait::Show(engine::Image& image, const UnitVO& vo) {
    const std::string base = SpriteName(vo);
    // A tower with icon 12 tries "tower_12_show_0" first and "tower_12" second. An empty base
    // skips both lookups.
    std::shared_ptr<engine::Sprite> sprite = base.empty() ? nullptr : SpriteDictionary::GetUISprite(base + "_show_0");
    if (!sprite && !base.empty()) sprite = SpriteDictionary::GetUISprite(base);
    image.SetSprite(sprite);
    // The colour is written on both paths, so an image made transparent for one unit becomes
    // visible again for the next. This also resets any tint to white.
    image.SetColor(engine::Vector4(1.f, 1.f, 1.f, sprite ? 1.f : 0.f));
    return sprite != nullptr;
}

} // namespace KV
