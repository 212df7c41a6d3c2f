#include "core/hub/ADispatcher.h"

#include "core/hub/Dispatcher.h"
#include "core/hub/SingetonHub.h"

namespace KV {

ADispatcher::ADispatcher(AreaCode areaCode) : areaCode_(areaCode) { filed_ = Dispatcher::Risget(areaCode, *this); }

ADispatcher::~ADispatcher() {
    if (!filed_ || !SingetonHub::HasInstance()) return;
    if (Dispatcher* d = SingetonHub::Instance().Find<Dispatcher>()) d->Forget(areaCode_, *this);
}

} // namespace KV
