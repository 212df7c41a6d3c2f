#pragma once
#include <memory>
#include <string>

#include "engine/resources/AssetBundle.h"

namespace KV::ABFW {

// Fetches a bundle by URL. Bundles are read from the device: only "file://" URLs (and
// plain paths) are served; anything else fails with an error text.
struct BundleRequest {
    std::shared_ptr<engine::AssetBundle> bundle;
    std::string error;
    bool isDone = false;

    static BundleRequest Fetch(const std::string& url);
};

} // namespace KV::ABFW
