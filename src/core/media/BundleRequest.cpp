#include "core/media/BundleRequest.h"

#include <filesystem>

namespace KV::ABFW {

BundleRequest BundleRequest::Fetch(const std::string& url) {
    BundleRequest r;
    r.isDone = true;
    std::string path = url;
    const std::string scheme = "file://";
    if (path.rfind(scheme, 0) == 0) {
        path = path.substr(scheme.size());
    } else if (path.find("://") != std::string::npos) {
        r.error = "unsupported address " + url;
        return r;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        r.error = "not found: " + path;
        return r;
    }
    r.bundle = engine::AssetBundle::LoadFromFile(path);
    // A file that is there but is no bundle: the request worked and gave no bundle.
    return r;
}

} // namespace KV::ABFW
