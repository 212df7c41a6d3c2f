#pragma once
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace testing_support {

// Puts the process back to a fresh start: the service hub, the timer and the id
// counters, then the engine (ResetEngineState). Call from SetUp and TearDown.
void ResetProcessState();

// Base fixture of tests that use services, the timer or the frame loop.
class FrameworkTest : public EngineTest {
protected:
    // A fresh process with null objects in every services slot.
    void SetUp() override;
    void TearDown() override { ResetProcessState(); }
};

} // namespace testing_support
