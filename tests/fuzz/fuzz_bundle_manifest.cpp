// The bundle manifest text: a manifest that reads is written and read again and must
// come back equal, and every bundle's dependency walk ends without repeats.
#include <algorithm>
#include <set>
#include <string>

#include "engine/resources/AssetBundleManifest.h"
#include "fuzz/FuzzSupport.h"

using engine::AssetBundleManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));
    const auto manifest = AssetBundleManifest::Parse(text, "fuzz.manifest");
    // A text that does not parse ends the run here without a check; the promises below are only
    // about manifests that were accepted.
    if (!manifest) return 0;

    const std::string written = manifest->ToJson();
    const auto again = AssetBundleManifest::Parse(written, "fuzz.manifest (written)");
    // This has to come before the lines below, which dereference the second manifest.
    fuzz::Check(again != nullptr, "manifest: the written manifest does not read");
    // The loop below uses one index for both lists, so equal sizes must be established first; a
    // shorter second list would be read past its end.
    fuzz::Check(again->entries.size() == manifest->entries.size(), "manifest: entries lost in the round trip");
    for (std::size_t i = 0; i < manifest->entries.size(); ++i) {
        fuzz::Check(again->entries[i].name == manifest->entries[i].name &&
                        again->entries[i].dependencies == manifest->entries[i].dependencies,
                    "manifest: an entry differs after the round trip");
    }
    // The loop compares only names and dependencies; comparing the whole text also catches a
    // difference in anything else that ToJson writes.
    fuzz::Check(again->ToJson() == written, "manifest: the written text does not write back the same");

    for (const std::string& bundle : manifest->GetAllAssetBundles()) {
        const auto all = manifest->GetAllDependencies(bundle);
        // A set drops repeats, so the two sizes differ exactly when a name occurs twice: a, b, a
        // gives 2 against 3.
        const std::set<std::string> unique(all.begin(), all.end());
        fuzz::Check(unique.size() == all.size(), "manifest: a dependency is listed twice");
        // Matters for cycles: if a needs b and b needs a, the walk from a may list b but not a.
        fuzz::Check(!unique.count(bundle), "manifest: a bundle depends on itself");
    }
    return 0;
}
