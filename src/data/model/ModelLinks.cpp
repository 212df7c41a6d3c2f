/*
 * Gets the shared service from the hub, or null without one.
 */
#include "data/model/ModelLinks.h"

#include "core/hub/SingletonHub.h"

namespace KV {

ModelLinks* ModelLinks::Find() { return SingletonHub::Instance().Find<ModelLinks>(); }

} // namespace KV
