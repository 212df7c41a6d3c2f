/*
 * Writes a fight's state as one line of text and hashes that line, so two fights can be compared
 * by number and any difference read from the text. Of collects the units, sorts them, formats the
 * line and folds it.
 */
#include "battle/core/BattleDigest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleBody.h"
#include "contracts/IBattleManager.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {
namespace {

// FNV-1a over the line: the same on every machine.
std::uint64_t Fold(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    // Bytes are read unsigned, so the hash does not depend on whether char is signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

} // namespace

BattleDigest BattleDigest::Of(IBattleManager& manager) {
    using Entry = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    std::vector<Entry> units;
    for (const auto& [id, unit] : manager.ActiveUnits()) {
        auto* aUnit = dynamic_cast<AUnit*>(unit);
        if (!aUnit) continue;
        std::int32_t x = 0;
        std::int32_t z = 0;
        // Only the cell is kept, so two positions within one cell count as equal.
        manager.LocationIndex(aUnit->Position(), x, z);
        units.emplace_back(unit->VO().ID, static_cast<std::int32_t>(unit->Side()), x, z, aUnit->CurHP());
    }
    // Sorting removes the order in which the manager lists its units. Their unique ids are left
    // out of the line.
    std::sort(units.begin(), units.end());
    // Time is rounded to three decimals: 12.3456 is written as 12.346.
    std::string line = fmt::format("state {} group {}/{} time {:.3f} units {}:", static_cast<int>(manager.State()),
                                   manager.CurMapPlanGroupID(), manager.CurMapPlanGroupLevel(),
                                   manager.Body().Time(), units.size());
    for (const auto& [record, side, x, z, hp] : units) line += fmt::format(" {}/{}@{},{}:{}", record, side, x, z, hp);
    BattleDigest digest;
    digest.value = Fold(line);
    digest.line = std::move(line);
    return digest;
}

} // namespace KV
