/*
 * Makes the two top pages known to WQUIPageRegistry, which takes each by its type.
 */
#include "ui/lobby/top/TopPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"

namespace KV {

void RegisterTopPages() {
    WQUIPageRegistry::Register<UITop>();
    WQUIPageRegistry::Register<UIShortcut>();
}

} // namespace KV
