/*
 * Draws both ids at construction, one from GUID bytes and one from the running counter;
 * UpdateUniqueID later replaces only the counter value.
 */
#include "core/hub/AObject.h"

#include "core/hub/IdGenerator.h"

namespace KV {

AObject::AObject() : AObject(std::string{}) {}

AObject::AObject(std::string objType)
    : objType_(std::move(objType)),
      instanceId_(IdGenerator::GetGuidULong()),
      uniqueId_(IdGenerator::GenerateUniqueID()) {}

void AObject::UpdateUniqueID() { uniqueId_ = IdGenerator::GenerateUniqueID(); }

} // namespace KV
