/*
 * Reads a kind from its exact, case-sensitive name or else from a decimal number.
 */
#include "core/hub/MapCellEffectGameObject.h"

#include <charconv>

namespace KV {

std::optional<MapCellEffectGameObject> ParseMapCellEffectGameObject(std::string_view text) {
    // The position in this list is the enum value, so its order must follow the enum.
    static constexpr std::string_view names[] = {"None", "RedFire", "BlueFire"};
    for (int i = 0; i < 3; ++i) {
        if (text == names[i]) return static_cast<MapCellEffectGameObject>(i);
    }
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The pointer check refuses trailing characters: "1x" parses as 1 but stops at the x. Empty
    // text and "3" give nothing either.
    if (ec != std::errc{} || p != text.data() + text.size() || n < 0 || n > 2) return std::nullopt;
    return static_cast<MapCellEffectGameObject>(n);
}

} // namespace KV
