#include "core/ecs/CoreSystems.h"

#include "core/ecs/EvenSystemAttribute.h"
#include "core/ecs/RectComponent.h"
#include "core/hub/MemssageOperateSystem.h"

namespace KV {

void CoreSystems::Register() {
    EvenSystemAttribute::Mark<RectComponentUpdateSystem>();
    EvenSystemAttribute::Mark<MemssageOperateSystem>();
}

} // namespace KV
