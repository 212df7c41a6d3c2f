/*
 * Files a dispatcher under its area on construction; on destruction, one that was filed withdraws
 * if the hub and service still exist.
 */
#include "core/hub/ADispatcher.h"

#include "core/hub/Dispatcher.h"
#include "core/hub/SingletonHub.h"

namespace KV {

ADispatcher::ADispatcher(AreaCode areaCode) : areaCode_(areaCode) { filed_ = Dispatcher::Register(areaCode, *this); }

ADispatcher::~ADispatcher() {
    if (!filed_ || !SingletonHub::HasInstance()) return;
    if (Dispatcher* d = SingletonHub::Instance().Find<Dispatcher>()) d->Forget(areaCode_, *this);
}

} // namespace KV
