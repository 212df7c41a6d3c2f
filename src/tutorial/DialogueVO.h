#pragma once
#include <cstdint>

#include "engine/scene/Math.h"

namespace KV {

// One line of a guide dialogue: whose face shows, which language text, and where the
// bubble stands (a world position of the game view).
struct DialogueVO {
    std::int32_t unitID = 0;
    std::int32_t langId = 0;
    engine::Vector3 pos{0.f};

    DialogueVO() = default;
    DialogueVO(std::int32_t unit, std::int32_t textId, engine::Vector3 position)
        : unitID(unit), langId(textId), pos(position) {}
};

} // namespace KV
