#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"

namespace testing_support {

// Puts the process back to a fresh start: the application loop, the clock, the
// service hub, the timer, the scene graph and the id counters. Call from SetUp and TearDown.
void ResetProcessState();

// Base fixture of tests that use services, the timer or the frame loop.
class FrameworkTest : public ::testing::Test {
protected:
    // A fresh process with null objects in every services slot.
    void SetUp() override;
    void TearDown() override { ResetProcessState(); }

    // Runs `n` frames of `dt` seconds each.
    void Frames(int n, float dt = 1.f / 60.f);
};

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The source tree (content/, tests/fixtures/).
std::filesystem::path SourceDir();

} // namespace testing_support
