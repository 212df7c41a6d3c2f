// Linked into every benchmark: the packaged content is the source tree's, wherever
// the benchmark is started from.
#include "engine/platform/Paths.h"

namespace {

const bool contentFolderSet = [] {
    engine::Paths::SetPackagedFolder(BASTION_CONTENT_DIR);
    return true;
}();

} // namespace
