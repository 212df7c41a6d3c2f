// Packs folders and assets of a resource root into bundles with their manifest and
// update list:  bundle_pack ROOT OUT PATH[=DEP,DEP] ...
#include <cstdio>
#include <string>
#include <vector>

#include "BundlePacker.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: bundle_pack RESOURCE_ROOT OUT_DIR PATH[=DEPENDENCY,...] ...\n"
                     "  PATH is a folder (\"UnitPrefab/Tower\") or an asset (\"Material/UIGray.mat\")\n");
        return 2;
    }
    std::vector<bundle_pack::BundleSpec> specs;
    for (int i = 3; i < argc; ++i) specs.push_back(bundle_pack::ParseSpec(argv[i]));
    auto result = bundle_pack::Pack(argv[1], argv[2], specs);
    if (!result.ok) {
        std::fprintf(stderr, "bundle_pack: %s\n", result.error.c_str());
        return 1;
    }
    for (auto& b : result.bundles) std::printf("%s\n", b.c_str());
    std::printf("bundle_pack: %zu bundles and the manifest in %s\n", result.bundles.size(), argv[2]);
    return 0;
}
