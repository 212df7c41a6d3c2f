#include "content_check/UnitReachCheck.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "battle/core/PresetUnits.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"

namespace content_check {
namespace {

using KV::PresetUnits;
using KV::Singleton;
using KV::UnitVO;

// The function types the unit factory builds, with the word a report uses for them.
const std::vector<std::pair<std::int32_t, const char*>> kKinds = {
    {UnitVO::FunctionTower, "tower"},           {UnitVO::FunctionWall, "wall"},
    {UnitVO::FunctionCamp, "camp"},             {UnitVO::FunctionWarrior, "warrior"},
    {UnitVO::FunctionTerrainPiece, "environment piece"}, {UnitVO::FunctionDeliver, "deliver unit"},
};

// The side the buff entries of a magic name (`Camp`): the enemy's or the player's.
constexpr std::int32_t EnemySide = 1;
constexpr std::int32_t PlayerSide = 2;
// Magic kinds whose entries reach units by tag: buffs on units, and placement
// additions for the player's line-up.
constexpr std::int32_t AddBuffMagic = 0;
constexpr std::int32_t PresetPropertyMagic = 1;
// The reward outcome that hands out a unit.
constexpr std::int32_t UnitOutcome = 0;

const char* KindWord(std::int32_t functionType) {
    for (const auto& [type, word] : kKinds)
        if (type == functionType) return word;
    return "unit";
}

class UnitReachChecker {
public:
    UnitReachChecker(const std::vector<KV::MapDataVO>& packages, std::vector<std::string>& problems)
        : packages_(packages), problems_(problems) {}

    void Kinds() {
        std::set<std::int32_t> reached;
        for (const auto* list : {&KV::Define::Setting::DefaultDeployMilitary, &KV::Define::Setting::DefaultDeployBuildings,
                                 &KV::Define::Setting::DefaultDeploySkillDelivers})
            reached.insert(list->begin(), list->end());
        if (KV::Define::Setting::DefaultDeployHero != -1) reached.insert(KV::Define::Setting::DefaultDeployHero);
        // A reward offers a unit only in a world its unlock record has opened; the
        // challenge worlds are played with the normal worlds reached so far.
        std::int32_t lastWorld = 0;
        for (const auto& w : Singleton<KV::WorldVODictionary>::Dock().m_MapWorldVO) {
            lastWorld = std::max(lastWorld, w.ID);
            World(w.ID, w.ID, reached);
        }
        for (const auto& w : Singleton<KV::ChallengeWorldVODictionary>::Dock().m_MapWorldVO) World(w.ID, lastWorld, reached);

        const auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        // Camps reach a battle through the maps' base tiles, like every other kind
        // through what a world brings into play. Deliver units reach none while the
        // tuning switch StageSkillTurn is off: no battle then lets them deliver, and the
        // offers and the line-up leave them out.
        for (const auto& [type, word] : kKinds) {
            if (type == UnitVO::FunctionDeliver && !KV::Define::Setting::StageSkillTurn) continue;
            const bool any = std::any_of(reached.begin(), reached.end(), [&, type = type](std::int32_t id) {
                auto u = units.find(id);
                return u != units.end() && u->second.FunctionType == type;
            });
            if (!any)
                Problem("Unit.json: no " + std::string(word) + " (function type " + std::to_string(type) +
                        ") reaches a battle: none is in the default line-up, on a world's map, or in a world's "
                        "rewards or shop");
        }
    }

    // The kind of unit the battle builds for each tile kind: a camp on a base tile, a
    // wall-kind stone on a stone tile, an environment piece on any other tile that
    // names a unit or that a package places as a unit.
    void Tiles() {
        const auto& tiles = Singleton<KV::MapVODictionary>::Dock().m_MapMapTile;
        for (const auto& [kind, tile] : tiles) {
            const std::string at = "MapTile.json: tile kind " + std::to_string(kind);
            if (kind == PresetUnits::PlayerBaseTile || kind == PresetUnits::EnemyBaseTile) {
                // A base tile stands for its side's camp: naming no unit, it builds nothing.
                if (tile.Foundation >= 0)
                    Problem(at + ": a base tile needs a negative foundation to stand for its camp, has " +
                            std::to_string(tile.Foundation));
                Names(at, tile.Unit, UnitVO::FunctionCamp);
            } else if (kind == PresetUnits::StoneTile || kind == PresetUnits::StoneTile2) {
                Names(at, tile.Unit, UnitVO::FunctionWall);
            } else if (kind != PresetUnits::BornAreaTile && tile.Foundation != 0) {
                Names(at, tile.Unit, UnitVO::FunctionTerrainPiece);
            }
        }
        std::set<std::int32_t> reported;
        for (const auto& p : packages_) {
            for (const auto& u : p.MapUnit) {
                if (u.Tile >= PresetUnits::PlayerBaseTile && u.Tile <= PresetUnits::StoneTile2) continue;
                auto tile = tiles.find(u.Tile);
                if (tile == tiles.end() || tile->second.Foundation != 0 || !reported.insert(u.Tile).second) continue;
                Names("MapPackage.json: package " + std::to_string(p.ID) + " places tile kind " + std::to_string(u.Tile) +
                          " as a unit; the tile",
                      tile->second.Unit, UnitVO::FunctionTerrainPiece);
            }
        }
    }

