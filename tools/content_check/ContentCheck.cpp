/*
 * Loads the game's data tables from a content folder through the game's own loaders and checks
 * that records refer to records and files that exist and hold values in range. Check sets the
 * folders, docks the tables, runs application frames until they settle, then passes the data to
 * Checker and to the checks for progression, sprites, templates and the like. Findings are text
 * lines in one shared Report, and a finding does not stop the rest. The order counts: folders
 * before the first table, and Checker's resources, packages and grounds before its Run.
 */
#include "content_check/ContentCheck.h"

#include "content_check/BattleTemplateCheck.h"
#include "content_check/EffectTemplateCheck.h"
#include "content_check/LadderCheck.h"
#include "content_check/PageContentCheck.h"
#include "content_check/ProgressionCheck.h"
#include "content_check/SpriteCheck.h"
#include "content_check/UnitReachCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFlight.h"
#include "battle/combat/bullets/BulletShape.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "contracts/NoProgressionTables.h"
#include "contracts/Services.h"
#include "data/tables/ConfigSystem.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/ConditionVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/level/PlayerLevelVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/monster/MonsterAttributeVODictionary.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/stage/StageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"

namespace content_check {
namespace {

using KV::Singleton;

// Ids the game's code names directly.
const std::vector<std::int32_t> kFixedWall = {1};
const std::vector<std::int32_t> kAssistants = {30000, 30001, 30010, 30011};
const std::vector<std::int32_t> kFixedBuffs = {1071, 9981, 1112970, 1122970, 11021010};
const std::vector<std::int32_t> kFixedEffects = {15,  230,  8,    231,  3013, 3018, 3019, 100, 101,
                                                 102, 103,  3007, 3008, 3009, 3010, 3011, 3012};
const std::vector<std::int32_t> kFixedTexts = {940001, 940210, 910006, 910007, 910008, 910009,
                                               900095, 900096, 900097, 900098, 900706, 900707, 900708};

// Keeps a reference to the report, which must outlive it. The tables come from the singletons,
// while resources, packages and grounds are filled in from outside before Run. With packages left
// empty, each node rule that names a map group would be reported as having nothing to draw.
class Checker {
public:
    explicit Checker(Report& report) : report_(report) {}

    // A unit with an appearance has its scene template in the folder of its kind;
    // environment pieces at least in the variant every map theme falls back to.
    void UnitTemplate(const std::string& at, const KV::UnitVO& u) {
        // A unit may do without an appearance; then there is no template to look for.
        if (u.Appearance.empty()) return;
        const char* folder = nullptr;
        std::string name = u.Appearance;
        // The function type decides the folder. A type without a case here has no folder to test
        // and passes.
        switch (u.FunctionType) {
            case KV::UnitVO::FunctionTower: folder = "Tower"; break;
            case KV::UnitVO::FunctionWall: folder = "Wall"; break;
            case KV::UnitVO::FunctionCamp: folder = "Camp"; break;
            case KV::UnitVO::FunctionWarrior: folder = "Monster"; break;
            case KV::UnitVO::FunctionTerrainPiece:
                folder = "EvaPlus";
                // An appearance "Rock" of a terrain piece is looked up as EvaPlus/Rock0, the
                // variant for theme 0.
                name += "0";
                break;
            case KV::UnitVO::FunctionDeliver: folder = "Deliver"; break;
            default: return;
        }
        if (!std::filesystem::exists(resources / "UnitPrefab" / folder / (name + ".prefab.json")))
            Problem(at + ": appearance \"" + u.Appearance + "\" has no template UnitPrefab/" + folder + "/" + name);
    }

    // The resource folder of the content (bullet templates).
    std::filesystem::path resources;

