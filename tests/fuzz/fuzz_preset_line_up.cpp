// The save's preset line-up "PreSetDeployTroops" (unit ids joined by "_", the last
// the hero), read by the battle model into the deploy settings and reduced to its hero
// by the battle manager, over the shipped unit table.
//
// The id reader keeps exactly the entries that are whole ids and names each other one;
// the battle model deploys the ids before the last by their kind and the last as the
// hero, and leaves the settings as they were when no entry reads; the hero reduction
// gives nothing or "h_h" for a hero h, which reads as the same again. No text may throw.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/normal/NormalBattle.h"
#include "battle/core/PresetLineUp.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;
using Setting = Define::Setting;

namespace {

using Ids = std::vector<std::int32_t>;

struct Deploy {
    Ids buildings, military, delivers;
    std::int32_t hero = -1;
    bool operator==(const Deploy&) const = default;
};

Deploy Settings() {
    return {Setting::DefaultDeployBuildings, Setting::DefaultDeployMilitary, Setting::DefaultDeploySkillDelivers,
            Setting::DefaultDeployHero};
}

void Put(const Deploy& d) {
    Setting::DefaultDeployBuildings = d.buildings;
    Setting::DefaultDeployMilitary = d.military;
    Setting::DefaultDeploySkillDelivers = d.delivers;
    Setting::DefaultDeployHero = d.hero;
}

std::string Joined(const Ids& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "_" : "") + std::to_string(ids[i]);
    return text;
}

// What the battle model is to deploy for the ids read.
Deploy Expected(const Ids& ids) {
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    Deploy d;
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        const std::int32_t kind = units.GetUnitVOByID(ids[i]).FunctionType;
        if (kind == UnitVO::FunctionTower || kind == UnitVO::FunctionWall || kind == UnitVO::FunctionCamp)
            d.buildings.push_back(ids[i]);
        else if (kind == UnitVO::FunctionWarrior || kind == UnitVO::FunctionMilitary)
            d.military.push_back(ids[i]);
        else if (kind == UnitVO::FunctionDeliver)
            d.delivers.push_back(ids[i]);
    }
    d.hero = ids.back();
    return d;
}

// The "_" entries of a text as the readers split it (no entry after a last "_").
std::size_t Entries(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t start = 0; start < text.size(); ++n) {
        const std::size_t bar = text.find('_', start);
        if (bar == std::string::npos) return n + 1;
        start = bar + 1;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    fuzz::ContentStore("preset line-up");
    static const Deploy defaults = Settings();
    const std::string text(fuzz::Text(data, size));

    engine::log::Capture log;
    const Ids ids = PresetLineUp::Ids(text, "fuzz");
    fuzz::Check(ids.size() + static_cast<std::size_t>(log.Count("is no unit id; skipped")) == Entries(text),
                "the id reader neither kept nor named every entry of \"" + text + "\"");
    fuzz::Check(PresetLineUp::Ids(Joined(ids), "fuzz") == ids, "the ids read, joined and read again differ");

    // The battle model over the text.
    Put(defaults);
    NormalBattle battle;
    Model::SaveObject().PreSetDeployTroops = text;
    battle.AnalysePreDeployTroop();
    if (!ids.empty())
        fuzz::Check(Settings() == Expected(ids), "the battle model did not deploy the line-up \"" + text + "\" as read");
    else if (!text.empty())
        fuzz::Check(Settings() == defaults, "a line-up without an id changed the deploy settings");

    // The battle manager's reduction to the hero, and the model over what it leaves.
    const std::string hero = PresetLineUp::HeroOnly(text);
    if (!hero.empty()) {
        const Ids heroIds = PresetLineUp::Ids(hero, "fuzz");
        fuzz::Check(heroIds.size() == 2 && heroIds[0] == heroIds[1] && Joined(heroIds) == hero &&
                        Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroIds[0]).isHeroCreatureUnitVO(),
                    "the hero reduction of \"" + text + "\" is \"" + hero + "\"");
        Model::SaveObject().PreSetDeployTroops = hero;
        battle.AnalysePreDeployTroop();
        fuzz::Check(Setting::DefaultDeployHero == heroIds[0], "the hero reduction does not deploy its hero");
    }
    fuzz::Check(PresetLineUp::HeroOnly(hero) == hero, "the hero reduction of \"" + hero + "\" differs from it");
    Put(defaults);
    return 0;
}
