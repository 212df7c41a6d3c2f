#pragma once
#include <fstream>
#include <string>

#include "engine/platform/Paths.h"
#include "support/FrameworkTest.h"

namespace testing_support {

// Tables read from a temporary packaged folder (Write puts a file in its Config
// folder), with the device preferences in a temporary persistent folder.
class TablesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::filesystem::create_directories(dir_.Path() / "Config");
        UseFolders();
    }
    // A fresh process that keeps this test's folders.
    void Restart() {
        ResetProcessState();
        UseFolders();
    }
    void UseFolders() {
        engine::Paths::SetPackagedFolder(dir_.Path());
        engine::Paths::SetPersistentFolder(persistent_.Path());
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        engine::Paths::Reset();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.Path() / "Config" / name, std::ios::binary) << text;
    }
    // Lets the loads started so far complete.
    void Settle() { Frames(2); }

private:
    TempDir dir_;
    TempDir persistent_;
};

} // namespace testing_support
