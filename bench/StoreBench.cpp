// The store's writes against raw SQLite in the same run.
//
// BM_RawUpsert: 10,000 rows upserted through one prepared statement in one transaction,
// on a file with the store's pragmas (WAL, synchronous=FULL) and the table "Record"
// as the store makes it: the anchor.
// BM_UpsertBatches/<rows per batch>: the same 10,000 rows through the store's writer,
// handed in as batches of the given size (one background write each), then flushed
// to disk. Its counter `of_raw` is its throughput as a fraction of BM_RawUpsert's.
// BM_SavePoint: one save as a stage end makes it, timed whole from the save point's
// opening to its write reaching the file: the node tree and the save object, the
// records and the run bag.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "progression/run/NodeTree.h"

namespace {
namespace fs = std::filesystem;
constexpr int kRows = 10000;

fs::path freshFolder() {
    std::random_device rd;
    fs::path folder = fs::temp_directory_path() / ("bastion-bench-" + std::to_string(rd()));
    fs::create_directories(folder);
    return folder;
}

// Rows per second of raw SQLite in this run; 0 until measured.
double rawRowsPerSecond = 0;

class RawStore {
public:
    RawStore() : folder_(freshFolder()) {
        if (sqlite3_open((folder_ / "raw.db").string().c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open");
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("create Table if not exists Record(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [recordType] Int, "
             "[Count] Int, [Limit] Int)");
        exec("CREATE UNIQUE INDEX IF NOT EXISTS Record_unique_key ON Record([recordType])");
        const char* upsert =
            "INSERT INTO Record ([recordType], [Count], [Limit]) VALUES (?,?,?) ON CONFLICT ([recordType]) DO UPDATE "
            "SET [Count] = excluded.[Count], [Limit] = excluded.[Limit]";
        if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK) throw std::runtime_error("prepare");
    }
    ~RawStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Round(int round) {
        exec("BEGIN");
        for (int k = 0; k < kRows; ++k) {
            sqlite3_bind_int64(upsert_, 1, k);
            sqlite3_bind_int64(upsert_, 2, round);
            sqlite3_bind_int64(upsert_, 3, 0);
            if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error("step");
            sqlite3_reset(upsert_);
        }
        exec("COMMIT");
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    fs::path folder_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// Measures raw SQLite for a writer case that runs without BM_RawUpsert before it.
double measureRaw() {
    RawStore raw;
    raw.Round(0);
    auto start = std::chrono::steady_clock::now();
    constexpr int rounds = 5;
    for (int r = 1; r <= rounds; ++r) raw.Round(r);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return rounds * kRows / took.count();
}

void BM_RawUpsert(benchmark::State& state) {
    RawStore raw;
    int round = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) raw.Round(++round);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    rawRowsPerSecond = static_cast<double>(state.iterations()) * kRows / took.count();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawUpsert)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Store {
    fs::path folder;
    KV::DataBase* db = nullptr;
    Store() : folder(freshFolder()) {
        engine::Paths::SetPersistentFolder(folder);
        bool ready = false;
        KV::DataBase::On([&] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) frame();
        db = &KV::Singleton<KV::DataBase>::Dock();
    }
    ~Store() {
        KV::SingletonHub::DestroyInstance();
        KV::qo_Timer::Reset();
        engine::Application::Instance().Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    static void frame() { engine::Application::Instance().Frame(1.f / 60.f); }
};

void BM_UpsertBatches(benchmark::State& state) {
    if (rawRowsPerSecond <= 0) rawRowsPerSecond = measureRaw();
    Store store;
    store.db->CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    const int batch = static_cast<int>(state.range(0));
    int round = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ++round;
        for (int first = 0; first < kRows; first += batch) {
            KV::DataBase::Queue values, conditions;
            for (int k = first; k < first + batch && k < kRows; ++k) {
                values.push_back({k, round, 0});
                conditions.push_back({"recordType", k});
            }
            store.db->InsertOrUpdateDataBatches("Record", values, conditions);
        }
        store.db->Flush();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double rowsPerSecond = static_cast<double>(state.iterations()) * kRows / took.count();
    state.counters["of_raw"] = rowsPerSecond / rawRowsPerSecond;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_UpsertBatches)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A world's node tree: a start node, ten layers of three nodes and the boss, each with
// its offers recorded.
KV::NodeTree worldTree(int n) {
    KV::NodeTree tree;
    constexpr int layers = 12;
    tree.layerCnt = layers;
    int id = 1;
    for (int layer = 1; layer <= layers; ++layer) {
        const int width = layer == 1 || layer == layers ? 1 : 3;
        for (int i = 0; i < width; ++i, ++id) {
            auto [it, made] = tree.nodes.try_emplace(id, id, layer);
            KV::Node& node = it->second;
            node.type = 1 + id % 4;
            node.reward = 100 + id;
            node.icons = {1, 2, 3};
            node.rewardIds = {id, id + 1, n};
            node.rewardWealth = {id * 10, n};
            node.rewardProps = {4003, 5, 1, 2, 0};
            node.rewardPropsToUnitsID = {4003, 1100, 1010, 1030, 0};
            if (layer > 1) node.childIds = {id - 1};
        }
    }
    tree.progressNode = id - 1 - n % 3;
    return tree;
}

void BM_SavePoint(benchmark::State& state) {
    Store store;
    KV::Singleton<KV::RecordCentre>::Dock().Active();
    KV::SaveObject& save = KV::Model::NormalSave();
    KV::DataBase& db = *store.db;
    if (!db.IsExitTable("CampBag")) db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    db.Flush();
    int n = 0;
    for (auto _ : state) {
        ++n;
        bool reached = false;
        {
            KV::DataBase::SavePoint point("stage end", [&reached](bool ok) { reached = ok; });
            // The tree saves the save object, with the stage's marks in it.
            save.MaxMission = n;
            save.PhysicalTime = n * 7;
            worldTree(n).Save();
            // The records: the run's counters and the wealth won.
            for (int type = 1; type <= 24; ++type)
                KV::RecordCentre::SetRecord(static_cast<KV::RecordType>(type), n * type);
            KV::RecordCentre::Save();
            // The run bag, rewritten whole as the bag saves.
            std::vector<KV::DataBase::Row> bag;
            for (int i = 0; i < 12; ++i) bag.push_back({1 + i % 2, 1000 + i + n % 7, i == 0 ? "T|" : "B|"});
            db.ClearAndInsertBatchValues("CampBag", bag);
        }
        db.Flush();
        if (!reached) {
            state.SkipWithError("the save point did not reach the file");
            break;
        }
    }
}
BENCHMARK(BM_SavePoint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
