// The battle's save texts of a run: deploy permissions ("TP"), preset components
// ("BC"), record edits per unit id and per magic tag ("BM"), extra placement counts,
// costs and times ("BUC", "BUCS", "BUT"), troop positions ("PT") and the broken
// buildings (JSON). The first byte picks the text, the rest is the text. A text is
// read by the battle manager's own parts; those that write it back are written, read
// and written again, and the two written texts must be equal (unless the first is
// empty, which reads as nothing saved yet). No text may throw.
#include <string>

#include "battle/core/BattleGrid.h"
#include "battle/core/BrokenBuildings.h"
#include "battle/core/ConfigModifiers.h"
#include "battle/core/DeployPermissions.h"
#include "battle/core/PlacementRules.h"
#include "battle/core/SaveAccess.h"
#include "battle/core/TroopPositions.h"
#include "contracts/NullBattleController.h"
#include "data/store/SaveObject.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

// The parts of one battle over a save of their own; nothing is written to a store.
struct Parts {
    SaveObject save{"Save"};
    SaveAccess access{[this]() -> SaveObject& { return save; }, [] {}};
    BattleGrid grid;
    PlacementRules rules{access};
    ConfigModifiers modifiers{access};
    DeployPermissions permissions{access, rules, modifiers};
    TroopPositions positions{access, grid, permissions, rules};
};

// Reads the property, writes it, reads the written text and writes it again.
template <typename Read, typename Write>
void RoundTrip(Parts& parts, std::string SaveObject::*property, const std::string& text, Read read, Write write,
               const char* what) {
    parts.save.*property = text;
    read();
    write();
    const std::string first = parts.save.*property;
    // An empty text means nothing saved yet: reading it starts from the defaults.
    if (first.empty()) return;
    read();
    write();
    fuzz::Check(parts.save.*property == first, std::string(what) + ": read, written and read again differs: \"" +
                                                   first + "\" then \"" + parts.save.*property + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    Parts parts;
    using Kind = PlacementRules::Kind;
    auto rule = [&](Kind kind, std::string SaveObject::*property, const char* what) {
        RoundTrip(
            parts, property, text, [&] { parts.rules.Analysis(kind); }, [&] { parts.rules.CodeAndSave(kind); }, what);
    };
    switch (data[0] % 9) {
    case 0:
        RoundTrip(
            parts, &SaveObject::TroopDeployBattlePermission, text,
            [&] { parts.permissions.AnalysisTroopsDeployPermission(); },
            [&] { parts.permissions.CodeTroopsDeployPermissionAndSave(); }, "TP");
        break;
    case 1:
        RoundTrip(
            parts, &SaveObject::BuildingComponentState, text,
            [&] { parts.permissions.AnalysisUnitsPreWeaponComponents(); },
            [&] { parts.permissions.CodeUnitsPreWeaponComponentsAndSave(); }, "BC");
        break;
    case 2:
        RoundTrip(
            parts, &SaveObject::IDVOModifies, text, [&] { parts.modifiers.AnalysisIdVOModifies(); },
            [&] { parts.modifiers.CodeIdVOModifiesAndSave(); }, "BM per unit id");
        break;
    case 3:
        RoundTrip(
            parts, &SaveObject::MagicTagVOModifies, text, [&] { parts.modifiers.AnalysisMagicTagVOModifies(); },
            [&] { parts.modifiers.CodeMagicTagVOModifiesAndSave(); }, "BM per magic tag");
        break;
    case 4: rule(Kind::Count, &SaveObject::BuildingUnitsSetCountAdd, "BUC"); break;
    case 5: rule(Kind::Cost, &SaveObject::BuildingUnitsSetCostAdd, "BUCS"); break;
    case 6: rule(Kind::Times, &SaveObject::BuildingUnitsSetTimesAdd, "BUT"); break;
    case 7: {
        // Both "PT" texts from the input, split at the first newline; the troops are
        // placed through a controller that places nothing.
        const auto cut = text.find('\n');
        parts.save.TroopDeployPositions = text.substr(0, cut);
        parts.save.TroopDeployProperties = cut == std::string::npos ? std::string() : text.substr(cut + 1);
        doubles::NullBattleController controller;
        parts.positions.AnalyseTroopsPositions(controller, false);
        break;
    }
    default: {
        const auto record = BrokenBuildings::Parse(text);
        if (!record) break;
        const std::string written = BrokenBuildings::Write(*record);
        const auto again = BrokenBuildings::Parse(written);
        fuzz::Check(again.has_value(), "broken buildings: a written record does not read");
        fuzz::Check(BrokenBuildings::Write(*again) == written, "broken buildings: read, written and read again differs");
        break;
    }
    }
    return 0;
}
