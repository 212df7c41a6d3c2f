// Plays numbered save points on a data folder through the game's store and progress
// services, so that a test can kill it at any moment and look at what survived.
//
//   crash_driver --data DIR --content DIR [--points N]
//   crash_driver --data DIR --content DIR --mode prepare|look|play [--action NAME] [--kill-at K]
//
// The second form plays the lobby's and the run's paid actions (see CrashActions.h).
// At start it loads what the folder holds the way the game does and prints
//   loaded save=S tree=T records=R levels=L equip=E loose=Q bag=B bagitems=I kv=K pref=P
// where each number is the save point the store's content belongs to (-1 when the
// content fits no save point); Q counts equipment items left uncomposed and I the
// items in the bag. Then save point n (n = S + 1, S + 2, ...) writes, in
// one DataBase::SavePoint: the save object's properties, the node tree, three
// records, the cards of two units, a composed equipment item (three items in, one
// out), the run bag and a key/value entry, all derived from n. It prints "begin n"
// before and "done n" (or "failed n") once the store reports the save; then it sets a
// preference to n between "pbegin n" and "pdone n". With --points it stops after N
// save points, closes the store and prints "bye".
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CrashActions.h"
#include "contracts/IUnitComponent.h"
#include "contracts/IUnitFactory.h"
#include "contracts/Services.h"
#include "crash/driver/DriverProgression.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/model/ModelFakes.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"

