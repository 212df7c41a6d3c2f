#pragma once
#include <filesystem>
#include <memory>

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
    std::filesystem::path Persistent() const { return persistent_.Path(); }
    std::filesystem::path Packaged() const { return packaged_.Path(); }

private:
    TempDir persistent_;
    TempDir packaged_;
};

} // namespace testing_support
