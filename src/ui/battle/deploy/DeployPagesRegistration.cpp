/*
 * Adds the deploy page to the page registry under its own type.
 */
#include "ui/battle/deploy/DeployPagesRegistration.h"

#include "ui/battle/deploy/UIDeploy.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterDeployPages() { WQUIPageRegistry::Register<UIDeploy>(); }

} // namespace KV
