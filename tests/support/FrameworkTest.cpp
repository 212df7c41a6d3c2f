#include "support/FrameworkTest.h"

#include "core/hub/IdGenerator.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"

namespace testing_support {

void ResetProcessState() {
    KV::SingletonHub::DestroyInstance();
    KV::qo_Timer::Reset();
    ResetEngineState();
    KV::IdGenerator::Reset();
}

} // namespace testing_support
