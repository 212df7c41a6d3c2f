/*
 * Plays one named game action on a real store and counts the data-changing SQL statements it runs,
 * so that the process can kill itself as a chosen one begins. RunAction sets a manual clock,
 * brings up store and tables through start, and then fills the folder, prints its state, or plays
 * the action between two state lines. The SQLite hooks are registered before the store opens but
 * count only while armed is set, which keeps startup and state lines out of the numbers. Results
 * leave as lines on standard output, written unbuffered so that a kill loses none already said.
 */
#include "CrashActions.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/challenge/ChallengeBattle.h"
#include "battle/normal/BattleModels.h"
#include "battle/normal/NormalBattle.h"
#include "contracts/IBattleModels.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/NullBattlePresentation.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "crash/driver/DriverProgression.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Paths.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/TreeGenerator.h"
#include "support/NullScreenServices.h"

namespace crash_driver {
namespace {
using namespace KV;

// The folder is set up at kPrepared; the actions run three hours later (the farm has
// grown meanwhile).
constexpr std::int64_t kPrepared = 1'767'000'000'000;
// In milliseconds like kPrepared: 10,800,000, which still fits the int the product is computed in.
constexpr std::int64_t kFarmGrows = 3 * 3600 * 1000;
// The unit levelled up, the hero unlocked and evolved, the equipment kind.
constexpr std::int32_t kUnit = 2000;
constexpr std::int32_t kHero = 110;
// start writes this into the hero's rows as UnLockValue; prepare hands the hero 100 cards, well
// above the price.
constexpr std::int32_t kHeroPrice = 10;
constexpr std::int32_t kEquipKind = 1;
// The two qualities must differ: both weapons are of kEquipKind, and item() tells them apart by
// quality alone.
constexpr std::int32_t kDecomposeQuality = 1;
constexpr std::int32_t kLevelUpQuality = 2;
// The challenge world of the challenge fight's start, and a stale troop record that the
// start writes over.
constexpr std::int32_t kChallengeWorld = 1001;
constexpr const char* kStaleTroops = "PT|1010>3>4";

// ---------------------------------------------------------------- the kill

std::atomic<bool> armed{false};
// Compared with the count after it is raised, so -1 and 0 never match, while 3 kills as the third
// counted statement begins. The counters are atomic because SQLite calls the hooks on whichever
// thread runs the statement.
std::atomic<long> killAt{-1};
std::atomic<long> writes{0};
std::atomic<long> commits{0};

bool changesTheFile(const char* sql) {
    if (!sql) return false;
    while (*sql && std::isspace(static_cast<unsigned char>(*sql))) ++sql;
    std::string word;
    while (*sql && std::isalpha(static_cast<unsigned char>(*sql)))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(*sql++)));
    return word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "REPLACE";
}

// The test of armed comes before the count is raised, so a statement outside the action never
// shifts the numbering of the kill points.
int onStatement(unsigned type, void*, void* statement, void*) {
    if (type != SQLITE_TRACE_STMT || !armed) return 0;
    if (!changesTheFile(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))) return 0;
    // SQLite traces a statement as it starts to run, so this one has changed nothing yet and the
    // ones before it have run. SIGKILL cannot be caught: no destructor, rollback or flush follows,
    // and the next start meets the files as they lie.
    if (++writes == killAt) ::raise(SIGKILL);
    return 0;
}

// Returning 0 lets the commit go on; any other value would make SQLite turn it into a rollback.
int onCommit(void*) {
    if (armed) ++commits;
    return 0;
}

// Every connection the store opens reports its statements and commits.
int onOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatement, nullptr);
    sqlite3_commit_hook(db, onCommit, nullptr);
    // An error code here would make the opening of the connection itself fail.
    return SQLITE_OK;
}

// ---------------------------------------------------------------- the game

