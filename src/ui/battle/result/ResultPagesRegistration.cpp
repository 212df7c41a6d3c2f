/*
 * Registers UIBattle with the page registry, under its own type.
 */
#include "ui/battle/result/ResultPagesRegistration.h"

#include "ui/battle/result/UIBattle.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterResultPages() { WQUIPageRegistry::Register<UIBattle>(); }

} // namespace KV
