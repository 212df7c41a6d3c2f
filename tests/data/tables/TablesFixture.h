#pragma once
#include <fstream>
#include <string>

#include "data/tables/framework/ConfigFile.h"
#include "support/FrameworkTest.h"

namespace testing_support {

// Tables read from a temporary content folder; Write puts a file in its Config folder.
class TablesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::filesystem::create_directories(dir_.Path() / "Config");
        KV::ConfigFile::SetContentRoot(dir_.Path());
    }
    void TearDown() override {
        KV::ConfigFile::SetContentRoot({});
        FrameworkTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.Path() / "Config" / name, std::ios::binary) << text;
    }
    // Lets the loads started so far complete.
    void Settle() { Frames(2); }

private:
    TempDir dir_;
};

} // namespace testing_support
