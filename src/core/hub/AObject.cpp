#include "core/hub/AObject.h"

#include "core/hub/IdGenerater.h"

namespace KV {

AObject::AObject() : AObject(std::string{}) {}

AObject::AObject(std::string objType)
    : objType_(std::move(objType)),
      instanceId_(IdGenerater::GetGuidULong()),
      uniqueId_(IdGenerater::GenerateUniqueID()) {}

void AObject::UpdateUniquID() { uniqueId_ = IdGenerater::GenerateUniqueID(); }

} // namespace KV
