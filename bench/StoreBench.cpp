// Upserts through the store's writer: 10,000 rows per iteration, handed in as batches
// of the given size (one background write each), then flushed to disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/store/DataBase.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"

namespace {
namespace fs = std::filesystem;
constexpr int kRows = 10000;

struct Store {
    fs::path folder;
    KV::DataBase* db = nullptr;
    Store() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("bastion-bench-" + std::to_string(rd()));
        fs::create_directories(folder);
        engine::Paths::SetPersistentFolder(folder);
        engine::Paths::SetPackagedFolder(folder / "none");
        bool ready = false;
        KV::DataBase::On([&] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) engine::Application::Instance().Frame(1.f / 60.f);
        db = &KV::Singleton<KV::DataBase>::Dock();
        db->CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    }
    ~Store() {
        KV::SingletonHub::DestroyInstance();
        KV::qo_Timer::Reset();
        engine::Application::Instance().Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_UpsertBatches(benchmark::State& state) {
    Store store;
    const int batch = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int start = 0; start < kRows; start += batch) {
            KV::DataBase::Queue values, conditions;
            for (int k = start; k < start + batch && k < kRows; ++k) {
                std::string key = std::to_string(k);
                values.push_back({key, std::to_string(round), "0"});
                conditions.push_back({"recordType", key});
            }
            store.db->InsertOrUpdateDataBatches("Record", values, conditions);
        }
        store.db->Flush();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_UpsertBatches)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
