/*
 * Marks two system classes; marking only stores a factory for each, so no system is constructed
 * here.
 */
#include "core/ecs/CoreSystems.h"

#include "core/ecs/EvenSystemAttribute.h"
#include "core/ecs/RectComponent.h"
#include "core/hub/MessageOperateSystem.h"

namespace KV {

void CoreSystems::Register() {
    EvenSystemAttribute::Mark<RectComponentUpdateSystem>();
    EvenSystemAttribute::Mark<MessageOperateSystem>();
}

} // namespace KV
