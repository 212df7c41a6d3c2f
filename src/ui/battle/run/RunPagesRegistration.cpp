/*
 * Registers five page classes with WQUIPageRegistry by type, the same types that ShowPage,
 * ClosePage and GetPage are called with elsewhere; another run page class would need its own line
 * here.
 */
#include "ui/battle/run/RunPagesRegistration.h"

#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/run/UIMagic.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "ui/battle/run/UIPause.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterRunPages() {
    WQUIPageRegistry::Register<UINodeTree>();
    WQUIPageRegistry::Register<UINodeTreeSingleLineProceed>();
    WQUIPageRegistry::Register<UICraftsman>();
    WQUIPageRegistry::Register<UIMagic>();
    WQUIPageRegistry::Register<UIPause>();
}

} // namespace KV
