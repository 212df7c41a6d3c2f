#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "battle/units/base/IUnitReadout.h"

namespace KV {

struct UnitVO;

// The stats a unit sheet prints, read from a unit's current stats or from a record.
struct FitStats {
    std::int32_t HP = 0;
    std::int32_t Atk = 0;
    std::int32_t AtkCount = 1;
    float RangeMin = 0.f;
    float RangeMax = 0.f;
    float AtkCD = 0.f;
    std::int32_t MoveSpeed = 0;
    float RangeValue = 0.f;

    // A unit's attributes as its readout gives them.
    static FitStats Of(const IUnitReadout::Attributes& attr);
    // A record's own values (no attack count).
    static FitStats Of(const UnitVO& vo);
};

// One property row: the value label and, when the row changes, the new-value label.
struct FitRowText {
    std::string value;
    std::optional<std::string> to;
};

// The texts of the six shown property rows.
struct FitRowTexts {
    FitRowText hp, attack, range, interval, moveSpeed, bulletRange;
};

// How a comparison reads the rows: the mounting view compares the interval
// approximately and keeps the minimum range part when the minimum after is above 0.01;
// the strengthen sheet compares the interval exactly and keeps it when the minimum now
// is above 0.01.
enum class FitCompareRule { Mount, Strengthen };

struct FitRows {
    // The rows of one unit's stats, with no new values. `intervalSuffix` follows the
    // attack interval.
    static FitRowTexts Plain(const FitStats& stats, const std::string& intervalSuffix);
    // The rows of `before`, with the new values of `after` where a row changes: red for
    // a loss, lime for a gain (a shorter interval is a gain).
    static FitRowTexts Compare(const FitStats& before, const FitStats& after, FitCompareRule rule,
                               const std::string& intervalSuffix);
};

} // namespace KV
