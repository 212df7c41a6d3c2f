/*
 * Sends messages through the dispatcher, then records and replays them, checking what arrives in
 * which frame. Dispatch only queues a pooled message; the next frame's pass hands it to the
 * dispatcher filed for its area and returns it to the pool. The recorder keeps Operate messages
 * with their time, writes them to a numbered file, and on replay sends them through the same
 * queue. Parked and total counts of the message pool show whether a message is still being held.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ecs/CoreSystems.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/Dispatcher.h"
#include "core/hub/Message.h"
#include "core/hub/MessageRecorder.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Delivery of the None area, which has no dispatcher of its own.
struct Probe : ADispatcher {
    std::vector<int> seen;
    std::function<void()> onDispatch;
    Probe() : ADispatcher(AreaCode::None) {}
    void Dispatch(Message& m) override {
        // Throws if the first argument is not an int, so messages for this area have to carry one.
        seen.push_back(std::any_cast<int>(m.Arg1));
        // The hook is cleared before it runs. Otherwise the message it sends, delivered in the
        // same pass, would run it again and the pass would never end.
        if (onDispatch) std::exchange(onDispatch, nullptr)();
    }
};

struct MessageTest : testing_support::FrameworkTest {
    testing_support::TempDir dir;
    void SetUp() override {
        FrameworkTest::SetUp();
        CoreSystems::Register();
        Singleton<Dispatcher>::Dock().Active();
        // Keeps recordings in a folder of the test's own, so counts and file names start afresh.
        Singleton<MessageRecorder>::Dock().SetRecordFolder(dir.Path());
    }
    Pool<Message>& Messages() { return Singleton<ObjectPool>::Dock().GetPool<Message>(); }
    MessageRecorder& Recorder() { return Singleton<MessageRecorder>::Dock(); }
};
}  // namespace

TEST_F(MessageTest, MessagesReachTheirAreaOncePerFrameAndGoBackToThePool) {
    Dispatcher::Dispatch(AreaCode::None, ExecuteCode::None, 1);
    Frames(1);
    EXPECT_EQ(Messages().ParkedCount(), 1);  // no dispatcher for None yet: straight back

    // Constructing it files it for the area. Message 1 was not saved up for it, as the list below
    // starts with 2.
    Probe probe;
    ASSERT_TRUE(probe.Filed());
    probe.onDispatch = [] { Dispatcher::Dispatch(AreaCode::None, ExecuteCode::None, 3); };
    Dispatcher::Dispatch(AreaCode::None, ExecuteCode::None, 2);
    EXPECT_EQ(Singleton<Dispatcher>::Dock().Waiting(), 1u);
    Frames(1);
    // A message queued during delivery is delivered in the same pass.
    EXPECT_EQ(probe.seen, (std::vector<int>{2, 3}));
    // Message 2 reuses the parked object, but it is still out while it is being delivered, so
    // message 3 needs a second one.
    EXPECT_EQ(Messages().ParkedCount(), 2);
    EXPECT_EQ(Messages().Count(), 2);

    // After this call nothing is delivered, so the probe's list stops growing.
    Singleton<Dispatcher>::Dock().EnActive();
    Dispatcher::Dispatch(AreaCode::None, ExecuteCode::None, 4);
    Frames(1);
    EXPECT_EQ(probe.seen.size(), 2u);
}

TEST_F(MessageTest, RecordingKeepsOperateMessagesPerFrameAndWritesThemOut) {
    int started = 0, ended = 0;
    Recorder().StartRecord([&] { ++started; }, [&] { ++ended; });
    EXPECT_EQ(started, 1);
    Frames(1, 0.02f);  // nothing sent: no record
    Dispatcher::Dispatch(AreaCode::Operate, ExecuteCode::None, 7, std::string("go"));
    Dispatcher::Dispatch(AreaCode::Operate, ExecuteCode::None, 8, 2.5f, std::int64_t{9});
    Dispatcher::Dispatch(AreaCode::UI, ExecuteCode::None, 1);  // not recorded
    Frames(1, 0.02f);
    // The UI message is back in the pool. The two Operate messages stay with the recorder until
    // EndRecord, which brings the parked count to three.
    EXPECT_EQ(Messages().ParkedCount(), 1);
    Recorder().EndRecord();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Recorder().Mode(), RecordMode::Dormancy);
    EXPECT_EQ(Recorder().GetRecordCount(), 1);
    EXPECT_EQ(Messages().ParkedCount(), 3);

    std::ifstream in(dir.Path() / "1.record");
    auto book = nlohmann::json::parse(in);
    ASSERT_EQ(book["records"].size(), 1u);
    // The frame without messages leaves no record, yet its time counts: two frames of 0.02 s give
    // 0.04.
    EXPECT_FLOAT_EQ(book["records"][0]["Time"].get<float>(), 0.04f);
    ASSERT_EQ(book["records"][0]["Messages"].size(), 2u);
    // A number argument is stored under the name of its type, so that a replay can rebuild the
    // same type; a plain 9 could not be told from an int.
    EXPECT_EQ(book["records"][0]["Messages"][1]["Args"][2], (nlohmann::json{{"long", 9}}));

    Recorder().DeleteAllRecord();
    EXPECT_EQ(Recorder().GetRecordCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "1.record"));
}

TEST_F(MessageTest, ReplaySendsEachRecordOnceItsTimeIsReachedThenEnds) {
    auto msg = [](int n) { return MessageData{AreaCode::None, ExecuteCode::None, {n}}; };
    ASSERT_TRUE(MessageRecordFile::WriteBook(dir.Path() / "1.record",
                                             {RecordData{0.03f, {msg(1), msg(2)}}, RecordData{0.05f, {msg(3)}},
                                              RecordData{0.11f, {msg(4)}}}));
    ASSERT_TRUE(MessageRecordFile::WriteCount(dir.Path() / "r_Count.count", RecordCount{1}));
    Probe probe;
    int ended = 0;
    Recorder().StartPlay(1, nullptr, [&] { ++ended; });
    ASSERT_EQ(Recorder().Mode(), RecordMode::Play);

    std::vector<std::vector<int>> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
        // Cleared per frame, so each list holds the deliveries of one frame.
        probe.seen.clear();
        Frames(1, 0.02f);
        perFrame.push_back(probe.seen);
    }
    // Replay time 0.04 sends record 1, 0.06 record 2, 0.12 record 3; each is delivered
    // in the bus's next pass.
    EXPECT_EQ(perFrame, (std::vector<std::vector<int>>{{}, {}, {1, 2}, {3}, {}, {}, {4}, {}}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Recorder().Mode(), RecordMode::Dormancy);
    // Nothing stays out after the replay: the messages it took have all been parked.
    EXPECT_EQ(Messages().Count(), Messages().ParkedCount());
}

TEST_F(MessageTest, RefusedPlaysLeaveTheRecorderAsItWas) {
    engine::log::SetLevel(spdlog::level::info);
    engine::log::Capture log;
    Recorder().StartPlay(0);
    EXPECT_EQ(log.Count("No recording with the id to play"), 1);
    engine::log::SetLevel(spdlog::level::warn);

    ASSERT_TRUE(MessageRecordFile::WriteCount(dir.Path() / "r_Count.count", RecordCount{2}));
    // Each text fails in its own way: an area code of 9, an argument tagged as an object, a number
    // beyond the float range (which ends near 3.4e38), a record without a time, and text that is
    // not JSON.
    const char* broken[] = {
        R"({"records":[{"Time":0.1,"Messages":[{"AreaCode":9,"ExcuteCode":0,"Args":[]}]}]})",
        R"({"records":[{"Time":0.1,"Messages":[{"AreaCode":1,"ExcuteCode":0,"Args":[{"object":"x"}]}]}]})",
        R"({"records":[{"Time":0.1,"Messages":[{"AreaCode":1,"ExcuteCode":0,"Args":[{"float":1e39}]}]}]})",
        R"({"records":[{"Messages":[]}]})",
        R"(not json)",
    };
    for (const char* text : broken) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // StartPlay reads it.
        std::ofstream(dir.Path() / "2.record") << text;
        log.Clear();
        Recorder().StartPlay(2);
        EXPECT_EQ(Recorder().Mode(), RecordMode::Dormancy) << text;
        EXPECT_EQ(log.Count("2.record"), 1) << text;
    }
    // No message was ever made, so a bad file is turned down before any part of it is sent.
    EXPECT_EQ(Messages().Count(), 0);
}