    // Checks the combat tables, the edits, sounds and texts first, then the ids the code itself
    // names, and at last hands the tables on to CheckGameTables for the rest.
    void Run() {
        // These are references into the singletons, so no table may be reloaded while the checks
        // run.
        auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        auto& bullets = Singleton<KV::BulletVODictionary>::Dock().m_MapBulletVO;
        auto& skills = Singleton<KV::SkillVODictionary>::Dock().m_MapSkillVO;
        auto& buffs = Singleton<KV::BuffVODictionary>::Dock().m_MapBuffVO;
        auto& triggers = Singleton<KV::BuffTriggerVODictionary>::Dock().m_MapBuffTriggerVO;
        auto& unitSkills = Singleton<KV::HeroSkillVODictionary>::Dock().m_MapSkillVO;
        auto& edits = Singleton<KV::ModifyVODictionary>::Dock();
        auto& effects = Singleton<KV::EffectVODictionary>::Dock().m_EffectVOMap;
        auto& sounds = Singleton<KV::SoundEffectVODictionary>::Dock().m_AeVOMap;
        auto& language = Singleton<KV::LanguageVODictionary>::Dock();
        // The language map is held by pointer and may be null. An empty map then takes its place,
        // so the lookups below still work and report each text id other than 0.
        static const std::map<std::int32_t, KV::LanguageVO> none;
        const auto& texts = language.m_MapLanguageVO ? *language.m_MapLanguageVO : none;

        // This assigns the count and CheckGameTables adds to it, so the call at the end of Run has
        // to come after this line.
        report_.records = static_cast<int>(units.size() + bullets.size() + skills.size() + buffs.size() +
                                           triggers.size() + unitSkills.size() + edits.m_IDMapModifyVOs.size() +
                                           effects.size() + sounds.size() + texts.size());

        for (const auto& [id, u] : units) {
            const std::string at = Where("Unit.json", "unit", id);
            // The final true lets 0 stand for "no bullet". The buff and skill lists below pass no
            // such flag, so a 0 inside them is reported as unresolved.
            Ref(at, "bullet", u.Bullet, bullets, true);
            Ref(at, "next level unit", u.NextLv, units, true);
            for (int b : u.Buff) Ref(at, "buff", b, buffs);
            for (int s : u.UnitSkill) Ref(at, "unit skill", s, unitSkills);
            for (int t : {u.Name, u.TypeName, u.Describe, u.Synopsis}) Ref(at, "text", t, texts, true);
            UnitTemplate(at, u);
        }
        for (const auto& [id, b] : bullets) {
            const std::string at = Where("Bullet.json", "bullet", id);
            Kind(at, "bullet type", b.Type, 0, 6);
            for (int s : b.Skill) {
                Ref(at, "skill", s, skills);
                // The bullet's collection must file some unit where the skill looks.
                const auto skill = skills.find(s);
                // Ref has already reported a missing skill but does not stop the caller; without
                // this skip the lines below would read through the end iterator.
                if (skill == skills.end()) continue;
                const std::int32_t height = skill->second.TargetHeight;
                // Both values of the last flag are tried and one that reaches is enough. A finding
                // therefore means that the skill gets no unit at all from what this bullet
                // collects.
                if (!KV::ABullet::HeightReaches(b.RangeType, height, true) &&
                    !KV::ABullet::HeightReaches(b.RangeType, height, false))
                    Problem(at + ": skill " + std::to_string(s) + " of target height " + std::to_string(height) +
                            " never reaches a unit this bullet of range type " + std::to_string(b.RangeType) +
                            " collects");
            }
            for (int e : b.Effect) Ref(at, "effect", e, effects);
            for (int s : b.Sound) Ref(at, "sound", s, sounds);
            // A mask of 0 has no bit set and so matches nothing; negative values are refused along
            // with it.
            if (b.Object <= 0) Problem(at + ": object mask " + std::to_string(b.Object) + " lets it hit no unit");
            if (b.Camp <= 0) Problem(at + ": camp mask " + std::to_string(b.Camp) + " lets it hit no unit");
            // Speed matters for flying bullets alone, so a speed of 0 is accepted where Flies says
            // no.
            if (KV::BulletFlight::Flies(b) && b.Speed <= 0)
                Problem(at + ": speed " + std::to_string(b.Speed) + " for a bullet that flies to its target");
            // Appearance 0 asks for no template. Any other number is turned into a template name
            // by the same function that the battle code declares, so the two cannot drift apart.
            if (b.Appearance != 0) {
                const std::string name = KV::BulletShapeName(b.Appearance);
                if (!std::filesystem::exists(resources / "BulletPrefab" / (name + ".prefab.json")))
                    Problem(at + ": appearance " + std::to_string(b.Appearance) + " has no bullet template \"" + name + "\"");
            }
        }
        for (const auto& [id, s] : skills) {
            const std::string at = Where("Skill.json", "skill", id);
            Kind(at, "skill type", s.Type, 0, 8);
            // For skill types 1 and 4 the value is a buff id, and 0 is not accepted. For other
            // types the value is not looked up.
            if (s.Type == 1 || s.Type == 4) Ref(at, "buff", s.Value, buffs);
        }
        for (const auto& [id, b] : buffs) {
            const std::string at = Where("Buff.json", "buff", id);
            Kind(at, "buff type", b.Type, 0, 3);
            for (int t : b.Trigger) Ref(at, "buff trigger", t, triggers);
            for (int e : b.Effect) Ref(at, "effect", e, effects);
        }
        for (const auto& [id, t] : triggers) {
            const std::string at = Where("BuffTrigger.json", "buff trigger", id);
            Kind(at, "occasion", t.ActivateOccasion, 0, 5);
            // A trigger may go without a bullet, written as 0.
            Ref(at, "bullet", t.Bullet, bullets, true);
        }
        for (const auto& [id, s] : unitSkills) {
            const std::string at = Where("UnitSkill.json", "unit skill", id);
            for (int t : {s.Name, s.Describe}) Ref(at, "text", t, texts, true);
        }
        for (const auto& [id, e] : edits.m_IDMapModifyVOs) {
            const std::string at = Where("AbilityEdit.json", "edit", id);
            if (!KV::ModifyVODictionary::KnownPhrase(e.Phrase)) Problem(at + ": phrase " + std::to_string(e.Phrase) + " names no field");
            Kind(at, "edit type", e.EditType, 1, 4);
            // This is the edit's own Kind(), not the range check of this class called one line
            // above. Its result selects the table that DataID points into: kind 2 with DataID 40
            // needs bullet 40. Kinds outside 1 to 6 are not looked up.
            switch (e.Kind()) {
                case 1: Ref(at, "unit", e.DataID, units); break;
                case 2: Ref(at, "bullet", e.DataID, bullets); break;
                case 3: Ref(at, "skill", e.DataID, skills); break;
                case 4: Ref(at, "buff", e.DataID, buffs); break;
                case 5: Ref(at, "buff trigger", e.DataID, triggers); break;
                case 6: Ref(at, "unit skill", e.DataID, unitSkills); break;
                default: break;
            }
            // Edits that put an id into a record must name a record that exists.
            if (e.EditType == KV::ModifyVO::Add || e.EditType == KV::ModifyVO::Set) {
                const int arg = e.WholeArg();
                // The phrase tells which field receives the id. A Set edit with phrase 1010 and
                // argument 25 needs bullet 25, and the argument 0 passes there because a bullet
                // field may be empty. For skills, effects, unit skills and triggers 0 is not
                // accepted. Phrases without a case are taken as plain numbers.
                switch (e.Phrase) {
                    case 1010: case 5030: Ref(at, "bullet", arg, bullets, true); break;
                    case 1020: Ref(at, "unit skill", arg, unitSkills); break;
                    case 2100: Ref(at, "skill", arg, skills); break;
                    case 2160: case 4070: Ref(at, "effect", arg, effects); break;
                    case 4060: Ref(at, "buff trigger", arg, triggers); break;
                    default: break;
                }
            }
        }
        for (const auto& [id, s] : sounds)
            if (s.FileName.empty()) Problem(Where("Sound.json", "sound", id) + ": no file name");
        for (const auto& [id, t] : texts) {
            // One empty column is enough, and a text with several empty columns still gives a
            // single finding.
            if (t.CS.empty() || t.CH.empty() || t.EN.empty() || t.JP.empty())
                Problem(Where("Language.json", "text", id) + ": a column is empty");
        }

        // The ids the game's constants and code name.
        const std::string code = "the game's constants";
        // A copy of the constant, since the other lists are appended to it.
        std::vector<std::int32_t> namedUnits = KV::Define::Setting::DefaultDeployMilitary;
        for (auto list : {KV::Define::Setting::DefaultDeployBuildings, KV::Define::Setting::DefaultDeploySkillDelivers,
                          kFixedWall, kAssistants})
            namedUnits.insert(namedUnits.end(), list.begin(), list.end());
        namedUnits.push_back(KV::Define::Setting::InitMainCamp);
        namedUnits.push_back(KV::Define::Setting::DefaultLevelUpHero);
        // -1 means that no hero is deployed by default, so it must not be looked up as a unit.
        if (KV::Define::Setting::DefaultDeployHero != -1) namedUnits.push_back(KV::Define::Setting::DefaultDeployHero);
        // A miss here cannot be traced to a table row, so the finding names the constants as the
        // place that refers to the id.
        for (int u : namedUnits) Ref(code, "unit", u, units);
        for (int b : kFixedBuffs) Ref(code, "buff", b, buffs);
        for (int e : kFixedEffects) Ref(code, "effect", e, effects);
        for (int t : kFixedTexts) Ref(code, "text", t, texts);

        // The packages and grounds are not passed along: CheckGameTables reads them from the
        // members.
        CheckGameTables(units, bullets, skills, buffs, triggers, edits, texts);
    }

