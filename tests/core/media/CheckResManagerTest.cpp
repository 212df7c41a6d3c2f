/*
 * Runs CheckResManager against a loopback HTTP server and compares the local bundle folder with
 * what the server's list asks for. Each list line holds a path and an MD5 digest. Run builds the
 * component, steps frames until it has finished and records whether it ended in OnInitialized or
 * OnFailed. The local mode switch and the HTTP time limits are global, so the fixture changes them
 * for a test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/define/Define.h"
#include "core/helpers/Utils.h"
#include "core/media/CheckResManager.h"
#include "core/media/HttpClient.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "core/media/LoopbackHttpServer.h"
#include "support/FrameworkTest.h"

namespace {
namespace fs = std::filesystem;
using KV::CheckResManager;
using testing_support::LoopbackHttpServer;
using testing_support::TempDir;

std::string Read(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, so a comparison with expected content
    // also fails when the file is missing.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CheckResManagerTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Paths::SetPersistentFolder(dir.Path() / "data");
        KV::Define::LocalMode = false;
        // Short limits keep the test with the unresponsive server brief; TearDown puts the longer
        // ones back.
        KV::HttpClient::TransferTimeout = 1;
        KV::HttpClient::ConnectTimeout = 1;
    }
    void TearDown() override {
        KV::Define::LocalMode = true;
        KV::HttpClient::TransferTimeout = 60;
        KV::HttpClient::ConnectTimeout = 5;
        FrameworkTest::TearDown();
    }

    fs::path LoadFolder() const { return dir.Path() / "data/Android"; }

    // Makes the check against `url` and runs frames until it is over (bounded).
    CheckResManager& Run(const std::string& url) {
        // Cleared here because one test runs the check twice and looks at the second outcome by
        // itself.
        initialized = 0;
        failures.clear();
        auto* check = engine::GameObject::Create("CheckRes")->AddComponent<CheckResManager>();
        // Together with the platform folder this forms the paths that Serve and server.Put
        // register, so the prefix must be the same in these places.
        check->serverUrl = url + "VesperAssetBundles/";
        check->OnInitialized = [this] { ++initialized; };
        check->OnFailed = [this](const std::string& why) { failures.push_back(why); };
        // The limit turns a check that hangs into a failed expectation. Yielding lets the server
        // and transfer threads get on between frames.
        for (int i = 0; i < 2'000'000 && !check->IsFinished(); ++i) {
            Frames(1);
            std::this_thread::yield();
        }
        EXPECT_TRUE(check->IsFinished());
        return *check;
    }

    void Serve(LoopbackHttpServer& server, const std::string& list) {
        server.Put("/VesperAssetBundles/Android/files.txt", list);
    }

    TempDir dir;
    int initialized = 0;
    std::vector<std::string> failures;
};

TEST_F(CheckResManagerTest, LocalModeOnlyRaisesTheEventOnTheFirstFrame) {
    KV::Define::LocalMode = true;
    auto* check = engine::GameObject::Create("CheckRes")->AddComponent<CheckResManager>();
    int raised = 0;
    check->OnInitialized = [&] { ++raised; };
    Frames(1);
    EXPECT_EQ(raised, 1);
    Frames(3);
    EXPECT_EQ(raised, 1);
    // Local mode must not touch the disk, not even to create the data folder.
    EXPECT_FALSE(fs::exists(dir.Path() / "data"));
}

TEST_F(CheckResManagerTest, DownloadsChangedFilesAndRefusesEscapesAndWrongDigests) {
    fs::create_directories(LoadFolder());
    // Even an empty list marks the folder as already set up. Without it the extraction pass would
    // start afresh and delete keep.ab and changed.ab, as the first-run test shows for stale.ab.
    std::ofstream(LoadFolder() / "files.txt") << "";
    std::ofstream(LoadFolder() / "keep.ab") << "keep";
    std::ofstream(LoadFolder() / "changed.ab") << "v1";

    LoopbackHttpServer server;
    // The digest of "expected", while the server delivers "tampered" for bad.ab, so the comparison
    // after the download must fail.
    const std::string md5 = KV::Utils::md5("expected");
    // One case per line: an unchanged file, a new one in a subfolder with a CRLF ending, a changed
    // one with an extra field, a path that climbs out of the folder, a wrong digest, and a blank
    // line.
    Serve(server, "/keep.ab|" + KV::Utils::md5("keep") + "\n" +
                      "/sub/new.ab|" + KV::Utils::md5("new") + "\r\n" +
                      "/changed.ab|" + KV::Utils::md5("v2") + "|ignored\n" +
                      "/../escape.ab|" + KV::Utils::md5("x") + "\n" +
                      "/bad.ab|" + md5 + "\n\n");
    server.Put("/VesperAssetBundles/Android/keep.ab", "keep");
    server.Put("/VesperAssetBundles/Android/sub/new.ab", "new");
    server.Put("/VesperAssetBundles/Android/changed.ab", "v2");
    // Served on purpose: if the client asked for the path it would get an answer, so its absence
    // from the request log shows that the line was refused beforehand.
    server.Put("/VesperAssetBundles/Android/../escape.ab", "x");
    server.Put("/VesperAssetBundles/Android/bad.ab", "tampered");

    CheckResManager& check = Run(server.Url());
    EXPECT_EQ(Read(LoadFolder() / "sub/new.ab"), "new");
    EXPECT_EQ(Read(LoadFolder() / "changed.ab"), "v2");
    EXPECT_EQ(Read(LoadFolder() / "keep.ab"), "keep");
    EXPECT_FALSE(fs::exists(LoadFolder() / "bad.ab"));
    // The download goes to a temporary name first, and a refused file must not leave that behind
    // either.
    EXPECT_FALSE(fs::exists(LoadFolder() / "bad.ab.download"));
    EXPECT_FALSE(fs::exists(dir.Path() / "data/escape.ab"));
    // sub/new.ab and changed.ab; neither the unchanged file nor the two refused ones count.
    EXPECT_EQ(check.UpdatedFiles().size(), 2u);
    auto requests = server.Requests();
    // The local digest already matches, so the file is not requested.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/VesperAssetBundles/Android/keep.ab"), 0);
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const std::string& r) { return r.find("escape") != std::string::npos; }),
              0);
    // The bad lines fail the update: start-up goes on with what it has.
    EXPECT_EQ(initialized, 0);
    // Two bad lines still raise a single failure.
    ASSERT_EQ(failures.size(), 1u);

    // A second run against a clean list downloads nothing and completes.
    Serve(server, "/keep.ab|" + KV::Utils::md5("keep") + "\n/sub/new.ab|" + KV::Utils::md5("new") + "\n" +
                      "/changed.ab|" + KV::Utils::md5("v2") + "\n");
    // The server keeps its log across both runs, so the second one is measured as a difference.
    std::size_t before = server.Requests().size();
    Run(server.Url());
    EXPECT_EQ(server.Requests().size(), before + 1);  // the list only
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(CheckResManagerTest, FirstRunWithoutPackagedListFetchesEverythingFromTheServer) {
    fs::create_directories(LoadFolder());
    // A leftover file in a folder without a list, which therefore counts as a first run.
    std::ofstream(LoadFolder() / "stale.ab") << "stale";
    LoopbackHttpServer server;
    Serve(server, "/a.ab|" + KV::Utils::md5("a") + "\n");
    server.Put("/VesperAssetBundles/Android/a.ab", "a");
    Run(server.Url());
    EXPECT_FALSE(fs::exists(LoadFolder() / "stale.ab"));  // the extraction pass starts afresh
    EXPECT_EQ(Read(LoadFolder() / "a.ab"), "a");
    EXPECT_EQ(initialized, 1);
}

TEST_F(CheckResManagerTest, ADeadServerTimesOutAndRaisesTheFailure) {
    fs::create_directories(LoadFolder());
    // The list exists, so the check goes straight to the server, where it gets stuck.
    std::ofstream(LoadFolder() / "files.txt") << "/keep.ab|x\n";
    LoopbackHttpServer silent(true);
    Run(silent.Url());
    EXPECT_EQ(initialized, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(Read(LoadFolder() / "files.txt"), "/keep.ab|x\n");  // the local list stays
}

TEST(CheckResManagerPaths, ListPathsMustStayInsideTheBundleFolder) {
    // An accepted path starts with a slash and has at least one named segment; it may lie in a
    // subfolder and needs no extension.
    for (const char* ok : {"/a.ab", "/material/material.ab", "/Android"}) EXPECT_TRUE(CheckResManager::IsSafeListPath(ok)) << ok;
    // Refused are empty names, a missing leading slash, "." and ".." segments, a doubled slash,
    // backslashes and a drive letter. "/x/./a" would stay inside the folder but is refused as
    // well.
    for (const char* bad : {"", "/", "a.ab", "/../a.ab", "/x/../../a.ab", "//etc/passwd", "/x\\..\\a", "/c:/a", "/x/./a"})
        EXPECT_FALSE(CheckResManager::IsSafeListPath(bad)) << bad;
}

} // namespace
