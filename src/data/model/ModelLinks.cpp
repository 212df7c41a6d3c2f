#include "data/model/ModelLinks.h"

#include "core/hub/SingetonHub.h"

namespace KV {

ModelLinks* ModelLinks::Find() { return SingetonHub::Instance().Find<ModelLinks>(); }

} // namespace KV
