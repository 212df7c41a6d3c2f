#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "core/helpers/RandomHelper.h"
#include "core/helpers/TimeHelper.h"
#include "data/StoreFixture.h"
#include "data/store/RecordCentre.h"
#include "engine/core/WallClock.h"

namespace testing_support {

// An open store with the records running, tables written into the packaged folder
// and a manual calendar clock.
class LobbyTest : public StoreTest {
protected:
    // 2026-09-01 12:00:00 UTC.
    static constexpr std::int64_t kStart = 1788264000;

    void SetUp() override {
        StoreTest::SetUp();
        std::filesystem::create_directories(Packaged() / "Config");
        UseClock();
        OpenStore();
        KV::Singleton<KV::RecordCentre>::Dock().Active();
    }
    void TearDown() override {
        StoreTest::TearDown();
        KV::TimeHelper::ResetCache();
    }
    // Writes a table into the packaged Config folder.
    void Table(const std::string& name, const std::string& records) {
        std::ofstream(Packaged() / "Config" / name, std::ios::binary) << "{\"Data\": [" << records << "]}";
    }
    // Makes the table services and lets their loads complete.
    template <typename... Tables>
    void LoadTables() {
        (KV::Singleton<Tables>::Dock(), ...);
        Frames(2);
    }
    void Advance(std::int64_t seconds) { clock->SetUtcMilliseconds(clock->UtcMilliseconds() + seconds * 1000); }
    std::int64_t Now() const { return clock->UtcMilliseconds() / 1000; }
    // Writes everything queued, drops every service and opens the store again, as a
    // new run of the game over the same folders would.
    void Restart() {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        const auto persistent = Persistent(), packaged = Packaged();
        const std::int64_t now = clock->UtcMilliseconds();
        ResetProcessState();
        InstallNullServices();
        engine::Paths::SetPersistentFolder(persistent);
        engine::Paths::SetPackagedFolder(packaged);
        UseClock(now);
        OpenStore();
        KV::Singleton<KV::RecordCentre>::Dock().Active();
    }

    std::shared_ptr<engine::ManualWallClock> clock;

private:
    void UseClock(std::int64_t ms = kStart * 1000) {
        clock = std::make_shared<engine::ManualWallClock>(ms, 0);
        engine::WallClock::Set(clock);
        KV::TimeHelper::ResetCache();
    }
};

} // namespace testing_support