    // The packages and grounds are read on demand by the game; here every record
    // of both files is read through the same loader.
    std::vector<KV::MapDataVO> packages;
    std::vector<KV::MapGroundVO> grounds;

private:
    // The second half of Run: worlds, stages, maps, monsters, drops, levels, items and offers. It
    // first gathers the ids and group numbers that records are referred to by, then walks table
    // after table against those sets. The combat tables come as template parameters, so their
    // container types need not be spelled out; the edits come as the whole dictionary because
    // their groups are needed here.
    template <typename Units, typename Bullets, typename Skills, typename Buffs, typename Triggers, typename Texts>
    void CheckGameTables(const Units& units, const Bullets& bullets, const Skills& skills, const Buffs& buffs,
                         const Triggers& triggers, const KV::ModifyVODictionary& edits, const Texts& texts) {
        const auto& worlds = Singleton<KV::WorldVODictionary>::Dock().m_MapWorldVO;
        const auto& campaigns = Singleton<KV::ChallengeWorldVODictionary>::Dock().m_MapWorldVO;
        const auto& stages = Singleton<KV::StageVODictionary>::Dock().m_MapStageVO;
        const auto& rewards = Singleton<KV::StageRewardVODictionary>::Dock().m_StageShopVOs;
        const auto& reaches = Singleton<KV::StageReachRewardVODictionary>::Dock().m_MapStageReachVO;
        const auto& bonusTable = Singleton<KV::StageBonusRewardVODictionary>::Dock();
        const auto& maps = Singleton<KV::MapVODictionary>::Dock();
        const auto& nodes = Singleton<KV::MapNodeVODictionary>::Dock().m_MapMapNodeVO;
        const auto& monsterGroups = Singleton<KV::MonsterGroupVODictionary>::Dock().m_MapMonsterGroupVO;
        const auto& monsterListTable = Singleton<KV::MonsterGroupDataVODictionary>::Dock();
        const auto& attributes = Singleton<KV::MonsterAttributeVODictionary>::Dock();
        const auto& drops = Singleton<KV::DropVODictionary>::Dock();
        const auto& levels = Singleton<KV::LevelVODictionary>::Dock().m_MapLevelVO;
        const auto& levelUps = Singleton<KV::LevelUpVODictionary>::Dock().m_MapLevelUpVO;
        const auto& playerLevels = Singleton<KV::PlayerLevelVODictionary>::Dock().mPlayerLevelDic;
        const auto& components = Singleton<KV::ComponentVODictionary>::Dock().m_MapComponentVO;
        const auto& conditions = Singleton<KV::ConditionVODictionary>::Dock().m_MapConditionVO;
        const auto& equips = Singleton<KV::EquipVODictionary>::Dock();
        const auto& magics = Singleton<KV::MagicVODictionary>::Dock();
        const auto& recharges = Singleton<KV::RechargeVODictionary>::Dock().m_MapRechargeVO;
        // Like the texts, these two tables are held by pointer and may be null; the empty ones
        // make each nonzero reference to them a finding instead of a crash.
        static const KV::FileOrderMap<KV::MonsterGroupDataVO> noLists;
        static const KV::FileOrderMap<KV::StageBonusRewardVO> noBonus;
        const auto& monsterLists = monsterListTable.map ? *monsterListTable.map : noLists;
        const auto& bonuses = bonusTable.map ? *bonusTable.map : noBonus;

        // The keys the records are referred to by.
        std::set<std::int32_t> dropIds, detailGroups, levelGroups, editGroups, rewardGroups, packageGroups,
            groundGroups, tileKinds, monsterGroupIds, treeWorlds;
        // Sums of the drawing weights per group. A group whose rows all weigh 0 exists but offers
        // nothing to draw, so the sum is tested instead of mere presence. Weights of 0 and 30 add
        // up to 30 and pass. Indexing an unknown group yields 0, so a missing group ends in the
        // same finding.
        std::map<std::int32_t, std::int64_t> packageWeight, groundWeight;
        for (const auto& [id, list] : drops.m_DropVOList) dropIds.insert(id);
        for (const auto& [id, list] : drops.m_DropDetailVO) detailGroups.insert(id);
        for (const auto& row : levels) levelGroups.insert(row.LevelGroup);
        for (const auto& [id, list] : edits.m_GroupMapModifyVOs) editGroups.insert(id);
        for (const auto& r : rewards) rewardGroups.insert(r.RewardGroup);
        // The package and ground sums must be complete before the node rules and packages are
        // walked, as both look into them.
        for (const auto& p : packages) {
            packageGroups.insert(p.MapGroup);
            packageWeight[p.MapGroup] += p.Probability;
        }
        for (const auto& g : grounds) {
            groundGroups.insert(g.GroundGroup);
            groundWeight[g.GroundGroup] += g.Probability;
        }
        for (const auto& [kind, tile] : maps.m_MapMapTile) tileKinds.insert(kind);
        for (const auto& g : monsterGroups) monsterGroupIds.insert(g.GroupID);
        for (const auto& tree : maps.m_MapMapVO) treeWorlds.insert(tree.WorldID);
        // The id is tested before the level, so an unknown magic gives one finding, not two. Level
        // 0 means that no certain level is asked for. With levels 1 and 2 on record, a call for
        // level 3 is reported.
        auto magicRef = [&](const std::string& at, std::int32_t id, std::int32_t level) {
            if (!magics.m_MapIdMagicVO.count(id)) Problem(at + ": magic " + std::to_string(id) + " does not resolve");
            else if (level > 0 && !magics.GetMagicVOByMagicId(id, level))
                Problem(at + ": magic " + std::to_string(id) + " has no level " + std::to_string(level));
        };
        // Gives null when the world has no stage tree of that number; callers must test it before
        // reading the layers.
        auto tree = [&](std::int32_t world, std::int32_t stageTree) { return maps.GetMapVOByWidAndSid(world, stageTree); };

        // Added to the count from Run, which has to be assigned by then.
        report_.records += static_cast<int>(
            worlds.size() + campaigns.size() + stages.size() + rewards.size() + reaches.size() + bonuses.size() +
            maps.m_MapMapVO.size() + maps.m_MapMapTile.size() + packages.size() + grounds.size() + nodes.size() +
            monsterGroups.size() + monsterLists.size() + attributes.m_MapMonsterAttributeVOs.size() +
            attributes.m_MapMonsterAttributeConfigs.size() + levels.size() + levelUps.size() + playerLevels.size() +
            components.size() + conditions.size() + recharges.size());

        // Worlds: ids 1, 2, ... without gaps; challenge worlds from 1001.
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(worlds.size()); ++id)
            if (!worlds.count(id)) Problem("World.json: world ids must run from 1 without gaps; " + std::to_string(id) + " is missing");
        // Shared by the worlds and the challenge worlds, so both follow the same rules. Name texts
        // must exist, with 0 not allowed, while the combine drop may be 0.
        auto checkWorld = [&](const std::string& at, const KV::WorldVO& w) {
            Ref(at, "text", w.Name, texts);
            Ref(at, "unit combine drop", w.UnitCombineDropID, dropIds, true);
            for (int m : w.Magics) magicRef(at, m, 0);
            for (int c : w.Comps) Ref(at, "component", c, components);
            if (w.InitStar.size() != 2) Problem(at + ": InitStar needs two values");
            if (!treeWorlds.count(w.ID)) Problem(at + ": no stage tree");
        };
        for (const auto& w : worlds) checkWorld(Where("World.json", "world", w.ID), w);
        for (const auto& w : campaigns) {
            const std::string at = Where("Campaign.json", "world", w.ID);
            // The stage trees refer to both world tables by one number, so the two id ranges have
            // to stay apart.
            if (w.ID < 1001) Problem(at + ": challenge world ids start at 1001");
            checkWorld(at, w);
        }
        for (const auto& st : stages) {
            const std::string at = Where("Stage.json", "stage", st.ID);
            // Looks in the normal worlds alone: a stage that points to a challenge world is
            // reported.
            if (!worlds.count(st.MapID)) Problem(at + ": world " + std::to_string(st.MapID) + " does not resolve");
            Ref(at, "monster group", st.MonsterGroup, monsterGroupIds, true);
            for (const auto& m : st.MonsterAttribute) Ref(at, "unit", m.UnitID, units);
            Ref(at, "drop", st.DropID, dropIds, true);
        }
        // Stage rewards: the roll's slot types of node and battle rewards (the offer kind's
        // number minus one: 0 wealth, 1 unit package, 2 magic, 3 and 4 unit and hero
        // component packages, 5 either package by the line-up's size, 6 free component
        // package), or the in-run shop's entry types.
        // A terrain stop's group is its price list instead: one row per tile type an edit
        // may place (1 to 5, of the tile table), with its price in battle stars.
        std::set<std::int32_t> terrainGroups, otherGroups;
        // The conditional yields one of the two sets by reference, so the insert goes into that
        // very set. A group used by a terrain stop and by another kind of node ends up in both,
        // which is what the first test of the loop below looks for.
        for (const auto& n : nodes) (n.Type == 5 ? terrainGroups : otherGroups).insert(n.Reward);
        // Keyed by group and slot, since a roll is made within one slot: a good weight in slot 1
        // does not help an empty slot 2.
        std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> slotWeight;
        for (const auto& r : rewards) {
            const std::string at = Where("StageReward.json", "reward", r.ID);
            if (terrainGroups.count(r.RewardGroup)) {
                if (otherGroups.count(r.RewardGroup))
                    Problem(at + ": group " + std::to_string(r.RewardGroup) +
                            " prices terrain pieces and is the reward of another kind of node as well");
                if (r.DropID < 1 || r.DropID > 5 || !tileKinds.count(r.DropID))
                    Problem(at + ": a terrain stop's price row names tile type " + std::to_string(r.DropID) +
                            ", not one of the tile types 1 to 5 of the tile table an edit may place");
                if (r.Price <= 0) Problem(at + ": a terrain piece's price must be above 0 battle stars");
                // Price rows count toward the slot weights too, so the weight test after the loop
                // covers terrain groups as well.
                slotWeight[{r.RewardGroup, r.Slot}] += r.Probability;
                // In a price row DropID holds a tile type, so the reward type and drop tests below
                // would judge it by the wrong rules.
                continue;
            }
            if (!((r.Type >= 0 && r.Type <= 6) || (r.Type >= 10 && r.Type <= 15)))
                Problem(at + ": reward type " + std::to_string(r.Type) + " is unknown");
            Ref(at, "drop", r.DropID, dropIds);
            slotWeight[{r.RewardGroup, r.Slot}] += r.Probability;
        }
        // A slot whose rows all weigh 0 is known by its number but has nothing to draw.
        for (const auto& [slot, weight] : slotWeight)
            if (weight <= 0)
                Problem("StageReward.json: group " + std::to_string(slot.first) + " slot " + std::to_string(slot.second) +
                        " has no positive weight");
        // Tries as many ids as there are records. With ids 1, 2 and 4 the loop runs to 3 and
        // reports 3 as missing; the surplus 4 needs no test of its own.
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(reaches.size()); ++id)
            if (!reaches.count(id)) Problem("StageReachReward.json: ids must run from 1 without gaps; " + std::to_string(id) + " is missing");
        for (const auto& r : reaches) {
            const std::string at = Where("StageReachReward.json", "reach reward", r.ID);
            // The stage count is asked for just when the world exists, so an unknown world does
            // not also give a finding about its stage.
            if (!worlds.count(r.World)) Problem(at + ": world " + std::to_string(r.World) + " does not resolve");
            else if (r.Stage < 1 || r.Stage > maps.GetAllWorldMissionsNumByWorldID(r.World))
                Problem(at + ": stage " + std::to_string(r.Stage) + " is not a stage of its world");
            Ref(at, "text", r.Describe, texts);
            for (int d : r.DropID) Ref(at, "drop", d, dropIds);
        }
        // Stage trees: numbered from 1 in each world.
        std::map<std::int32_t, std::set<std::int32_t>> treesOf;
        for (const auto& t : maps.m_MapMapVO) {
            const std::string at = Where("Map.json", "stage tree", t.ID);
            if (!worlds.count(t.WorldID) && !campaigns.count(t.WorldID))
                Problem(at + ": world " + std::to_string(t.WorldID) + " does not resolve");
            // insert reports false when the number is already in the set of that world, which
            // catches the duplicate and collects the numbers for the gap test in one step.
            if (!treesOf[t.WorldID].insert(t.StageTreeID).second) Problem(at + ": stage tree number repeated");
            if (t.Layers < 1 || t.NodeMin < 1 || t.NodeMin > t.NodeMax || t.StartNodeNum < 1)
                Problem(at + ": needs layers and 1 <= NodeMin <= NodeMax");
        }
        // For distinct numbers from 1 up, the highest equals the count when there is no gap: 1, 2,
        // 3 gives 3 and 3, while 1, 2, 4 gives 4 against 3. Reading the last element needs a set
        // that is not empty, which holds because a world enters the map together with its first
        // number.
        for (const auto& [world, numbers] : treesOf)
            if (*numbers.rbegin() != static_cast<std::int32_t>(numbers.size()))
                Problem("Map.json: the stage trees of world " + std::to_string(world) + " must be numbered from 1 without gaps");
        for (const auto& [kind, tile] : maps.m_MapMapTile) {
            const std::string at = Where("MapTile.json", "tile kind", kind);
            Ref(at, "text", tile.Name, texts, true);
            Ref(at, "text", tile.Describe, texts, true);
            // A foundation of 0 or less means that the tile rests on no other kind.
            if (tile.Foundation > 0) Ref(at, "foundation tile kind", tile.Foundation, tileKinds);
        }
        // Node rules: orders 1, 2, ... per tree, layers inside the tree, maps and rewards that exist.
        std::map<std::pair<std::int32_t, std::int32_t>, std::set<std::int32_t>> ordersOf;
        for (const auto& n : nodes) {
            const std::string at = Where("MapNode.json", "node rule", n.ID);
            const KV::MapVO* t = tree(n.WorldID, n.StageTreeID);
            // The layer test below reads the tree, and the order belongs to it, so a rule without
            // a tree is left after this one finding.
            if (!t) {
                Problem(at + ": stage tree " + std::to_string(n.WorldID) + "-" + std::to_string(n.StageTreeID) + " does not resolve");
                continue;
            }
            if (!ordersOf[{n.WorldID, n.StageTreeID}].insert(n.Order).second) Problem(at + ": order repeated in its tree");
            // In a tree of 5 layers a rule for 2 to 5 passes, while 4 to 6 is refused for its
            // upper end and 4 to 3 for being reversed.
            if (n.LayerMin < 1 || n.LayerMin > n.LayerMax || n.LayerMax > t->Layers)
                Problem(at + ": layers " + std::to_string(n.LayerMin) + " to " + std::to_string(n.LayerMax) + " are outside its tree");
            Kind(at, "node type", n.Type, 1, 8);
            Ref(at, "reward group", n.Reward, rewardGroups, true);
            // A box (type 6) and the craftsman's reward option (type 3) roll their offer from
            // the reward as a drop id as well (the run map and the craftsman's page).
            if (n.Type == 6) Ref(at, "box drop", n.Reward, dropIds, true);
            if (n.Type == 3) Ref(at, "craftsman drop", n.Reward, dropIds, true);
            for (int u : n.UnitUnlockPermission.UnitPermission) Ref(at, "unit", u, units);
            // Map group 0 marks a node without a battlefield, so the package tests do not apply.
            if (n.MapGroup == 0) continue;
            if (packageWeight[n.MapGroup] <= 0) {
                Problem(at + ": map group " + std::to_string(n.MapGroup) + " has no package of positive weight");
                // With no package to draw there is no battlefield to look at.
                continue;
            }
            // Every battlefield the rule may draw must offer a composition at the rule's level.
            for (const auto& p : packages) {
                if (p.MapGroup != n.MapGroup) continue;
                // Each monster group a package names has to work, not just one of them. If a
                // package lists groups 3 and 4 and the rule asks for level 2, both 3 and 4 need a
                // composition of level 2 whose weights add up to more than 0. Packages of weight 0
                // are tested as well.
                for (int g : p.MonsterGroup) {
                    std::int64_t weight = 0;
                    for (const auto& m : monsterGroups)
                        if (m.GroupID == g && m.MonsterGroupLevel == n.MonsterGroupLevel) weight += m.Probability;
                    if (weight <= 0)
                        Problem(at + ": monster group " + std::to_string(g) + " of package " + std::to_string(p.ID) +
                                " has no composition of level " + std::to_string(n.MonsterGroupLevel));
                }
            }
        }
        // Every kind of node the run map can start has a rule somewhere, so that a run meets it.
        std::set<std::int32_t> ruledKinds;
        for (const auto& n : nodes) ruledKinds.insert(n.Type);
        for (std::int32_t kind = 1; kind <= 8; ++kind)
            if (!ruledKinds.count(kind))
                Problem("MapNode.json: no node rule has the node type " + std::to_string(kind) + "; no run meets that stop");
        // A deployment spends the run's stars on troop calls, a call's price at a time, while
        // placements remain: only the stars a call cannot take reach the run's shops.
        std::int32_t cheapestGood = 0;
        // Finds the lowest positive price among the rewards of shop nodes. 0 stands for "none
        // found yet" and is why the first price is taken without comparison; if it is still 0
        // afterwards, the star test below is skipped.
        for (const auto& n : nodes)
            if (n.Type == 4)  // a shop
                for (const auto& r : rewards)
                    if (r.RewardGroup == n.Reward && r.Price > 0 && (cheapestGood == 0 || r.Price < cheapestGood))
                        cheapestGood = r.Price;
        const std::int32_t callPrice = KV::Define::Setting::DefaultCallTroopCost;
        // With 100 starting stars and calls at 30, three calls leave 100 % 30 = 10 stars; if the
        // cheapest good costs 15 the world is reported, at 10 it passes. The price is tested for
        // being above 0 before the remainder is taken, which avoids a division by zero.
        for (const auto& w : worlds) {
            const std::optional<std::int32_t> stars = w.StartStars();
            if (!stars || cheapestGood == 0 || callPrice <= 0 || *stars % callPrice >= cheapestGood) continue;
            Problem(Where("World.json", "world", w.ID) + ": a run starts with " + std::to_string(*stars) +
                    " stars; troop calls of " + std::to_string(callPrice) + " leave " + std::to_string(*stars % callPrice) +
                    ", short of the cheapest shop good (" + std::to_string(cheapestGood) + ")");
        }
        // The same test for gaps as for the stage trees, made for each pair of world and tree.
        // Repeated orders have been reported above and are held once in the set.
        for (const auto& [key, orders] : ordersOf)
            if (*orders.rbegin() != static_cast<std::int32_t>(orders.size()))
                Problem("MapNode.json: the rules of tree " + std::to_string(key.first) + "-" + std::to_string(key.second) +
                        " must be ordered from 1 without gaps");
        // Packages: cells on the grid, tile kinds that exist, grounds and monster groups to draw.
        auto onGrid = [](std::int32_t x, std::int32_t y) { return x >= 0 && x < 14 && y >= 0 && y < 24; };
        for (const auto& p : packages) {
            const std::string at = Where("MapPackage.json", "package", p.ID);
            // The points of this package's born areas, filled while the units are walked. The
            // monster lists further down are held against it, so that loop must come first.
            std::set<std::int32_t> points;
            for (const auto& t : p.MapTile) {
                if (!onGrid(t.X, t.Y)) Problem(at + ": tile off the grid");
                Ref(at, "tile kind", t.Tile, tileKinds);
            }
            for (const auto& u : p.MapUnit) {
                if (!onGrid(u.X, u.Y)) Problem(at + ": unit off the grid");
                Ref(at, "tile kind", u.Tile, tileKinds);
                // A monster's point names one born area.
                if (u.Tile == 8 && !points.insert(u.Point).second)
                    Problem(at + ": two born areas share point " + std::to_string(u.Point));
            }
            for (const auto& a : p.BirthArea) {
                // Tests two opposite corners. The last column is X + Width - 1: an area at X 10
                // with width 4 ends on column 13 and passes, with width 5 it ends on 14 and fails.
                // The sizes need their own test because a width of 0 at X 3 gives column 2, which
                // is on the grid.
                if (!onGrid(a.X, a.Y) || !onGrid(a.X + a.Width - 1, a.Y + a.Length - 1) || a.Width < 1 || a.Length < 1)
                    Problem(at + ": deploy area off the grid");
                // 0 means that the area names no map group of its own.
                if (a.MapGroupID != 0 && packageWeight[a.MapGroupID] <= 0)
                    Problem(at + ": map group " + std::to_string(a.MapGroupID) + " has no package of positive weight");
            }
            if (groundWeight[p.GroundGroup] <= 0)
                Problem(at + ": ground group " + std::to_string(p.GroundGroup) + " has no ground of positive weight");
            for (int g : p.MonsterGroup) {
                Ref(at, "monster group", g, monsterGroupIds);
                // Takes every composition of the group, whatever its level, and the three lists of
                // each, because a spawn at a point the package lacks would have no place to
                // appear.
                for (const auto& m : monsterGroups) {
                    if (m.GroupID != g) continue;
                    for (int list : {m.Monster, m.Monster2, m.Monster3}) {
                        const KV::MonsterGroupDataVO* data = monsterLists.Find(list);
                        // Null stands for 0, meaning no list, or for a missing one, which the
                        // monster group check below reports.
                        if (!data) continue;
                        for (const auto& o : data->Value)
                            if (!points.count(o.Point))
                                Problem(at + ": monster list " + std::to_string(list) + " spawns at birth point " +
                                        std::to_string(o.Point) + ", which the package lacks");
                    }
                }
            }
        }
        for (const auto& g : grounds) {
            const std::string at = Where("MapGround.json", "ground", g.ID);
            if (g.GroundTile.size() != 14 * 24) Problem(at + ": needs 336 cells, has " + std::to_string(g.GroundTile.size()));
            // Cells are reduced to their distinct kinds, so an unknown kind is reported once per
            // ground and not for each of its cells.
            std::set<std::int32_t> kinds(g.GroundTile.begin(), g.GroundTile.end());
            for (int k : kinds) Ref(at, "tile kind", k, tileKinds);
        }
        // Monsters.
        for (const auto& m : monsterGroups) {
            const std::string at = Where("MonsterGroup.json", "monster group", m.ID);
            if (m.Probability < 0) Problem(at + ": negative weight");
            // A composition may fill fewer than three lists; 0 marks an unused one.
            for (int list : {m.Monster, m.Monster2, m.Monster3}) Ref(at, "monster list", list, monsterLists, true);
        }
        for (const auto& l : monsterLists) {
            const std::string at = Where("MonsterGroupData.json", "monster list", l.ID);
            if (l.Value.empty()) Problem(at + ": no monster");
            // Wave groups count from 1 (gaps are allowed: the lists of a draw share
            // their numbers); -1 is the closing group.
            for (const auto& o : l.Value)
                if (o.Group == 0 || o.Group < -1)
                    Problem(at + ": monster " + std::to_string(o.UnitID) + " has group " + std::to_string(o.Group) +
                            "; groups are -1 or 1 and up");
            for (const auto& o : l.Value) {
                Ref(at, "unit", o.UnitID, units);
                if (o.Probability <= 0) Problem(at + ": monster " + std::to_string(o.UnitID) + " needs a positive weight");
                if (o.WaitTime.empty() || o.WaitTime.size() > 4) Problem(at + ": 1 to 4 waiting times per monster");
            }
        }
        for (const auto& [id, a] : attributes.m_MapMonsterAttributeVOs)
            for (const auto& o : a.MonsterAttribute) {
                const std::string at = Where("MonsterAttribute.json", "attribute set", id);
                Ref(at, "unit", o.UnitID, units);
                // A treasure unit's attack names the bonus its death grants, in the stage's
                // strength as in its own record.
                const auto unit = units.find(o.UnitID);
                // The unit is looked up again because Ref returns nothing. Just treasure units use
                // their attack as a bonus id; for others it is a plain strength and must not be
                // resolved.
                if (unit != units.end() && unit->second.isTreasureCreatureUnitVO())
                    Ref(at + ", unit " + std::to_string(o.UnitID), "treasure bonus", o.Attack, bonuses);
            }
        for (const auto& c : attributes.m_MapMonsterAttributeConfigs) {
            const std::string at = Where("MonsterAttributeConfig.json", "config", c.ID);
            const KV::MapVO* t = tree(c.World, c.StageTree);
            // The stage is compared with the layers in the else branch, which runs only with a
            // tree at hand.
            if (!t) Problem(at + ": stage tree " + std::to_string(c.World) + "-" + std::to_string(c.StageTree) + " does not resolve");
            else if (c.Stage < 1 || c.Stage > t->Layers) Problem(at + ": stage outside its tree");
            if (c.MonsterAttributeIds.empty()) Problem(at + ": no attribute set");
            for (int aid : c.MonsterAttributeIds) Ref(at, "attribute set", aid, attributes.m_MapMonsterAttributeVOs);
        }
        // Every stage of every stage tree gives its monsters their strength.
        for (const auto& t : maps.m_MapMapVO)
            for (std::int32_t stage = 1; stage <= t.Layers; ++stage) {
                // A tree of 12 layers needs a config for each of its stages 1 to 12, matched by
                // world, tree and stage together. A config of the right stage in another tree does
                // not count.
                const bool configured = std::any_of(
                    attributes.m_MapMonsterAttributeConfigs.begin(), attributes.m_MapMonsterAttributeConfigs.end(),
                    [&](const auto& c) { return c.World == t.WorldID && c.StageTree == t.StageTreeID && c.Stage == stage; });
                if (!configured)
                    Problem(Where("Map.json", "stage tree", t.ID) + ": stage " + std::to_string(stage) +
                            " has no monster attribute config");
            }
        // No 0 is allowed here, so a treasure unit without a bonus is reported too.
        for (const auto& [id, u] : units)
            if (u.isTreasureCreatureUnitVO()) Ref(Where("Unit.json", "unit", id), "treasure bonus", u.ATK, bonuses);
        // Drops.
        for (const auto& [id, list] : drops.m_DropVOList) {
            const std::string at = Where("Drop.json", "drop", id);
            std::int64_t weight = 0;
            // Reads the first record filed under the id, so the list must hold at least one.
            for (const auto& item : list.front().Detail) {
                Ref(at, "detail group", item.GroupID, detailGroups);
                weight += item.Probability;
            }
            if (weight <= 0) Problem(at + ": no group of positive weight");
        }
        for (const auto& [group, list] : drops.m_DropDetailVO) {
            for (const auto& d : list) {
                const std::string at = Where("DropDetail.json", "outcome", d.ID);
                // The reward type says what RewardValue is an id of, and for types 4 and 18
                // RewardValue2 is part of the key, as the level of a magic or the quality of a
                // piece of equipment. Types without a case are not looked up.
                switch (d.RewardType) {
                    case 0: case 17: Ref(at, "unit", d.RewardValue, units); break;
                    case 1: Ref(at, "component", d.RewardValue, components); break;
                    case 4: magicRef(at, d.RewardValue, d.RewardValue2); break;
                    case 18:
                        if (!equips.GetBuffInfoByWeaponIDQuality(d.RewardValue, d.RewardValue2))
                            Problem(at + ": equipment " + std::to_string(d.RewardValue) + " of quality " +
                                    std::to_string(d.RewardValue2) + " does not resolve");
                        break;
                    default: break;
                }
                for (int u : d.UnlockUnit) Ref(at, "unit", u, units);
                // Unit cards (6) and evolution cards (17) go to a level entry of the unit.
                if (d.RewardType == 6 || d.RewardType == 17) {
                    // An outcome of type 17 for unit 200 needs a level-up record with value 200
                    // and type 1; with type 6 it needs one of type 0. Without such a record the
                    // cards would have no entry to go to.
                    const std::int32_t entry = d.RewardType == 6 ? 0 : 1;
                    const bool listed = std::any_of(levelUps.begin(), levelUps.end(), [&](const auto& l) {
                        return l.Value == d.RewardValue && l.Type == entry;
                    });
                    if (!listed)
                        Problem(at + ": cards of unit " + std::to_string(d.RewardValue) + " for level entry " +
                                std::to_string(entry) + ", which no level-up record gives it");
                    if (d.RewardValue2 <= 0)
                        Problem(at + ": " + std::to_string(d.RewardValue2) + " cards; a card reward needs at least one");
                }
            }
        }
        // Levels: every group a unit or equipment names, every player unit listed.
        for (const auto& row : levels) {
            const std::string at = Where("Level.json", "level row", row.ID);
            // The two lists are read in pairs by position, so they must be equally long. The
            // decompose lists below follow the same rule.
            if (row.AttributeID.size() != row.Value.size()) Problem(at + ": one value per attribute");
            for (const auto& f : row.Function) {
                Ref(at, "text", f.Name, texts, true);
                Ref(at, "text", f.Describe, texts, true);
                for (int v : f.Values) {
                    // The function type decides which table its values point into; values of other
                    // types are not looked up.
                    if (f.Type == 1) Ref(at, "buff", v, buffs);
                    if (f.Type == 2) Ref(at, "component", v, components);
                    if (f.Type == 3) Ref(at, "edit group", v, editGroups);
                }
            }
            if (row.DecomposeTypes.size() != row.DecomposeValues.size()) Problem(at + ": one decompose value per type");
        }
        // Gathers the units a player can own: the default troops, the main camp, the level-up hero
        // and unit 1, which kFixedWall names too. The loop below adds each unit that a level-up
        // record names. A set, so a unit named twice is checked once.
        std::set<std::int32_t> playerUnits(KV::Define::Setting::DefaultDeployMilitary.begin(),
                                           KV::Define::Setting::DefaultDeployMilitary.end());
        playerUnits.insert({KV::Define::Setting::InitMainCamp, KV::Define::Setting::DefaultLevelUpHero, 1});
        for (const auto& l : levelUps) {
            const std::string at = Where("LevelUp.json", "level-up", l.ID);
            Ref(at, "unit", l.Value, units);
            Kind(at, "entry type", l.Type, 0, 1);
            Kind(at, "unlock type", l.UnLockType, 0, 3);
            // Just unlock type 0 takes its value as a world id, and it must be a normal world, not
            // a challenge one.
            if (l.UnLockType == 0 && !worlds.count(l.UnLockValue))
                Problem(at + ": unlock world " + std::to_string(l.UnLockValue) + " does not resolve");
            playerUnits.insert(l.Value);
        }
        for (int uid : playerUnits) {
            auto it = units.find(uid);
            // A missing unit has been reported already, by the level-up loop or by the check of
            // the constants in Run.
            if (it == units.end()) continue;
            const std::string at = Where("Unit.json", "unit", uid);
            const KV::UnitVO& u = it->second;
            bool listed = false;
            // Needs a record of type 0. A unit that has one of type 1 alone is still reported.
            for (const auto& l : levelUps) listed = listed || (l.Value == uid && l.Type == 0);
            if (!listed) Problem(at + ": a player unit without a level-up record");
            // Stricter than the loop over the units below: a player unit's level group must exist,
            // while other units may leave it at 0.
            if (!levelGroups.count(u.LevelGroup)) Problem(at + ": level group " + std::to_string(u.LevelGroup) + " does not resolve");
        }
        for (const auto& [id, u] : units) {
            const std::string at = Where("Unit.json", "unit", id);
            for (int g : {u.LevelGroup, u.EvolutionLevelGroup, u.StarLevelGroup}) Ref(at, "level group", g, levelGroups, true);
        }
        // Also finds a gap that a repeated level hides in the count: levels 1, 1 and 3 are three
        // records, and the loop from 1 to 3 reports 2.
        for (std::int32_t lv = 1; lv <= static_cast<std::int32_t>(playerLevels.size()); ++lv)
            if (std::none_of(playerLevels.begin(), playerLevels.end(), [&](const auto& p) { return p.Level == lv; }))
                Problem("PlayerLV.json: levels must run from 1 without gaps; " + std::to_string(lv) + " is missing");
        // Items.
        for (const auto& [id, c] : components) {
            const std::string at = Where("Component.json", "component", id);
            Ref(at, "text", c.Name, texts);
            for (int d : c.Describe) Ref(at, "text", d, texts);
            Kind(at, "identify type", c.IdentifyType, 0, 1);
            // Effect 11 needs a skill and effect 12 a buff, with 0 refused in both. The edit group
            // and the magic are tested for any effect, and there 0 means none. magicRef has no
            // such rule, hence the test in front of its call.
            for (const auto& e : c.Effect) {
                if (e.ID == 11) Ref(at, "skill", e.SkillID, skills);
                if (e.ID == 12) Ref(at, "buff", e.BuffID, buffs);
                Ref(at, "edit group", e.EditID, editGroups, true);
                if (e.MagicID != 0) magicRef(at, e.MagicID, e.MagicLevel);
            }
        }
        for (const auto& [id, c] : conditions) {
            const std::string at = Where("Condition.json", "condition", id);
            Kind(at, "condition type", c.Type, 0, 2);
            Kind(at, "target", c.Target, 0, 1);
        }
        // The conditions are checked here and not with the skills and triggers in Run, because
        // their table is at hand in this method.
        for (const auto& [id, s] : skills)
            for (int c : s.Condition) Ref(Where("Skill.json", "skill", id), "condition", c, conditions);
        for (const auto& [id, t] : triggers)
            for (int c : t.Condition) Ref(Where("BuffTrigger.json", "buff trigger", id), "condition", c, conditions);
        // Filed by equipment id, then by quality. The range test takes the inner key, so it judges
        // the quality under which the game finds the record.
        for (const auto& [equipId, qualities] : equips.m_MapBuffVO) {
            for (const auto& [quality, e] : qualities) {
                const std::string at = Where("Equip.json", "equipment", e.ID);
                Ref(at, "text", e.Name, texts);
                Ref(at, "text", e.Describe, texts);
                Ref(at, "level group", e.LevelGroup, levelGroups);
                Kind(at, "quality", quality, 1, 4);
            }
        }
        for (const auto& [magicId, entry] : magics.m_MapIdMagicVO) {
            for (const auto& [level, m] : entry.Levels) {
                const std::string at = Where("Magic.json", "magic record", m.ID);
                Ref(at, "text", m.Name, texts);
                Ref(at, "text", m.Describe, texts);
                // Each value entry may use some of the four references and leave the others at 0.
                for (const auto& f : m.Value) {
                    Ref(at, "buff", f.BuffID, buffs, true);
                    Ref(at, "unit", f.UnitID, units, true);
                    Ref(at, "bullet", f.Bullet, bullets, true);
                    Ref(at, "edit group", f.EditID, editGroups, true);
                    // For magic type 108 the value is a drop id and must exist; for other types it
                    // is not an id this check resolves.
                    if (m.Type == 108) Ref(at, "drop", f.Value, dropIds);
                }
            }
        }
        // Offers.
        for (const auto& r : recharges) {
            const std::string at = Where("Recharge.json", "offer", r.ID);
            Ref(at, "text", r.Name, texts);
            static const std::set<std::int32_t> kTypes = {0, 1, 2, 3, 4, 5, 100, 200, 300, 1001, 1002, 1100};
            if (!kTypes.count(r.Type)) Problem(at + ": offer type " + std::to_string(r.Type) + " is unknown");
            if (r.Amount.empty()) Problem(at + ": no amount");
            // The emptiness test repeats the one above because that only reports; the first amount
            // is read on the next line.
            if (r.Type == static_cast<std::int32_t>(KV::RechargeType::DailySell) && !r.Amount.empty()) {
                // A first amount of 0 marks a drop offer: four leading amounts, then pairs of drop
                // and rolls. With 8 amounts the drops stand at indexes 4 and 6. Any other first
                // amount makes it a card offer of exactly four.
                if (r.Amount[0] == 0) {
                    if (r.Amount.size() < 6 || r.Amount.size() % 2) Problem(at + ": a drop offer needs (drop, rolls) pairs from its fifth amount");
                    // The condition i + 1 < size keeps the loop within the list even when its
                    // length is odd: with 7 amounts it reads index 4 and stops before 6.
                    for (std::size_t i = 4; i + 1 < r.Amount.size(); i += 2) Ref(at, "drop", r.Amount[i], dropIds);
                } else if (r.Amount.size() != 4) {
                    Problem(at + ": a card offer needs four amounts");
                }
            }
        }
    }