    // Every entry that reaches units by side and tag meets at least one unit record of
    // that side carrying one of its tag bits.
    void Magics() {
        const auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        auto meets = [&](std::int32_t side, std::int32_t tag) {
            return std::any_of(units.begin(), units.end(), [&](const auto& entry) {
                return entry.second.CombaterIdentity == side && (entry.second.MagicTag & tag) != 0;
            });
        };
        for (const auto& [magicId, entry] : Singleton<KV::MagicVODictionary>::Dock().m_MapIdMagicVO) {
            for (const auto& [level, m] : entry.Levels) {
                for (std::size_t i = 0; i < m.Value.size(); ++i) {
                    const auto& f = m.Value[i];
                    const bool buff = m.Type == AddBuffMagic && f.EditID == 0 && f.BuffID != 0;
                    const bool edit = f.EditID != 0;
                    const bool preset = m.Type == PresetPropertyMagic;
                    if (!buff && !edit && !preset) continue;
                    // Placement additions go to the player's line-up whatever side they name.
                    const std::int32_t side = preset && !edit ? PlayerSide : f.Camp;
                    const std::string at = "Magic.json: magic record " + std::to_string(m.ID) + " (magic " +
                                           std::to_string(magicId) + " level " + std::to_string(level) + "), entry " +
                                           std::to_string(i + 1);
                    if (side != EnemySide && side != PlayerSide)
                        Problem(at + ": side " + std::to_string(side) + " is neither the enemy's 1 nor the player's 2");
                    else if (!meets(side, f.MagicTag))
                        Problem(at + ": no unit of side " + std::to_string(side) + " carries a bit of its tag " +
                                std::to_string(f.MagicTag) + ", so it reaches nobody");
                }
            }
        }
    }

private:
    void Problem(std::string line) { problems_.push_back(std::move(line)); }

    void Names(const std::string& at, std::int32_t unitId, std::int32_t functionType) {
        const auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        const std::string wanted = std::string(KindWord(functionType)) + " (function type " + std::to_string(functionType) + ")";
        auto u = units.find(unitId);
        if (u == units.end())
            Problem(at + " names unit " + std::to_string(unitId) + ", which does not resolve; it needs " +
                    (wanted.front() == 'e' ? "an " : "a ") + wanted);
        else if (u->second.FunctionType != functionType)
            Problem(at + " names unit " + std::to_string(unitId) + " of function type " +
                    std::to_string(u->second.FunctionType) + ", which is no " + wanted);
    }

    // What world `world` brings into play: its maps' preset units and monsters, and the
    // units of its rewards and shop that are unlocked by world `unlockedUpTo`.
    void World(std::int32_t world, std::int32_t unlockedUpTo, std::set<std::int32_t>& reached) {
        const auto& tiles = Singleton<KV::MapVODictionary>::Dock().m_MapMapTile;
        const auto& groups = Singleton<KV::MonsterGroupVODictionary>::Dock().m_MapMonsterGroupVO;
        const auto& lists = Singleton<KV::MonsterGroupDataVODictionary>::Dock();
        const auto& rewards = Singleton<KV::StageRewardVODictionary>::Dock().m_StageShopVOs;
        for (const auto& n : Singleton<KV::MapNodeVODictionary>::Dock().m_MapMapNodeVO) {
            if (n.WorldID != world) continue;
            for (const auto& p : packages_) {
                if (n.MapGroup == 0 || p.MapGroup != n.MapGroup) continue;
                for (const auto& u : p.MapUnit) {
                    if (u.Tile == PresetUnits::BornAreaTile) continue;
                    if (auto tile = tiles.find(u.Tile); tile != tiles.end() && tile->second.Unit != 0)
                        reached.insert(tile->second.Unit);
                }
                for (std::int32_t g : p.MonsterGroup)
                    for (const auto& m : groups) {
                        if (m.GroupID != g || !lists.map) continue;
                        for (std::int32_t list : {m.Monster, m.Monster2, m.Monster3})
                            if (const KV::MonsterGroupDataVO* data = lists.map->Find(list))
                                for (const auto& o : data->Value) reached.insert(o.UnitID);
                    }
            }
            for (const auto& r : rewards)
                if (n.Reward != 0 && r.RewardGroup == n.Reward) DropUnits(r.DropID, unlockedUpTo, reached);
        }
    }

    void DropUnits(std::int32_t dropId, std::int32_t unlockedUpTo, std::set<std::int32_t>& reached) {
        const auto& drops = Singleton<KV::DropVODictionary>::Dock();
        auto drop = drops.m_DropVOList.find(dropId);
        if (drop == drops.m_DropVOList.end() || drop->second.empty()) return;
        std::set<std::int32_t> detailGroups(drop->second.front().DetailID.begin(), drop->second.front().DetailID.end());
        for (const auto& item : drop->second.front().Detail) detailGroups.insert(item.GroupID);
        const auto& levelUps = Singleton<KV::LevelUpVODictionary>::Dock().m_MapLevelUpVO;
        for (std::int32_t g : detailGroups) {
            auto group = drops.m_DropDetailVO.find(g);
            if (group == drops.m_DropDetailVO.end()) continue;
            for (const auto& d : group->second) {
                if (d.RewardType != UnitOutcome) continue;
                const bool locked = std::any_of(levelUps.begin(), levelUps.end(), [&](const auto& l) {
                    return l.Value == d.RewardValue && l.Type == 0 && l.UnLockValue > unlockedUpTo;
                });
                if (!locked) reached.insert(d.RewardValue);
            }
        }
    }

    const std::vector<KV::MapDataVO>& packages_;
    std::vector<std::string>& problems_;
};

} // namespace

void CheckUnitReach(const std::vector<KV::MapDataVO>& packages, std::vector<std::string>& problems) {
    UnitReachChecker checker(packages, problems);
    checker.Kinds();
    checker.Tiles();
    checker.Magics();
}

} // namespace content_check
