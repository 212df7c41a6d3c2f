/*
 * Collects broken buildings while a record is open and converts the record to and from JSON text.
 * Close writes and drops the record; Parse reads such a text back and checks each entry before
 * keeping it.
 */
#include "battle/field/BrokenBuildings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace KV {

void BrokenBuildings::Add(BrokeBuildingConfig building) {
    if (open_) open_->brokenBuildings.push_back(std::move(building));
}

std::string BrokenBuildings::Close() {
    if (!open_) return {};
    std::string text = Write(*open_);
    open_.reset();
    return text;
}

std::string BrokenBuildings::Write(const BrokenBuilds& record) {
    // The ordered type keeps the keys as written here; the plain json type would sort them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BrokeBuildingConfig& b : record.brokenBuildings)
        list.push_back({{"id", b.id}, {"x", b.x}, {"z", b.z}, {"state", b.state}});
    nlohmann::ordered_json root;
    root["brokenBuildings"] = std::move(list);
    // Indent -1 gives one compact line, and bytes that are not valid UTF-8 are replaced instead of
    // making dump throw.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<BrokenBuilds> BrokenBuildings::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // With exceptions off, bad text gives a discarded value, which is tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log::Warning("BrokenBuildings: the stored broken buildings are no JSON object; nothing rebuilt");
        return std::nullopt;
    }
    BrokenBuilds record;
    auto list = root.find("brokenBuildings");
    // An object without the list counts as a record with no buildings, not as a failure.
    if (list == root.end() || !list->is_array()) return record;
    auto whole = [](const nlohmann::json& entry, const char* key, std::int32_t& into) {
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_number_integer()) return false;
        const auto value = it->get<std::int64_t>();
        // A whole number such as 3000000000 does not fit 32 bits and is refused rather than cut
        // down.
        if (value < INT32_MIN || value > INT32_MAX) return false;
        into = static_cast<std::int32_t>(value);
        return true;
    };
    for (const nlohmann::json& entry : *list) {
        BrokeBuildingConfig b;
        if (!entry.is_object() || !whole(entry, "id", b.id) || !whole(entry, "x", b.x) || !whole(entry, "z", b.z)) {
            engine::log::Warning("BrokenBuildings: a stored broken building is not of the record's shape; skipped");
            continue;
        }
        auto state = entry.find("state");
        if (state != entry.end() && state->is_string()) b.state = state->get<std::string>();
        record.brokenBuildings.push_back(std::move(b));
    }
    return record;
}

} // namespace KV
