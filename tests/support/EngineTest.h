#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"

namespace testing_support {

// Puts the engine back to a fresh start: the application loop, the clock, the scene
// graph, resources, physics, input, tweens, routines and the UI system. Call from SetUp
// and TearDown.
void ResetEngineState();

// Base fixture of engine tests that use the frame loop or the engine's services.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    void TearDown() override { ResetEngineState(); }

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
