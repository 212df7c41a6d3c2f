/*
 * Measures what an offered component does to the preview hero and shows it as one before-and-after
 * row. SetHeroAttributeShow takes the previous choice off, reads the hero, mounts the new
 * component and reads again; CompareHeroAttributes turns the two readings into at most one row of
 * text. That row's name selects a child of heroAttrTF, whose labels are filled before it is
 * switched on. The calls share page_.selectComponent, which records the last choice and tells the
 * next call what to unmount.
 */
#include "ui/rewards/reward/RewardPackageView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/IUnitReadout.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/Text.h"

// The hero attribute comparison of the hero component view: the offered component
// mounted on the preview hero in place of the one chosen before, and the first
// attribute it changes shown before and after.

namespace KV {
namespace {

// Seconds of the attack interval.
constexpr std::int32_t SecondsTextId = 920005;

std::string Worse(const std::string& v) { return "<color=red>" + v + "</color>"; }
std::string Better(const std::string& v) { return "<color=#0FD510>" + v + "</color>"; }

// Equal within a millionth of the larger magnitude (two zeros are equal).
bool Near(float a, float b) {
    // The test below is strict, so two zeros would ask 0 < 0 and count as different without this
    // line.
    if (a == b) return true;
    return std::fabs(a - b) < 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

std::string Num(std::int32_t v) { return std::to_string(v); }
// Gives the shortest digits that read back as the same float: 1.2f prints as 1.2, where
// std::to_string would print 1.200000.
std::string Num(float v) { return fmt::format("{}", v); }

// `after`, plain when it equals `before`, else marked better when higher (or lower,
// when lower is better).
template <typename T>
std::string Marked(T before, T after, bool higherIsBetter, bool equal) {
    // The caller decides equality, since floats need Near. Equal values passed with `equal` false
    // would come out as worse, so false belongs only in branches already entered on a difference.
    if (equal) return Num(after);
    const bool better = higherIsBetter ? after > before : after < before;
    return better ? Better(Num(after)) : Worse(Num(after));
}

} // namespace

RewardPackageView::HeroAttributes RewardPackageView::HeroAttributes::Read(const IUnitReadout& unit) {
    // The values are copied because the hero is changed between the two readings; both sides of
    // the comparison must stay independent of it.
    const IUnitReadout::Attributes a = unit.ReadAttributes();
    HeroAttributes v;
    v.hp = a.HP;
    v.moveSpeed = a.MoveSpeed;
    v.atk = a.Atk;
    v.atkCount = a.AtkCount;
    v.rangeValue = a.RangeValue;
    v.rangeMin = a.RangeMin;
    v.rangeMax = a.RangeMax;
    v.atkCD = a.AtkCD;
    return v;
}

RewardPackageView::HeroAttributeRow RewardPackageView::CompareHeroAttributes(const HeroAttributes& b,
                                                                             const HeroAttributes& a,
                                                                             const std::string& seconds) {
    HeroAttributeRow row;
    // The order of the branches is the priority: with hp 100 to 120 and atk 10 to 8, only the HP
    // row appears.
    if (b.hp != a.hp) {
        row = {"HP", Num(b.hp), Marked(b.hp, a.hp, true, false)};
    } else if (b.moveSpeed != a.moveSpeed) {
        // Speed is kept in hundredths: 250 to 275 shows as 2.5 and 2.75.
        const float from = static_cast<float>(b.moveSpeed) / 100.f, to = static_cast<float>(a.moveSpeed) / 100.f;
        row = {"MoveSpeed", Num(from), Marked(from, to, true, false)};
    } else if (!Near(b.rangeValue, a.rangeValue)) {
        // The panel has no row for the attack area: none is shown.
    } else if (b.atk != a.atk || b.atkCount != a.atkCount) {
        row.row = "AttakPower";
        row.value = b.atkCount > 1 ? fmt::format("{} × {}", b.atk, b.atkCount) : Num(b.atk);
        // Damage and count are marked separately: 10 × 2 becoming 10 × 3 leaves the 10 plain and
        // colours only × 3.
        row.toValue = Marked(b.atk, a.atk, true, b.atk == a.atk);
        const std::int32_t c0 = b.atkCount, c1 = a.atkCount;
        if (c1 >= 2) {
            const std::string count = fmt::format(" × {}", c1);
            row.toValue += c0 == c1 ? count : c0 > c1 ? Worse(count) : Better(count);
        }
    } else if (!Near(b.rangeMin, a.rangeMin) || !Near(b.rangeMax, a.rangeMax)) {
        row.row = "Range";
        row.value = b.rangeMin > 0.01f ? fmt::format("{} ~ {}", b.rangeMin, b.rangeMax) : Num(b.rangeMax);
        if (a.rangeMin > 0.01f)
            row.toValue = Marked(b.rangeMin, a.rangeMin, true, Near(b.rangeMin, a.rangeMin)) + " ~ ";
        row.toValue += Marked(b.rangeMax, a.rangeMax, true, Near(b.rangeMax, a.rangeMax));
    } else if (!Near(b.atkCD, a.atkCD)) {
        // A shorter interval is better, so 1.2 to 0.9 is marked green; the unit stays outside the
        // colour tags.
        row = {"AttackInterval", Num(b.atkCD) + seconds, Marked(b.atkCD, a.atkCD, false, false) + seconds};
    }
    return row;
}

void RewardPackageView::SetHeroAttributeShow(AUnitComponent* aCannonComponent) {
    if (aCannonComponent == page_.selectComponent) return;
    if (page_.heroAttrTF)
        for (int i = 0; i < page_.heroAttrTF->childCount(); ++i)
            page_.heroAttrTF->GetChild(i)->gameObject().SetActive(false);
    if (!page_.hero) {
        page_.selectComponent = aCannonComponent;
        return;
    }
    IUnitCommands* hero = IUnitCommands::Of(page_.hero);
    const IUnitReadout& read = *IUnitReadout::Of(page_.hero);
    // Unmounting comes before the first reading, so `before` is the hero without either component.
    // A null choice mounts nothing.
    if (page_.selectComponent) hero->CommandUnMount(page_.selectComponent, true, true);
    const HeroAttributes before = HeroAttributes::Read(read);
    if (aCannonComponent) hero->CommandMount(aCannonComponent, false, true, true);
    const HeroAttributes after = HeroAttributes::Read(read);
    page_.selectComponent = aCannonComponent;

    const std::string seconds = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(SecondsTextId);
    const HeroAttributeRow row = CompareHeroAttributes(before, after, seconds);
    engine::Transform* shown = row.row.empty() || !page_.heroAttrTF ? nullptr : page_.heroAttrTF->Find(row.row);
    if (!shown) return;
    auto set = [shown](const char* path, const std::string& text) {
        if (engine::Transform* t = shown->Find(path))
            if (auto* label = t->gameObject().GetComponent<engine::Text>()) label->SetText(text);
    };
    set("Content/Detail/Value", row.value);
    set("Content/Detail/ToValue", row.toValue);
    shown->gameObject().SetActive(true);
}

} // namespace KV
