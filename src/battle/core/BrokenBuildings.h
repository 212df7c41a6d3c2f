#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BrokenBuildingRecords.h"

namespace KV {

class IBattleManager;
class IUnit;

// The buildings broken during a fight, for the repair offer after a win and for a
// replay: open from deployment until the fight ends, then stored in the save as
// compact JSON ({"brokenBuildings":[{"id":..,"x":..,"z":..,"state":".."}]}).
class BrokenBuildings {
public:
    void Start() { open_.emplace(); }
    bool IsOpen() const { return open_.has_value(); }
    // Appends one building while a record is open.
    void Add(BrokeBuildingConfig building);
    // Appends a building of the manager's field while a record is open: its record id,
    // its cell and its state: a static building's save text, a player camp's save text
    // as it stood when deployment began (`campState`), else nothing.
    void Add(IUnit& unit, const IBattleManager& manager, const std::function<std::string(const IUnit&)>& campState);
    // The open record's JSON (its list then dropped with the record); empty text
    // when none is open.
    std::string Close();

    static std::string Write(const BrokenBuilds& record);
    // The record of a stored text; none for an empty text or one that is no such
    // record (logged). Entries of the wrong shape are skipped (logged).
    static std::optional<BrokenBuilds> Parse(std::string_view text);

    // The buildings of a stored text built again through the manager, hidden and not
    // set on the grid, on the player's side, in record order.
    static std::vector<IUnit*> Rebuild(std::string_view text, IBattleManager& manager);
    // The buildings of a stored text built again on the field through the manager: a
    // camp record as a player base, any other as a static building. False (nothing
    // built) when the text holds no building.
    static bool Recover(std::string_view text, IBattleManager& manager);

private:
    std::optional<BrokenBuilds> open_;
};

} // namespace KV
