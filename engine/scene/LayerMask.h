#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A set of the 32 layers as bits, and the table of layer names.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
    static constexpr std::uint32_t Nothing = 0u;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    static LayerMask Of(std::uint32_t bits) { return LayerMask{bits}; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water", 5 "UI").
    static void ResetNames();
    // Reads {"Layers": {"8": "Unit", ...}} on top of the built-in names; false (and
    // a log line) for a malformed table.
    static bool LoadNames(const nlohmann::json& table, const std::string& source);
};

} // namespace engine
