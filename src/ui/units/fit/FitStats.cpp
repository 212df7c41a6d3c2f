/*
 * Copies unit attributes or a table record into one common set of stats and turns that into row
 * texts. A comparison begins with the plain rows of the stats before and adds a new-value text
 * just where a row differs, wrapped in a colour tag. The attack and range rows are built from two
 * parts that are coloured separately. Nothing is kept between calls.
 */
#include "ui/units/fit/FitStats.h"

#include "data/tables/unit/UnitVO.h"
#include "ui/units/fit/FitNumber.h"

namespace KV {
namespace {

// A minimum range up to this value is left out of the text: 0 and 5 print "5", while 1.5 and 5
// print "1.5 ~ 5".
constexpr float kShownRangeMin = 0.01f;

std::string Coloured(const std::string& text, bool gain) {
    return std::string(gain ? "<color=lime>" : "<color=red>") + text + "</color>";
}

// Text arguments pick the plain overload above, so only numbers are formatted here and the call
// inside does not recurse.
template <typename T>
std::string Coloured(const T& value, bool gain) {
    return Coloured(FitNumber::Of(value), gain);
}

std::string AttackText(const FitStats& s) {
    // The multiplier appears from two attacks on: 120 with a count of 3 prints "120 × 3", with a
    // count of 1 just "120".
    if (s.AtkCount < 2) return FitNumber::Of(s.Atk);
    return FitNumber::Of(s.Atk) + " × " + FitNumber::Of(s.AtkCount);
}

std::string RangeText(const FitStats& s) {
    if (s.RangeMin > kShownRangeMin) return FitNumber::Of(s.RangeMin) + " ~ " + FitNumber::Of(s.RangeMax);
    return FitNumber::Of(s.RangeMax);
}

// Speeds are stored in hundredths, so 250 prints as "2.5".
float Speed(std::int32_t moveSpeed) { return static_cast<float>(moveSpeed) / 100.f; }

// An unchanged part reads plainly, a changed one in the colour of its direction.
template <typename T>
std::string Part(const T& before, const T& after, bool unchanged, bool higherIsGain) {
    if (unchanged) return FitNumber::Of(after);
    return Coloured(after, (after > before) == higherIsGain);
}

} // namespace

FitStats FitStats::Of(const IUnitReadout::Attributes& attr) {
    FitStats s;
    s.HP = attr.HP;
    s.Atk = attr.Atk;
    s.AtkCount = attr.AtkCount;
    s.RangeMin = attr.RangeMin;
    s.RangeMax = attr.RangeMax;
    s.AtkCD = attr.AtkCD;
    s.MoveSpeed = attr.MoveSpeed;
    s.RangeValue = attr.RangeValue;
    return s;
}

FitStats FitStats::Of(const UnitVO& vo) {
    FitStats s;
    s.HP = vo.HP;
    s.Atk = vo.ATK;
    // A count of 1 keeps the multiplier out of the attack text.
    s.AtkCount = 1;
    s.RangeMin = vo.RangeMin;
    s.RangeMax = vo.RangeMax;
    s.AtkCD = vo.Cooldown;
    s.MoveSpeed = vo.Mobility;
    s.RangeValue = vo.RangeValue;
    return s;
}

FitRowTexts FitRows::Plain(const FitStats& s, const std::string& intervalSuffix) {
    FitRowTexts rows;
    rows.hp.value = FitNumber::Of(s.HP);
    rows.attack.value = AttackText(s);
    rows.range.value = RangeText(s);
    rows.interval.value = FitNumber::Of(s.AtkCD) + intervalSuffix;
    rows.moveSpeed.value = FitNumber::Of(Speed(s.MoveSpeed));
    rows.bulletRange.value = FitNumber::Of(s.RangeValue);
    return rows;
}

FitRowTexts FitRows::Compare(const FitStats& b, const FitStats& a, FitCompareRule rule,
                             const std::string& intervalSuffix) {
    // A row whose `to` stays empty below is treated as unchanged, and the page hides its arrow.
    FitRowTexts rows = Plain(b, intervalSuffix);
    if (a.HP != b.HP) rows.hp.to = Coloured(a.HP, a.HP > b.HP);

    // Going from 100 × 2 to 120 × 2 gives a lime 120 followed by an uncoloured " × 2".
    if (a.Atk != b.Atk || a.AtkCount != b.AtkCount) {
        std::string text = Part(b.Atk, a.Atk, a.Atk == b.Atk, true);
        if (a.AtkCount == b.AtkCount) {
            if (b.AtkCount >= 2) text += " × " + FitNumber::Of(a.AtkCount);
        } else if (a.AtkCount >= 2) {
            text += Coloured(" × " + FitNumber::Of(a.AtkCount), a.AtkCount > b.AtkCount);
        }
        rows.attack.to = text;
    }

    const bool minSame = FitNumber::Approximately(b.RangeMin, a.RangeMin);
    const bool maxSame = FitNumber::Approximately(b.RangeMax, a.RangeMax);
    if (!minSame || !maxSame) {
        std::string text;
        // With a minimum going from 0 to 2, Mount prints the "2 ~ " part in lime and Strengthen
        // leaves it out.
        const bool withMin = (rule == FitCompareRule::Mount ? a.RangeMin : b.RangeMin) > kShownRangeMin;
        if (withMin) {
            const float unchangedValue = rule == FitCompareRule::Mount ? a.RangeMin : b.RangeMin;
            text = minSame ? FitNumber::Of(unchangedValue) : Coloured(a.RangeMin, a.RangeMin > b.RangeMin);
            text += " ~ ";
        }
        text += Part(b.RangeMax, a.RangeMax, maxSame, true);
        rows.range.to = text;
    }

    const bool intervalSame =
        rule == FitCompareRule::Mount ? FitNumber::Approximately(b.AtkCD, a.AtkCD) : b.AtkCD == a.AtkCD;
    // The direction is reversed here: 2 to 1.5 is lime. The suffix stays outside the colour tag.
    if (!intervalSame) rows.interval.to = Coloured(a.AtkCD, a.AtkCD < b.AtkCD) + intervalSuffix;

    if (a.MoveSpeed != b.MoveSpeed) rows.moveSpeed.to = Coloured(Speed(a.MoveSpeed), a.MoveSpeed > b.MoveSpeed);

    if (!FitNumber::Approximately(b.RangeValue, a.RangeValue))
        rows.bulletRange.to = Coloured(a.RangeValue, a.RangeValue > b.RangeValue);
    return rows;
}

} // namespace KV
