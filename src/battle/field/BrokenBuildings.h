#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "battle/field/BrokenBuildingRecords.h"

namespace KV {

// The buildings broken during a fight, for the repair offer after a win and for a
// replay: open from deployment until the fight ends, then stored in the save as
// compact JSON ({"brokenBuildings":[{"id":..,"x":..,"z":..,"state":".."}]}).
class BrokenBuildings {
public:
    void Start() { open_.emplace(); }
    bool IsOpen() const { return open_.has_value(); }
    // Appends one building while a record is open.
    void Add(BrokeBuildingConfig building);
    // The open record's JSON (its list then dropped with the record); empty text
    // when none is open.
    std::string Close();

    static std::string Write(const BrokenBuilds& record);
    // The record of a stored text; none for an empty text or one that is no such
    // record (logged). Entries of the wrong shape are skipped (logged).
    static std::optional<BrokenBuilds> Parse(std::string_view text);

private:
    std::optional<BrokenBuilds> open_;
};

} // namespace KV
