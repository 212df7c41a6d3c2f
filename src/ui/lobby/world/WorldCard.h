#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

struct WorldVO;

// One card of a world strip (a copy of the strip's card template "MapPanel"): the
// world's picture with its lock, its position and id, and its stage caption. The
// world map and the challenge page fill their cards with it.
struct WorldCard {
    static constexpr const char* FacePath = "Map/Face";
    static constexpr const char* LockPath = "Map/Face/Lock";
    static constexpr const char* InfoPath = "Map/Face/Info";
    static constexpr const char* NamePath = "Map/Name";
    static constexpr const char* SerialPath = "Map/Name/serial/num";
    static constexpr const char* IdPath = "Map/Name/serial/nameIcon/Num";
    static constexpr const char* TextPath = "Map/Name/Text";
    // The text id of the stage caption in front of "{progress}/{missions}".
    static constexpr std::int32_t StageCaption = 900301;

    // "worldSprite_" and the world's Icon.
    static std::string SpriteName(const WorldVO& world);
    // The parts every entry refreshes: picture, lock, position (`index` + 1), id and
    // caption.
    static void Refresh(engine::Transform& card, const WorldVO& world, int index, std::int32_t progress,
                        std::int32_t missions, bool locked);
    // The card's part at `path`, or none.
    static engine::GameObject* Part(const engine::Transform& card, std::string_view path);
    static void SetText(const engine::Transform& card, std::string_view path, const std::string& text);
    static void SetShown(engine::GameObject* part, bool shown);
};

} // namespace KV
