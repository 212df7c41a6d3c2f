/*
 * Keeps one process-wide table of 32 layer names and translates between names, numbers and bit
 * masks. All methods go through Names(), so a rename shows in later look-ups at once, but masks
 * already built keep their bits.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them. With duplicate names the lowest layer wins.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i) {
        if (n[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // For "Water" and "UI" this sets bits 4 and 5, giving 0x30.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        log::Error("LayerMask.SetLayerName: layer {} is outside 0..31", layer);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
    auto& n = Names();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

bool LayerMask::LoadNames(const nlohmann::json& table, const std::string& source) {
    auto it = table.find("Layers");
    if (!table.is_object() || it == table.end() || !it->is_object()) {
        log::Error("LayerMask: {} has no \"Layers\" object; layer names unchanged", source);
        return false;
    }
    // Entries are applied one by one: a bad one is logged and skipped, and the result is still
    // true. Layers not listed keep their current names.
    for (auto& [key, value] : it->items()) {
        int layer = -1;
        try {
            std::size_t used = 0;
            layer = std::stoi(key, &used);
            // stoi accepts a numeric prefix, so "8x" would pass as 8; comparing the used length
            // rejects it.
            if (used != key.size()) layer = -1;
        } catch (const std::exception&) {
            layer = -1;
        }
        if (layer < 0 || layer > 31 || !value.is_string()) {
            log::Error("LayerMask: {} entry \"{}\" is not a layer 0..31 with a name; skipped", source, key);
            continue;
        }
        SetLayerName(layer, value.get<std::string>());
    }
    return true;
}

} // namespace engine
