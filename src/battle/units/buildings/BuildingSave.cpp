#include "battle/units/buildings/BuildingSave.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "contracts/SaveText.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
constexpr std::string_view HpPrefix = "hp:";
} // namespace

std::string BuildingSave::Write(const AUnit& unit) {
    std::string text = Head;
    for (const AUnitComponent* component : unit.PichedUnitComponents()) fmt::format_to(std::back_inserter(text), ",{}", component->ID());
    // The current hit points are only read here; the unit's stats are recomputed on read.
    AUnit& self = const_cast<AUnit&>(unit);
    fmt::format_to(std::back_inserter(text), ",hp:{}", self.HasAttributes() ? self.CurHP() : 0);
    return text;
}

void BuildingSave::Read(AUnit& unit, const std::string& text) {
    if (text.empty()) return;
    const std::string what = fmt::format("building save text of unit {}", unit.VO().ID);
    std::vector<std::string_view> pieces = SaveText::Split(text, ',');
    if (pieces.size() < 2 || pieces.front() != Head) {
        engine::log::Warning("The {} \"{}\" is too short or has no \"{}\" head: no components restored", what, text,
                             Head);
        if (pieces.empty() || pieces.front() != Head) return;
    }
    std::size_t last = pieces.size();
    if (last > 1 && pieces.back().starts_with(HpPrefix))
        --last;
    else if (last > 1)
        engine::log::Warning("The {} \"{}\" has no hit-point entry at its end", what, text);
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < last; ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(pieces[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped(what, pieces[i]);
    }
    unit.MountSavedComponents(ids, false);
}

} // namespace KV
