/*
 * Copies the packaged content into a folder and then rewrites JSON tables inside that copy. Each
 * step reads a whole table, changes its rows in memory and writes it back over the same file. The
 * copy has to come first, since the later steps edit the files it lays down. Those steps work on
 * different files and do not build on each other; only the stage trees and their node rules have
 * to agree, so one function rewrites both.
 */
#include "support/app/TestStage.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "support/FrameworkTest.h"

namespace testing_support {
namespace {

// A file that cannot be opened or parsed throws, so the set-up stops there instead of going on
// with an empty table.
nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("TestStage: cannot read " + file.string());
    return nlohmann::json::parse(in);
}

void Write(const std::filesystem::path& file, const nlohmann::json& table) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << table.dump();
}

// Challenge worlds are numbered from here on; the campaign's below.
constexpr int FirstChallengeWorld = 1000;

// Every campaign world as one stage tree of `stages` layers of one node each: fights
// of its first battle rule, then its boss rule's fight.
void ShortWorlds(const std::filesystem::path& config, std::int32_t stages) {
    auto campaign = [](const nlohmann::json& row) { return row["WorldID"].get<int>() < FirstChallengeWorld; };
    nlohmann::json trees = Read(config / "Map.json");
    nlohmann::json keptTrees = nlohmann::json::array();
    for (nlohmann::json& tree : trees["Data"]) {
        if (campaign(tree)) {
            // Leaving out the other trees makes tree 1 the whole world; challenge rows skip this
            // block and are kept unchanged.
            if (tree["StageTreeID"] != 1) continue;
            tree["StartNodeNum"] = 1;
            tree["Layers"] = stages;
            tree["NodeMin"] = 1;
            tree["NodeMax"] = 1;
        }
        keptTrees.push_back(tree);
    }
    trees["Data"] = keptTrees;
    Write(config / "Map.json", trees);

    nlohmann::json rules = Read(config / "MapNode.json");
    nlohmann::json keptRules = nlohmann::json::array();
    std::map<int, nlohmann::json> battles, bosses;
    for (nlohmann::json& rule : rules["Data"]) {
        if (!campaign(rule)) {
            keptRules.push_back(rule);
            continue;
        }
        // Node rules are matched to trees by world and tree number, so rules of the dropped trees
        // must go too.
        if (rule["StageTreeID"] != 1) continue;
        const int world = rule["WorldID"].get<int>();
        // try_emplace keeps the first rule met for a world and ignores later ones of the same
        // type.
        if (rule["Type"] == 1) battles.try_emplace(world, rule);
        if (rule["Type"] == 7) bosses.try_emplace(world, rule);
    }
    for (auto& [world, boss] : bosses) {
        // With 3 stages the battle rule covers layers 1 to 2 and the boss layer 3. With 1 stage
        // the battle rule is left out, as its range would run from 1 to 0.
        if (stages > 1 && battles.contains(world)) {
            nlohmann::json battle = battles[world];
            battle["LayerMin"] = 1;
            battle["LayerMax"] = stages - 1;
            battle["FatherNodeNoRepeat"] = 0;
            keptRules.push_back(battle);
        }
        boss["LayerMin"] = stages;
        boss["LayerMax"] = stages;
        keptRules.push_back(boss);
    }
    rules["Data"] = keptRules;
    Write(config / "MapNode.json", rules);
}

// Every creature template walks the navigation mesh (see the class note).
void NavMeshCreatures(const std::filesystem::path& templates) {
    // Files are rewritten under their own names during the walk. Everything in the folder is
    // parsed as JSON, so it may hold nothing but templates.
    for (const auto& entry : std::filesystem::directory_iterator(templates)) {
        nlohmann::json creature = Read(entry.path());
        nlohmann::json components = nlohmann::json::array();
        // A component without a type reads as an empty string here and is kept.
        for (nlohmann::json& component : creature["components"])
            if (component.value("type", std::string()) != "PathAgent") components.push_back(component);
        components.push_back({{"type", "NavMeshAgent"},
                              {"radius", 0.3},
                              {"speed", 1.3},
                              {"angularSpeed", 360.0},
                              {"acceleration", 8.0},
                              {"avoidancePriority", 50}});
        creature["components"] = components;
        // The box is centred at half its height, so it reaches from 0 to 1 above the creature's
        // origin; its 0.6 width is twice the agent's 0.3 radius.
        creature["children"].push_back(
            {{"name", "NavObstacle"},
             {"components",
              nlohmann::json::array({{{"type", "NavMeshObstacle"},
                                      {"center", {0.0, 0.5, 0.0}},
                                      {"size", {0.6, 1.0, 0.6}}}})}});
        Write(entry.path(), creature);
    }
}

} // namespace

TestStage::TestStage(const std::filesystem::path& folder, Settings settings) : folder_(folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder_);
    // Overwriting resets the tables when a folder is used again, so edits from an earlier stage do
    // not carry over; files that the packaged content lacks stay in place.
    fs::copy(SourceDir() / "content", folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path config = folder_ / "Config";

    // One monster of the first birth point, a second after the fight starts.
    nlohmann::json waves = Read(config / "MonsterGroupData.json");
    for (nlohmann::json& schedule : waves["Data"]) {
        // Taken as a copy, because the array it comes from is replaced below; at() throws when a
        // schedule is empty.
        nlohmann::json first = schedule["Value"].at(0);
        first["WaitTime"] = nlohmann::json::array({1.0});
        first["Probability"] = 1;
        schedule["Value"] = nlohmann::json::array({first});
    }
    Write(config / "MonsterGroupData.json", waves);

    nlohmann::json stages = Read(config / "Stage.json");
    for (nlohmann::json& stage : stages["Data"])
        for (nlohmann::json& strength : stage["MonsterAttribute"]) {
            strength["Hp"] = settings.monsterHp;
            strength["Attack"] = settings.monsterAttack;
        }
    Write(config / "Stage.json", stages);

    if (!settings.camps) {
        // A tile of negative foundation stands the camp it names.
        nlohmann::json tiles = Read(config / "MapTile.json");
        // Both fields are cleared together: a tile with Foundation -1 and Unit 2002 ends with 0 in
        // both. A tile without a Foundation reads as 0 and is left alone.
        for (nlohmann::json& tile : tiles["Data"])
            if (tile.value("Foundation", 0) < 0) {
                tile["Foundation"] = 0;
                tile["Unit"] = 0;
            }
        Write(config / "MapTile.json", tiles);
    }

    nlohmann::json maps = Read(config / "MapPackage.json");
    for (nlohmann::json& map : maps["Data"]) map["GameTime"] = settings.gameTime;
    Write(config / "MapPackage.json", maps);

    // Zero or a negative count leaves the map tables as they were copied.
    if (settings.worldStages > 0) ShortWorlds(config, settings.worldStages);
    if (settings.navMeshCreatures) NavMeshCreatures(folder_ / "Resources" / "UnitPrefab" / "Monster");
}

} // namespace testing_support