namespace {
using namespace KV;

// The units whose cards count the save points, the equipment kind that is composed
// and the components the bag holds (ids of the packaged tables).
constexpr std::int32_t kCardUnits[] = {2000, 1010};
constexpr std::int32_t kEquipKind = 1;
constexpr std::int32_t kBagComponent = 1;
constexpr const char* kStampKey = "CrashStamp";

void say(const std::string& line) {
    std::string text = line + "\n";
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Instance().Frame(1.f / 60.f);
}

// A large text that names its save point throughout (so that the save's rows are
// several pages and a write takes a while).
std::string pattern(std::int64_t n) {
    std::string unit = "[" + std::to_string(n) + "]";
    std::string text;
    while (text.size() < 24 * 1024) text += unit;
    return text;
}

// The bag stores only a component's id: the test's component stands in for the
// unit component factory's.
using StoredComponent = doubles::FakeComponent;

std::vector<std::unique_ptr<StoredComponent>>& components() {
    static std::vector<std::unique_ptr<StoredComponent>> made;
    return made;
}

// Components are the test's own; the driver builds no units.
class StoredComponents final : public IUnitFactory {
public:
    IUnit* BuildUnit(const UnitVO&) override { return nullptr; }
    void RecycleUnit(IUnit*) override {}
    IUnitComponent* BuildComponent(const ComponentVO& vo) override {
        components().push_back(std::make_unique<StoredComponent>(vo));
        return components().back().get();
    }
    void RecycleComponent(IUnitComponent*) override {}
};

void linkComponents() { Services::Install<IUnitFactory>(std::make_unique<StoredComponents>()); }

std::int32_t cards(std::int32_t unit) {
    LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(unit, 0);
    return entry ? entry->Card : -1;
}

std::int32_t bagSize(std::int64_t n) { return static_cast<std::int32_t>(n % 10) + 1; }

// What the folder holds, as the numbers of the save points it belongs to.
std::int64_t report() {
    SaveObject& save = Model::NormalSave();
    std::int64_t s = save.MaxMission;
    if (save.TroopDeployPositions != (s == 0 ? std::string() : pattern(s)) || save.PhysicalTime != s * 7) s = -1;
    std::int64_t tree = 0;
    if (!save.NodeTree.empty()) {
        auto parsed = NodeTreeJson::Parse(save.NodeTree);
        tree = parsed && parsed->GetNode(parsed->progressNode) ? parsed->progressNode : -1;
    }
    std::int64_t coin = RecordCentre::CheckRecord(RecordType::Coin);
    std::int64_t records = coin % 3 == 0 && RecordCentre::CheckRecord(RecordType::Diamond) == coin / 3 * 5 ? coin / 3 : -1;
    std::int64_t levels = cards(kCardUnits[0]);
    if (cards(kCardUnits[1]) != levels * 2) levels = -1;
    std::int64_t equip = 0, loose = 0;
    for (const auto& item : Singleton<EquipSystem>::Dock().AllWeapons()) {
        if (item->EquipID != kEquipKind) continue;
        (item->Quality == 2 ? equip : loose) += 1;
    }
    const Model::Bag& bag = Model::BagObj();
    std::int64_t kv = DataBase::GetInt(kStampKey, 0);
    std::int32_t pref = Singleton<PrefCentre>::Dock().GetInt(Define::PrefName::AimGuideInt);
    say("loaded save=" + std::to_string(s) + " tree=" + std::to_string(tree) + " records=" + std::to_string(records) +
        " levels=" + std::to_string(levels) + " equip=" + std::to_string(equip) + " loose=" + std::to_string(loose) +
        " bag=" + std::to_string(bag.Count() == (s == 0 ? 0 : bagSize(s)) ? s : -1) +
        " bagitems=" + std::to_string(bag.Count()) + " kv=" + std::to_string(kv) +
        " pref=" + std::to_string(pref == PrefCentre::MissingNumber ? 0 : pref));
    return s;
}

void savePoint(std::int64_t n, bool& finished, bool& reached) {
    DataBase::SavePoint point("save point " + std::to_string(n), [&finished, &reached](bool ok) {
        finished = true;
        reached = ok;
    });
    // Records: written at once on every change.
    RecordCentre::GetRecord(RecordType::Coin, 3);
    RecordCentre::GetRecord(RecordType::Diamond, 5);
    RecordCentre::Save();
    // Levels.
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    levels.ChangeCard(kCardUnits[0], 1, 0);
    levels.ChangeCard(kCardUnits[1], 2, 0);
    levels.Save();
    // Equipment: three items composed into one of the next quality (saved by compose).
    EquipSystem& equip = Singleton<EquipSystem>::Dock();
    std::vector<EquipSystem::Item> sources;
    for (int i = 0; i < 3; ++i) sources.push_back(equip.PushNewWeapon(kEquipKind, 1, 1));
    equip.CombineEquip(sources);
    // The run bag.
    Model::Bag& bag = Model::BagObj();
    bag.Release();
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(kBagComponent);
    for (int i = 0; vo && i < bagSize(n); ++i) bag.PushProp(Services::Get<IUnitFactory>().BuildComponent(*vo));
    bag.Save();
    // A key/value entry.
    DataBase::SetInt(kStampKey, static_cast<std::int32_t>(n));
    // The save object and the node tree (which saves the save object).
    SaveObject& save = Model::NormalSave();
    save.MaxMission = static_cast<std::int32_t>(n);
    save.PhysicalTime = n * 7;
    save.TroopDeployPositions = pattern(n);
    NodeTree tree;
    tree.layerCnt = 1;
    tree.nodes.try_emplace(static_cast<std::int32_t>(n), static_cast<std::int32_t>(n), 1);
    tree.progressNode = static_cast<std::int32_t>(n);
    tree.Save();
}

int run(const std::string& data, const std::string& content, long points) {
    engine::Paths::SetPersistentFolder(data);
    engine::Paths::SetPackagedFolder(content);
    linkComponents();
    crash_driver::InstallProgression();
    bool open = false;
    DataBase::On([&open] { open = true; });
    for (int i = 0; i < 100 && !open; ++i) frames(1);
    if (!open) {
        say("error the store did not open");
        return 1;
    }
    Singleton<UnitVODictionary>::Dock();
    Singleton<LevelVODictionary>::Dock();
    Singleton<ModifyVODictionary>::Dock();
    Singleton<EquipVODictionary>::Dock();
    Singleton<WorldVODictionary>::Dock();
    Singleton<LevelUpVODictionary>::Dock();
    Singleton<ComponentVODictionary>::Dock();
    frames(2);
    Singleton<RecordCentre>::Dock().Active();
    Singleton<LevelSystem>::Dock().Active();
    Singleton<EquipSystem>::Dock();
    Model::BagObj().Init();
    std::int64_t n = report();
    if (n < 0) n = 0;
    for (long done = 0; points < 0 || done < points; ++done) {
        ++n;
        say("begin " + std::to_string(n));
        bool finished = false, reached = false;
        savePoint(n, finished, reached);
        while (!finished) frames(1);
        say((reached ? "done " : "failed ") + std::to_string(n));
        say("pbegin " + std::to_string(n));
        Singleton<PrefCentre>::Dock().SetInt(Define::PrefName::AimGuideInt, static_cast<std::int32_t>(n));
        say("pdone " + std::to_string(n));
    }
    Singleton<DataBase>::Dock().CloseDB();
    SingletonHub::DestroyInstance();
    say("bye");
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    std::string data, content, mode, action;
    long points = -1, killAt = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--data") data = argv[i + 1];
        else if (option == "--content") content = argv[i + 1];
        else if (option == "--points") points = std::strtol(argv[i + 1], nullptr, 10);
        else if (option == "--mode") mode = argv[i + 1];
        else if (option == "--action") action = argv[i + 1];
        else if (option == "--kill-at") killAt = std::strtol(argv[i + 1], nullptr, 10);
    }
    if (data.empty() || content.empty()) {
        std::fprintf(stderr, "usage: crash_driver --data DIR --content DIR [--points N] | [--mode prepare|look|play "
                             "--action NAME --kill-at K]\n");
        return 2;
    }
    if (!mode.empty()) return crash_driver::RunAction(data, content, action, mode, killAt);
    return run(data, content, points);
}
