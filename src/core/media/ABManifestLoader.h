#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleManifest.h"
#include "engine/routine/Routine.h"

namespace KV::ABFW {

// The manifest bundle (named after the platform folder) and its dependency lists.
class ABManifestLoader {
public:
    static ABManifestLoader& GetInstance();
    // Forgets the instance (tests; the next GetInstance reads the paths afresh).
    static void Reset();

    engine::Routine LoadManifestFile();
    // The manifest, or null with a log line while it is not read or the bundle held none.
    std::shared_ptr<engine::AssetBundleManifest> GetABManifest() const;
    // Every direct and indirect dependency; empty without a manifest or a name.
    std::vector<std::string> RetrievalDependence(const std::string& abName) const;
    void Dispose();
    bool IsLoadFinish() const { return _IsLoadFinish; }
    // A read was attempted and ended, with or without success.
    bool IsLoadTried() const { return _IsLoadTried; }
    const std::string& path() const { return _StrManifestPath; }

    ABManifestLoader();

private:
    std::shared_ptr<engine::AssetBundleManifest> _ManifestObj;
    std::string _StrManifestPath;
    std::shared_ptr<engine::AssetBundle> _ABReadManifest;
    bool _IsLoadFinish = false;
    bool _IsLoadTried = false;
};

} // namespace KV::ABFW