    // Builds the start of a finding, such as "Unit.json: unit 5", so that each line leads to its
    // file and record.
    static std::string Where(const char* file, const char* what, std::int32_t id) {
        return std::string(file) + ": " + what + " " + std::to_string(id);
    }
    void Problem(std::string line) { report_.problems.push_back(std::move(line)); }

    // A reference `id` from `at` to a record of `table`; 0 means "none" where allowed.
    template <typename Map>
    void Ref(const std::string& at, const char* what, std::int32_t id, const Map& table, bool zeroIsNone = false) {
        // Nothing but count(id) is asked of the table, so maps and plain sets of ids both serve. A
        // miss is only reported; callers that go on to use the record must look it up themselves.
        if (zeroIsNone && id == 0) return;
        if (!table.count(id)) Problem(at + ": " + what + " " + std::to_string(id) + " does not resolve");
    }
    // Both ends belong to the range.
    void Kind(const std::string& at, const char* what, std::int32_t value, std::int32_t low, std::int32_t high) {
        if (value < low || value > high)
            Problem(at + ": " + what + " " + std::to_string(value) + " is not one of " + std::to_string(low) +
                    " to " + std::to_string(high));
    }

    Report& report_;
};

} // namespace

// A throw-away persistent folder: loading the language table writes the device
// preference "Language", which must not reach the developer's own preferences.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device rd;
        std::error_code ec;
        const auto base = std::filesystem::temp_directory_path(ec);
        // create_directories returns false without an error when the folder already exists, and
        // then another number is tried. This keeps two runs out of each other's folder. A real
        // error ends the loop, so it cannot spin on a disk that refuses.
        do path_ = base / ("bastion-content-check-" + std::to_string(rd()));
        while (!std::filesystem::create_directories(path_, ec) && !ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The form with an error code is used so that a failed removal does not throw out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Returns a report even when tables fail to load: each failure becomes a problem line and the
// checks go on with what is there. It changes state shared by the whole process (the folders, the
// installed service and the table singletons), so two calls must not overlap.
Report Check(const std::filesystem::path& contentRoot) {
    Report report;
    // Lives until the function returns, so the folder is there for as long as the persistent path
    // points to it.
    ScratchFolder scratch;
    // Both folders have to be set before the first table is docked; otherwise loading would read
    // from, and write preferences to, whatever folders were in force before.
    engine::Paths::SetPackagedFolder(contentRoot);
    engine::Paths::SetPersistentFolder(scratch.Path());
    // The check reads the tables alone: no player's progression starts with them.
    KV::Services::Install<KV::IProgressionTables>(std::make_unique<KV::NoProgressionTables>());
    // The returned tables are not used here. The calls are made so that the tables are present and
    // loading before the frames below are run.
    Singleton<KV::BuffVODictionary>::Dock();
    Singleton<KV::BulletVODictionary>::Dock();
    Singleton<KV::SkillVODictionary>::Dock();
    Singleton<KV::UnitVODictionary>::Dock();
    Singleton<KV::HeroSkillVODictionary>::Dock();
    Singleton<KV::LanguageVODictionary>::Dock();
    Singleton<KV::ModifyVODictionary>::Dock();
    Singleton<KV::BuffTriggerVODictionary>::Dock();
    Singleton<KV::EffectVODictionary>::Dock();
    Singleton<KV::SoundEffectVODictionary>::Dock();
    Singleton<KV::ComponentVODictionary>::Dock();
    Singleton<KV::MonsterGroupVODictionary>::Dock();
    Singleton<KV::StageVODictionary>::Dock();
    Singleton<KV::DropVODictionary>::Dock();
    Singleton<KV::MapVODictionary>::Dock();
    Singleton<KV::MapNodeVODictionary>::Dock();
    Singleton<KV::StageRewardVODictionary>::Dock();
    Singleton<KV::MonsterAttributeVODictionary>::Dock();
    Singleton<KV::WorldVODictionary>::Dock();
    Singleton<KV::LevelVODictionary>::Dock();
    Singleton<KV::LevelUpVODictionary>::Dock();
    Singleton<KV::ConditionVODictionary>::Dock();
    Singleton<KV::MagicVODictionary>::Dock();
    Singleton<KV::RechargeVODictionary>::Dock();
    Singleton<KV::StageReachRewardVODictionary>::Dock();
    Singleton<KV::PlayerLevelVODictionary>::Dock();
    Singleton<KV::EquipVODictionary>::Dock();
    Singleton<KV::ChallengeWorldVODictionary>::Dock();
    // These two are told to load by an explicit call, and Run treats a null map in them as an
    // empty table.
    Singleton<KV::StageBonusRewardVODictionary>::Dock().Load({});
    Singleton<KV::MonsterGroupDataVODictionary>::Dock().Load({});

    // Loading goes forward with the application's frames. The limit of 60 frames, one second of
    // game time, keeps a table that does not settle from hanging the check; such a table is
    // reported below as still loading.
    for (int frame = 0; frame < 60 && !KV::ConfigSystem::EveryTableSettled(); ++frame)
        engine::Application::Instance().Frame(1.f / 60.f);
    const auto tables = KV::ConfigSystem::Tables();
    // Counts the tables that came to an end, well or badly; those still loading are left out and
    // show up as problems.
    report.tables = static_cast<int>(tables.loaded.size() + tables.failed.size());
    for (const std::string& name : tables.loading) report.problems.push_back(name + ": still loading");
    for (const std::string& failure : tables.failed) report.problems.push_back(failure);

    Checker checker(report);
    checker.resources = contentRoot / "Resources";
    std::string reason;
    // On failure the reason is reported and the list stays empty. Run then also reports the groups
    // that seem to be missing, so this line is the one to look at first.
    if (KV::ConfigLoader<KV::MapDataVO>::load("/MapPackage.json", reason))
        checker.packages = KV::ConfigLoader<KV::MapDataVO>::data().Data;
    else
        report.problems.push_back("/MapPackage.json: " + reason);
    if (KV::ConfigLoader<KV::MapGroundVO>::load("/MapGround.json", reason))
        checker.grounds = KV::ConfigLoader<KV::MapGroundVO>::data().Data;
    else
        report.problems.push_back("/MapGround.json: " + reason);
    // Counts the two files read directly above, whether or not they could be loaded.
    report.tables += 2;
    checker.Run();
    CheckProgression(contentRoot / "Resources", report.problems);
    CheckSprites(contentRoot / "Resources", report.problems);
    CheckLadders(report.problems);
    CheckUnitReach(checker.packages, report.problems);
    CheckPageContents(contentRoot / "Resources", report.problems);
    CheckEffectTemplates(contentRoot, Singleton<KV::EffectVODictionary>::Dock().m_EffectVOMap, report.problems);
    // Stage trees can share a theme; the set makes the template check visit each theme once.
    std::set<std::int32_t> themes;
    for (const KV::MapVO& map : Singleton<KV::MapVODictionary>::Dock().m_MapMapVO) themes.insert(map.Theme);
    // Starts at 0, so the template for ground 0 is asked for in every theme even when no ground
    // could be loaded.
    std::int32_t maxGround = 0;
    for (const auto& g : checker.grounds)
        for (std::int32_t v : g.GroundTile) maxGround = std::max(maxGround, v);
    CheckBattleTemplates(contentRoot, themes, maxGround, report.problems);
    // Undone before the scratch folder goes away at the return, so the persistent path is not left
    // pointing at a removed folder.
    engine::Paths::Reset();
    return report;
}

} // namespace content_check
