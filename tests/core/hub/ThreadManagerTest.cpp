/*
 * Drives the request queue of ThreadManager from outside. A test sets a downloader if it needs
 * one, adds events together with the callback that is to receive their notices, and then runs one
 * frame so that the worker starts. Notices arrive on other threads and are gathered in the Notices
 * struct, so a test first blocks in WaitFor and reads the results afterwards. The shared state of
 * the manager is reset around each test, which keeps queued requests from reaching the next one.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "core/hub/ThreadManager.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

// Notices as they come from the worker's threads.
struct Notices {
    // Guards `seen`, which is written by the worker's threads and read by the test thread.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::string>> seen;

    ThreadManager::Callback Receiver() {
        // The callback keeps a pointer to this object, so the Notices must outlive the last notice
        // sent to it.
        return [this](const NotiData& n) {
            std::string param;
            // The pointer form of any_cast gives null on another type instead of throwing, so a
            // notice without a string is recorded with an empty parameter.
            if (const auto* s = std::any_cast<std::string>(&n.evParam)) param = *s;
            std::lock_guard<std::mutex> g(lock);
            seen.emplace_back(n.evName, param);
            changed.notify_all();
        };
    }
    // Waits until `count` notices named `name` came in.
    bool WaitFor(const std::string& name, std::size_t count) {
        std::unique_lock<std::mutex> g(lock);
        // The predicate runs with the mutex held, which is why Count takes no lock: std::mutex is
        // not recursive. After five seconds without enough notices the result is false, so a stuck
        // worker fails the test instead of hanging it.
        return changed.wait_for(g, std::chrono::seconds(5), [&] { return Count(name) >= count; });
    }
    std::size_t Count(const std::string& name) const {
        std::size_t n = 0;
        for (auto& [k, v] : seen) n += k == name;
        return n;
    }
    std::vector<std::string> Named(const std::string& name) {
        std::lock_guard<std::mutex> g(lock);
        std::vector<std::string> out;
        for (auto& [k, v] : seen) if (k == name) out.push_back(v);
        return out;
    }
};

class ThreadManagerTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ThreadManager::ResetShared();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        ThreadManager::ResetShared();
    }
    ThreadEvent Download(const std::string& url, const std::string& file) {
        return ThreadEvent{ThreadManager::UpdateDownload, {std::any(url), std::any(file)}};
    }
    Notices notices;
};

TEST_F(ThreadManagerTest, ADownloadAtFullProgressGivesOneNoticeWithItsPath) {
    // Reports 50 %, then 100 % with every byte, on the worker's thread.
    ThreadManager::SetDownloader([](const std::string&, const std::string&, ThreadManager::Progress progress) {
        progress(50, 100, 50);
        progress(100, 100, 100);
        return true;
    });
    ThreadManager::AddEvent(Download("http://host/a.bin", "/tmp/a.bin"), notices.Receiver());
    ThreadManager& worker = ThreadManager::Instance();
    EXPECT_FALSE(worker.IsWorkerRunning());  // starts with its first frame
    Frames(1);
    ASSERT_TRUE(notices.WaitFor(ThreadManager::UpdateDownload, 1));
    // The report of 50 gave no completion notice; one entry here shows that the report of 100 did
    // not give two.
    EXPECT_EQ(notices.Named(ThreadManager::UpdateDownload), (std::vector<std::string>{"/tmp/a.bin"}));
    auto speeds = notices.Named(ThreadManager::UpdateProgress);
    // Two progress calls give two speed notices. This must be an ASSERT because the next line
    // indexes the vector.
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_NE(speeds[0].find(" kb/s"), std::string::npos);
}

TEST_F(ThreadManagerTest, RequestsAddedBeforeTheWorkerStartsAreHandledInOrder) {
    // Written on the worker's thread without a lock. The test reads it after WaitFor has seen both
    // completions, and the mutex in Notices orders those accesses.
    std::vector<std::string> order;
    ThreadManager::SetDownloader([&order](const std::string& url, const std::string& file, ThreadManager::Progress progress) {
        order.push_back(url);
        progress(1, 1, 100);
        (void)file;
        return true;
    });
    ThreadManager::AddEvent(Download("first", "/tmp/1"), notices.Receiver());
    // An event of an unknown kind between two good ones must not stop the queue.
    ThreadManager::AddEvent(ThreadEvent{"Unknown", {}}, notices.Receiver());
    ThreadManager::AddEvent(Download("second", "/tmp/2"), notices.Receiver());
    ThreadManager::Instance();
    Frames(1);
    ASSERT_TRUE(notices.WaitFor(ThreadManager::UpdateDownload, 2));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(notices.Named(ThreadManager::UpdateDownload), (std::vector<std::string>{"/tmp/1", "/tmp/2"}));
}

TEST_F(ThreadManagerTest, ExtractionOnlyReportsAndABrokenRequestIsDropped) {
    // The parameter is an int where a URL and a file are expected. This request goes first, so a
    // notice from it would show up beside the single one checked below.
    ThreadManager::AddEvent(ThreadEvent{ThreadManager::UpdateDownload, {std::any(42)}}, notices.Receiver());
    ThreadManager::AddEvent(ThreadEvent{ThreadManager::UpdateExtract, {}}, notices.Receiver());
    ThreadManager::Instance();
    Frames(1);
    ASSERT_TRUE(notices.WaitFor(ThreadManager::UpdateDownload, 1));
    // The extract event reports under the download name with an empty parameter.
    EXPECT_EQ(notices.Named(ThreadManager::UpdateDownload), (std::vector<std::string>{""}));
}

TEST_F(ThreadManagerTest, TheBuiltInDownloaderCopiesALocalFile) {
    testing_support::TempDir dir;
    const auto source = dir.Path() / "source.bin";
    const auto target = dir.Path() / "target.bin";
    // The temporary stream closes at the end of this statement, so the 204800 bytes are on disk
    // before the request is queued.
    std::ofstream(source, std::ios::binary) << std::string(200 * 1024, 'x');
    ThreadManager::AddEvent(Download("file://" + source.string(), target.string()), notices.Receiver());
    ThreadManager::Instance();
    Frames(1);
    ASSERT_TRUE(notices.WaitFor(ThreadManager::UpdateDownload, 1));
    EXPECT_EQ(notices.Named(ThreadManager::UpdateDownload), (std::vector<std::string>{target.string()}));
    EXPECT_EQ(std::filesystem::file_size(target), 200u * 1024u);
}

} // namespace
