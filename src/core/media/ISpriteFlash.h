#pragma once
#include <string_view>

namespace KV {

// A sprite flash on demand: flashing in and fading back out. The component that does
// it lives above the core and is reached by its registered type name.
class ISpriteFlash {
public:
    // The component type name under which the flash is registered.
    static constexpr std::string_view ComponentName = "SpriteClickFlash";

    virtual ~ISpriteFlash() = default;
    virtual void In() = 0;
    virtual void Out() = 0;
};

} // namespace KV