void say(const std::string& line) {
    // Goes straight to write, with no stdio buffer that a SIGKILL would throw away. The loop
    // carries on after a partial write; an error drops the rest of the line.
    std::string text = line + "\n";
    for (std::size_t at = 0; at < text.size();) {
        ssize_t n = ::write(STDOUT_FILENO, text.data() + at, text.size() - at);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// The waits below turn frames through this instead of sleeping, so their limits are counts of
// frames, not real time.
void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Instance().Frame(1.f / 60.f);
}

template <typename... Tables>
bool loadTables() {
    // The fold stops at the first table that is not loaded, so a later table is first docked here
    // once those before it report loaded.
    auto loaded = [] { return (Singleton<Tables>::Dock().IsLoad() && ...); };
    // Gives up after 600 frames, ten seconds of game time; the last call then tells success from
    // running out.
    for (int i = 0; i < 600 && !loaded(); ++i) frames(1);
    return loaded();
}

// Starts the store and the services the actions go through, the way the game does.
bool start(const std::string& data, const std::string& content) {
    DriverProgression* progression = &InstallProgression();
    engine::Paths::SetPersistentFolder(data);
    engine::Paths::SetPackagedFolder(content);
    // An automatic extension reaches only connections opened after it is registered, so this has
    // to precede the opening of the store or its statements would go uncounted.
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(onOpen));
    bool open = false;
    DataBase::On([&open] { open = true; });
    for (int i = 0; i < 100 && !open; ++i) frames(1);
    if (!open) return false;
    if (!loadTables<UnitVODictionary, LevelVODictionary, ModifyVODictionary, EquipVODictionary, WorldVODictionary,
                    LevelUpVODictionary, RechargeVODictionary, DropVODictionary, MapVODictionary, MapNodeVODictionary,
                    StageRewardVODictionary>())
        return false;
    // The hero is bought with its cards here (the packaged one opens on reaching a world).
    LevelUpVODictionary& rules = Singleton<LevelUpVODictionary>::Dock();
    // The rows are copied, changed and built into a new map that replaces the old one, so
    // references into the old map do not outlive the assignment. It is done before LevelSystem is
    // made active below.
    std::vector<LevelUpVO> rows = rules.m_MapLevelUpVO.Records();
    for (LevelUpVO& row : rows)
        if (row.Value == kHero && row.Type == LevelStruct::EvolutionLevel) {
            row.UnLockType = 1;
            row.UnLockValue = kHeroPrice;
        }
    rules.m_MapLevelUpVO = FileOrderMap<LevelUpVO>(std::move(rows));
    Singleton<RecordCentre>::Dock().Active();
    Singleton<LevelSystem>::Dock().Active();
    Singleton<EquipSystem>::Dock();
    // The farm picks the units its cards go to from the level system.
    progression->levels = true;
    Singleton<Farming>::Dock();
    // Writes left over from starting are flushed before RunAction arms the counters, or they would
    // be counted as the action's own.
    Singleton<DataBase>::Dock().Flush();
    return true;
}

// Everything the actions pay, grant or mark, as one line.
std::string state() {
    // The parts come in a fixed order, so two lines can be compared as text to see whether a
    // payment and what it bought were kept together.
    std::string line;
    auto add = [&line](const std::string& part) { line += (line.empty() ? "" : " ") + part; };
    for (RecordType type : {RecordType::Physical, RecordType::Coin, RecordType::Diamond, RecordType::Key,
                            RecordType::EquipFrag0, RecordType::EquipFrag1, RecordType::EquipFrag2, RecordType::HeroFrag,
                            RecordType::Silver})
        add(RecordTypes::Name(type) + "=" + std::to_string(RecordCentre::CheckRecord(type, 0)));
    // Each entry reads level/cards/lock: level 2 with 30 cards and lock 0 ends in "=2/30/0".
    for (const auto& [key, entry] : Singleton<LevelSystem>::Dock().Entries())
        add("unit" + std::to_string(key.first) + "." + std::to_string(key.second) + "=" + std::to_string(entry.Level) +
            "/" + std::to_string(entry.Card) + "/" + std::to_string(entry.Lock));
    // Sorted as text, so the order in which the system holds its weapons does not show. Equal
    // weapons stay as repeated parts, and a lost or doubled one is still seen.
    std::vector<std::string> items;
    for (const auto& item : Singleton<EquipSystem>::Dock().AllWeapons())
        items.push_back("item" + std::to_string(item->EquipID) + "." + std::to_string(item->Quality) + "=" +
                        std::to_string(item->Level));
    std::sort(items.begin(), items.end());
    for (const auto& item : items) add(item);
    Farming& farm = Singleton<Farming>::Dock();
    std::vector<std::string> barn;
    for (const auto& item : farm.HarvestBarn)
        barn.push_back("barn" + std::to_string(item.Type) + "." + std::to_string(item.Id) + "=" +
                       std::to_string(item.Value));
    std::sort(barn.begin(), barn.end());
    for (const auto& item : barn) add(item);
    add("farm=" + std::to_string(farm.FarmHarvestTimePoint) + "/" + std::to_string(farm.CertainCoinGetCount) + "/" +
        std::to_string(farm.CertainCardGetCount));
    const SaveObject& save = Model::SaveObject();
    // Stays -1 when the stored tree does not parse, which keeps a missing tree apart from one at
    // node 0.
    std::int32_t node = -1;
    if (auto tree = NodeTreeJson::Parse(save.NodeTree)) node = tree->progressNode;
    add("stage=" + std::to_string(save.MapID) + "-" + std::to_string(save.Level) + "/" + std::to_string(node));
    add("reward=" + std::to_string(save.LastStageRewardID));
    const SaveObject& challenge = Model::ChallengeSave();
    // After prepare this part reads "challenge=1001/troops:PT|1010>3>4"; a fight start that was
    // stored replaces the troops.
    add("challenge=" + std::to_string(challenge.MapID) + "/troops:" + challenge.TroopDeployPositions);
    return line;
}

