/*
 * Picks the resource folder by platform. Both results end in a slash, so a file name can be
 * appended directly.
 */
#include "core/helpers/PathHelper.h"

#include "core/helpers/PathTools.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace KV {

std::string PathHelper::AppResPath() { return PathTools::GetStreamingAssetsFilePath(); }

std::string PathHelper::AppHotfixResPath() {
    if (engine::Platform::IsMobile()) return engine::Paths::PersistentFolder() + "/" + engine::Platform::ProductName() + "/";
    return AppResPath();
}

} // namespace KV
