/*
 * Collects broken buildings while a record is open, turns the record into JSON when it closes, and
 * later builds the stored buildings again. Both Add overloads end in the same append, which does
 * nothing without an open record. Close hands its text to the caller and saves nothing itself.
 * Rebuild and Recover both go through Parse, so they accept and skip the same entries, but they
 * call different build methods of the manager.
 */
#include "battle/core/BrokenBuildings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

void BrokenBuildings::Add(BrokeBuildingConfig building) {
    if (open_) open_->brokenBuildings.push_back(std::move(building));
}

void BrokenBuildings::Add(IUnit& unit, const IBattleManager& manager,
                          const std::function<std::string(const IUnit&)>& campState) {
    auto* u = dynamic_cast<AUnit*>(&unit);
    // A unit that is not an AUnit is left out without a log line, since the cast is needed for its
    // position and unique id.
    if (!u || !open_) return;
    BrokeBuildingConfig entry;
    entry.id = unit.VO().ID;
    manager.LocationIndex(u->Position(), entry.x, entry.z);
    const auto holds = [id = u->UniqueID()](const IBattleManager::IdList& list) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // The manager's id lists decide which state is taken. A building in neither list is still
    // recorded, with an empty state.
    if (holds(manager.staticBuildings())) {
        entry.state = unit.ToSaveValue();
    } else if (holds(manager.bases()) && campState) {
        entry.state = campState(unit);
    }
    Add(std::move(entry));
}

std::vector<IUnit*> BrokenBuildings::Rebuild(std::string_view text, IBattleManager& manager) {
    std::vector<IUnit*> built;
    auto record = Parse(text);
    if (!record) return built;
    const auto player = static_cast<std::int32_t>(Combater::Player);
    // A building the manager returns null for is dropped, so the result can be shorter than the
    // record and its indexes need not match it.
    for (const BrokeBuildingConfig& b : record->brokenBuildings)
        if (IUnit* unit = manager.BuildBuildingNoSet(b.id, manager.LocationPosition(b.x, b.z), player, b.state))
            built.push_back(unit);
    return built;
}

bool BrokenBuildings::Recover(std::string_view text, IBattleManager& manager) {
    auto record = Parse(text);
    // Beyond this point the result is true whatever the build calls do: it tells that the record
    // held buildings, not that each one was built.
    if (!record || record->brokenBuildings.empty()) return false;
    const auto player = static_cast<std::int32_t>(Combater::Player);
    for (const BrokeBuildingConfig& b : record->brokenBuildings) {
        const glm::vec3 position = manager.LocationPosition(b.x, b.z);
        if (Singleton<UnitVODictionary>::Dock().GetUnitVOByID(b.id).FunctionType == UnitVO::FunctionCamp)
            manager.BuildSelfBase(b.id, position, player, b.state);
        else
            manager.BuildStaticBuilding(b.id, position, player, b.state);
    }
    return true;
}

std::string BrokenBuildings::Close() {
    if (!open_) return {};
    // The text must be made before the reset destroys the list. A record opened but never added to
    // gives {"brokenBuildings":[]}, not an empty text.
    std::string text = Write(*open_);
    open_.reset();
    return text;
}

std::string BrokenBuildings::Write(const BrokenBuilds& record) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BrokeBuildingConfig& b : record.brokenBuildings)
        list.push_back({{"id", b.id}, {"x", b.x}, {"z", b.z}, {"state", b.state}});
    nlohmann::ordered_json root;
    root["brokenBuildings"] = std::move(list);
    // Bytes that are not valid UTF-8 in a state are replaced; the default handler would throw
    // here. The indent of -1 keeps the text on one line.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<BrokenBuilds> BrokenBuildings::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log::Warning("BrokenBuildings: the stored broken buildings are no JSON object; nothing rebuilt");
        return std::nullopt;
    }
    BrokenBuilds record;
    auto list = root.find("brokenBuildings");
    // An object without the array still counts as a record, only an empty one, so Rebuild gives an
    // empty list and Recover gives false.
    if (list == root.end() || !list->is_array()) return record;
    auto whole = [](const nlohmann::json& entry, const char* key, std::int32_t& into) {
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_number_integer()) return false;
        const auto value = it->get<std::int64_t>();
        // The value is read as 64 bits and checked before narrowing: 3000000000 is refused instead
        // of wrapping to a negative number.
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
        // The state is optional: when it is missing or not a string, the entry is kept with an
        // empty state.
        if (state != entry.end() && state->is_string()) b.state = state->get<std::string>();
        record.brokenBuildings.push_back(std::move(b));
    }
    return record;
}

} // namespace KV