// Gives each action what it needs to pay with or work on. The clock moves only at the end, so
// everything before the farm's growth is stored at kPrepared.
void prepare(engine::ManualWallClock& clock) {
    RecordCentre::SetRecord(RecordType::Coin, 1'000'000);
    for (RecordType type : {RecordType::Diamond, RecordType::HeroFrag, RecordType::EquipFrag0, RecordType::EquipFrag1,
                            RecordType::EquipFrag2})
        RecordCentre::SetRecord(type, 10'000);
    RecordCentre::Save();
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    levels.ChangeCard(kUnit, 100, LevelStruct::UnitLevel);
    // At level 2 the unit's next level costs coins as well as cards, as the shipped
    // level table has it (the first level is free of coins).
    levels.SetUnitLevel(kUnit, 2, LevelStruct::UnitLevel);
    levels.ChangeCard(kHero, 100, LevelStruct::EvolutionLevel);
    // Changes the live entry in place; the Save that follows is what stores it.
    if (LevelStruct* hero = levels.GetLevelUpByID(kHero, LevelStruct::EvolutionLevel)) hero->Lock = 1;
    levels.Save();
    EquipSystem& equip = Singleton<EquipSystem>::Dock();
    equip.PushNewWeapon(kEquipKind, kDecomposeQuality, 1);
    equip.PushNewWeapon(kEquipKind, kLevelUpQuality, 1);
    equip.Save();
    // The stage's last node.
    SaveObject& save = Model::SaveObject();
    save.MaxMap = 2;
    save.MapID = 1;
    save.Level = 1;
    // The tree is generated for the map and level just set, so those assignments come first.
    NodeTree tree = Singleton<TreeGenerator>::Dock().GenerateTree(save.MapID, save.Level);
    tree.progressNode = 1;
    save.NodeTree = NodeTreeJson::Write(tree);
    save.Save();
    // A challenge run waits on its deploy field with a troop record of an earlier fight.
    RecordCentre::SetRecord(RecordType::Physical, 10);
    SaveObject& challenge = Model::ChallengeSave();
    challenge.MapID = kChallengeWorld;
    challenge.TroopDeployPositions = kStaleTroops;
    challenge.Save();
    // The farm grows.
    clock.SetUtcMilliseconds(kPrepared + kFarmGrows);
    // Runs after the clock has moved, so that the farm reckons with the three hours gone by.
    Singleton<Farming>::Dock().CheckHarvestBarn();
}

// Returns the first match, or null when there is none, as after a decomposition that was stored;
// callers test for it.
EquipSystem::Item item(std::int32_t quality) {
    for (const auto& it : Singleton<EquipSystem>::Dock().AllWeapons())
        if (it->EquipID == kEquipKind && it->Quality == quality) return it;
    return nullptr;
}

// The cost of the entry's next level, as the level-up popup and the hero panel read it.
const LevelVO& nextLevel(std::int32_t unit, std::int32_t type) {
    // The row looked up is that of the current level and holds the price of leaving it: for the
    // unit prepared at level 2, the level 2 row is the cost of reaching 3.
    const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unit);
    const std::int32_t group = type == LevelStruct::EvolutionLevel ? record.EvolutionLevelGroup : record.LevelGroup;
    return Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(
        group, Singleton<LevelSystem>::Dock().GetLevel(unit, type));
}

// A challenge fight started on its deploy field, as the controller starts it: the
// fight's stamina is paid with the start's troop record and save object.
bool challengeFightStart() {
    // The services are installed before the manager is built. HUD, result page and presentation
    // are null versions, so the fight starts without a screen.
    auto models = std::make_unique<BattleModels>();
    models->Add(BattleType::ChallengeBattle, [] { return std::make_unique<ChallengeBattle>(); });
    Services::Install<IBattleModels>(std::move(models));
    Services::Install<IFightHud>(std::make_unique<testing_support::NullFightHud>());
    Services::Install<IBattleResultPage>(std::make_unique<testing_support::NullBattleResultPage>());
    Services::Install<IBattlePresentation>(std::make_unique<NullBattlePresentation>());
    Model::ContinuePlayBattleWorld(BattleType::ChallengeBattle);
    // Read just before the start, as the amount the check at the end is measured against.
    const std::int32_t stamina = RecordCentre::CheckRecord(RecordType::Physical, 0);
    ChallengeBattleManager manager;
    manager.SetState(BattleManagerMode::Playing);
    manager.StartFight();
    // A second start of the same fight pays nothing.
    manager.StartFight();
    const bool started = manager.IsStartFight();
    Model::OutPlayBattleWorld();
    // Holds only if exactly one cost was taken: from 10 stamina and a cost c, two payments would
    // leave 10 - 2c and the action would count as not played.
    return started && RecordCentre::CheckRecord(RecordType::Physical, 0) ==
                          stamina - Define::Setting::SpeceMissionPhysicalCost;
}

