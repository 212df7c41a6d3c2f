/*
 * Resets the process in a fixed order, service hub first and id counters last, and then gives each
 * test its null services.
 */
#include "support/FrameworkTest.h"

#include "core/hub/IdGenerator.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "support/NullServices.h"

namespace testing_support {

void ResetProcessState() {
    KV::SingletonHub::DestroyInstance();
    KV::qo_Timer::Reset();
    ResetEngineState();
    KV::IdGenerator::Reset();
}

void FrameworkTest::SetUp() {
    ResetProcessState();
    InstallNullServices();
}

} // namespace testing_support
