#pragma once
#include <filesystem>
#include <memory>

#include "core/hub/SingetonHub.h"
#include "data/store/DataBase.h"
#include "data/store/DbConnection.h"
#include "engine/platform/Paths.h"
#include "support/FrameworkTest.h"

namespace testing_support {

// A fresh process with its packaged and persistent folders in temporary folders.
class StoreTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::Paths::SetPackagedFolder(packaged_.Path());
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        engine::Paths::Reset();
    }
    // Opens the store as the start-up does and runs frames until it is open.
    KV::DataBase& OpenStore() {
        bool ready = false;
        KV::DataBase::On([&ready] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) Frames(1);
        EXPECT_TRUE(ready) << "the store did not open";
        return KV::Singeton<KV::DataBase>::Dock();
    }
    std::filesystem::path DbFile() const { return persistent_.Path() / "database.db"; }
    // A second, independent connection to a database file.
    static std::unique_ptr<KV::DbConnection> Peek(const std::filesystem::path& file) {
        std::string error;
        auto c = KV::DbConnection::Open(file.string(), error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    std::filesystem::path Persistent() const { return persistent_.Path(); }
    std::filesystem::path Packaged() const { return packaged_.Path(); }

private:
    TempDir persistent_;
    TempDir packaged_;
};

} // namespace testing_support