bool levelUp(std::int32_t unit, std::int32_t type) {
    // The price is read before the raise; afterwards the same lookup would give the following
    // level's row.
    const LevelVO& step = nextLevel(unit, type);
    return Singleton<LevelSystem>::Dock().PayAndRaise(unit, type, step.Coin, step.Card);
}

// The actions, by name; each says whether it was played.
const std::map<std::string, std::function<bool()>>& actions() {
    // Static, so each call returns the same map; RunAction compares an iterator from one call with
    // end() from another.
    static const std::map<std::string, std::function<bool()>> all = {
        {"stage-end",
         [] {
             auto tree = NodeTreeJson::Parse(Model::SaveObject().NodeTree);
             if (!tree) return false;
             NormalBattle battle;
             battle.SetTree(std::make_unique<NodeTree>(std::move(*tree)));
             battle.SetCurNodeComplete();
             // The stage's new tree is the one stored with its level.
             const NodeTree* live = battle.Tree();
             // Compares the written forms, so a level stored with the tree of the stage before it
             // makes the action fail.
             return live && NodeTreeJson::Write(*live) == Model::SaveObject().NodeTree;
         }},
        {"decompose",
         [] {
             auto it = item(kDecomposeQuality);
             return it && Singleton<EquipSystem>::Dock().DecomposeAndSave({it}) == 1;
         }},
        {"harvest",
         [] {
             Farming& farm = Singleton<Farming>::Dock();
             // An empty barn means there is nothing to submit, and the action reports itself as
             // not played.
             if (farm.CheckHarvestBarn().empty()) return false;
             farm.Submit();
             return true;
         }},
        {"unit-level-up", [] { return levelUp(kUnit, LevelStruct::UnitLevel); }},
        {"hero-evolution", [] { return levelUp(kHero, LevelStruct::EvolutionLevel); }},
        {"hero-unlock",
         [] {
             LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(kHero, LevelStruct::EvolutionLevel);
             bool paid = false;
             // paid is read as soon as Unlock returns, so only an answer given during the call
             // counts; a missing entry leaves it false.
             if (entry) entry->Unlock([&paid](bool ok) { paid = ok; });
             return paid;
         }},
        {"challenge-fight-start", [] { return challengeFightStart(); }},
        {"weapon-level-up",
         [] {
             auto it = item(kLevelUpQuality);
             return it && Singleton<EquipSystem>::Dock().PayAndLevelUp(it);
         }},
    };
    return all;
}

} // namespace

// Returns 0 when the mode ran through, 1 when the store or tables did not open or the action was
// not played, and 2 for an unknown action.
int RunAction(const std::string& data, const std::string& content, const std::string& action,
              const std::string& mode, long kill) {
    // prepare starts at kPrepared and moves the clock itself; the other modes start at the time it
    // ended on, so the farm sees no time pass between the runs.
    auto clock = std::make_shared<engine::ManualWallClock>(mode == "prepare" ? kPrepared : kPrepared + kFarmGrows);
    engine::WallClock::Set(clock);
    auto found = actions().find(action);
    // Checked before the store is opened, so a mistyped action leaves the folder untouched.
    if (mode == "play" && found == actions().end()) {
        say("error no action " + action);
        return 2;
    }
    if (!start(data, content)) {
        say("error the store or the tables did not open");
        return 1;
    }
    DataBase& db = Singleton<DataBase>::Dock();
    int status = 0;
    if (mode == "prepare") {
        prepare(*clock);
        db.Flush();
        say("ready " + state());
    } else if (mode == "look") {
        say("state " + state());
    } else {
        say("before " + state());
        // Set before armed, so that no statement is counted against an old value.
        killAt = kill;
        armed = true;
        const bool played = found->second();
        // Still armed here: writes the action left waiting run during the flush and are kill
        // points too.
        db.Flush();
        armed = false;
        if (!played) {
            say("error the action " + action + " was not played");
            status = 1;
        }
        say("after " + state());
        // A run without a kill gives the range to try: "writes 5" means that kills at 1 to 5 each
        // stop the action at a different statement.
        say("writes " + std::to_string(writes) + " commits " + std::to_string(commits));
    }
    // The store is closed before the singletons are destroyed, and the clock goes last. "bye"
    // therefore tells a reader that the whole shutdown was passed.
    db.CloseDB();
    SingletonHub::DestroyInstance();
    engine::WallClock::Set(nullptr);
    say("bye");
    return status;
}

} // namespace crash_driver
