/*
 * Splits a path at its last slash and last dot to build the folder key and bundle name in lower
 * case, while the asset name keeps its spelling.
 */
#include "core/media/ResourcePath.h"

#include <algorithm>
#include <cctype>

namespace KV {
namespace {
std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower has undefined behavior for negative char
    // values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

bool ResourcePath::HasExtension(const std::string& path) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // A dot in a folder name does not count: in "v1.2/Tower" the dot is at 2 and the slash at 4,
    // so there is no extension.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

std::string ResourcePath::ResourceName(const std::string& path) {
    auto dot = path.rfind('.');
    return dot != std::string::npos && dot > 0 ? path.substr(0, dot) : path;
}

ResourcePath ResourcePath::SingleAsset(const std::string& path) {
    ResourcePath p;
    auto slash = path.rfind('/');
    p.folder = Lower(slash == std::string::npos ? std::string() : path.substr(0, slash));
    auto dot = path.rfind('.');
    // Only the last extension is cut: "Tower.v2.prefab" gives tower.v2.ab.
    std::string stem = HasExtension(path) ? path.substr(0, dot) : path;
    p.bundle = Lower(stem + ".ab");
    p.asset = LastSegment(path);
    return p;
}

ResourcePath ResourcePath::Folder(const std::string& path) {
    ResourcePath p;
    p.folder = Lower(path);
    p.bundle = Lower(path + "/" + LastSegment(path) + ".ab");
    return p;
}

ResourcePath ResourcePath::ForPath(const std::string& path) { return HasExtension(path) ? SingleAsset(path) : Folder(path); }

} // namespace KV
