// The run texts of a challenge save whose hero the deploy page replaces: the
// permission text, the positions and a placement addition, one a line. The hero
// found in the permissions must be the new one afterwards, no entry may appear or
// vanish, and a replacement by the same hero changes nothing.
#include <algorithm>
#include <string>
#include <string_view>

#include "data/store/SaveObject.h"
#include "fuzz/FuzzSupport.h"
#include "ui/battle/deploy/DeployLineUp.h"

using KV::DeployLineUp;
using KV::SaveObject;

namespace {

std::size_t Entries(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')); }

void Fill(SaveObject& save, std::string_view input) {
    std::string parts[3];
    std::size_t at = 0;
    for (std::string& part : parts) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        if (at <= input.size()) part = std::string(input.substr(at, end - at));
        at = end + 1;
    }
    save.TroopDeployBattlePermission = parts[0];
    save.TroopDeployPositions = parts[1];
    save.BuildingUnitsSetCostAdd = parts[2];
    save.BuildingUnitsSetTimesAdd = parts[2];
    save.BuildingUnitsSetCountAdd = parts[2];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string_view input = fuzz::Text(data, size);
    SaveObject save("Save02");
    Fill(save, input);
    const std::string permission = save.TroopDeployBattlePermission, positions = save.TroopDeployPositions,
                      costs = save.BuildingUnitsSetCostAdd;
    const std::int32_t hero = DeployLineUp::RunningHero(permission);

    SaveObject same("Save02");
    Fill(same, input);
    DeployLineUp::ReplaceHero(same, hero);
    fuzz::Check(same.TroopDeployBattlePermission == permission && same.TroopDeployPositions == positions &&
                    same.BuildingUnitsSetCostAdd == costs,
                "a replacement by the same hero changed a text");

    const std::int32_t chosen = 7;
    const bool replaced = DeployLineUp::ReplaceHero(save, chosen);
    fuzz::Check(replaced == (hero >= 0), "a replacement without a running hero, or none with one");
    if (!replaced) {
        fuzz::Check(save.TroopDeployBattlePermission == permission && save.TroopDeployPositions == positions &&
                        save.BuildingUnitsSetCostAdd == costs,
                    "a text changed without a running hero");
        return 0;
    }
    fuzz::Check(DeployLineUp::RunningHero(save.TroopDeployBattlePermission) == chosen, "the new hero does not read back");
    fuzz::Check(Entries(save.TroopDeployBattlePermission) == Entries(permission) &&
                    Entries(save.TroopDeployPositions) == Entries(positions) &&
                    Entries(save.BuildingUnitsSetCostAdd) == Entries(costs),
                "an entry appeared or vanished");
    return 0;
}
