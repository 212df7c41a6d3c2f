/*
 * Turns bundle specs into zip archives in an output folder, one per spec, plus a manifest archive
 * and an update list. For each spec, Pack checks the path, gathers the source files, reads their
 * bytes into memory and writes them under a bundle name derived from the path, while it collects
 * that bundle's manifest entry. The manifest follows the bundles and the list comes last, since it
 * holds hashes of the finished files. Helpers report failure by a false result and an error text;
 * the first failure ends the run and leaves the archives written so far in place.
 */
#include "BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <zip.h>

#include "core/helpers/PathTools.h"
#include "core/helpers/Utils.h"
#include "core/media/ResourcePath.h"
#include "engine/resources/AssetBundleManifest.h"
#include "engine/resources/ResourceName.h"

namespace bundle_pack {
namespace fs = std::filesystem;

namespace {
// Pairs a file on disk with its name inside the archive. The name is relative to the resource
// root, so it does not depend on where the root lies on the machine.
struct Source {
    fs::path file;
    std::string entry;
};

// Binary mode keeps the bytes as they are on disk. An empty file counts as read: the failure of
// inserting nothing is set on the string stream, not on the input, so the result is true with an
// empty `out`.
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

// ZIP_TRUNCATE drops the content of an archive left by an earlier run, so entries that are no
// longer packed do not linger. The buffers remain the caller's; libzip is told not to free them.
bool WriteZip(const fs::path& target, const std::vector<std::pair<std::string, std::string>>& entries,
              std::string& error) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, libzip fails when it
    // opens or writes the target.
    fs::create_directories(target.parent_path(), ec);
    int code = 0;
    zip_t* z = zip_open(target.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) {
        error = "cannot create " + target.string();
        return false;
    }
    for (auto& [name, bytes] : entries) {
        // libzip reads the buffer at zip_close; the entries outlive that call.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        // A successful add hands the source over to the archive; after a failed one it still
        // belongs to this function, hence the free. The message is built before zip_discard, which
        // destroys the handle it is read from.
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (src) zip_source_free(src);
            error = "cannot add " + name + " to " + target.string() + ": " + zip_strerror(z);
            zip_discard(z);
            return false;
        }
    }
    // The archive is written to disk here. A failed close leaves the handle open, so it must be
    // discarded.
    if (zip_close(z) != 0) {
        error = "cannot write " + target.string() + ": " + zip_strerror(z);
        zip_discard(z);
        return false;
    }
    return true;
}

// The files a spec packs, or an error.
bool Collect(const fs::path& root, const std::string& path, std::vector<Source>& out, std::string& error) {
    std::error_code ec;
    // The extension decides between the two forms of a spec: without one the path is a folder,
    // with one it is a single asset.
    if (!KV::ResourcePath::HasExtension(path)) {
        fs::path dir = root / path;
        if (!fs::is_directory(dir, ec)) {
            error = "no folder " + dir.string();
            return false;
        }
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            out.push_back({it->path(), fs::relative(it->path(), root, ec).generic_string()});
        }
        // Directory iteration has no defined order; sorting by entry name gives the archive the
        // same entry order on every run.
        std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.entry < b.entry; });
        return true;
    }
    // "Material/UIGray.mat" is the file Material/UIGray.mat or Material/UIGray.mat.<ext>.
    fs::path file = root / path;
    fs::path folder = file.parent_path();
    std::string name = file.filename().string();
    // A file of the exact name wins over one with a further extension.
    if (fs::is_regular_file(file, ec)) {
        out.push_back({file, path});
        return true;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        // The dot belongs to the prefix: "UIGray.mat" matches "UIGray.mat.json" but not
        // "UIGray.material". The first match the folder yields is taken.
        if (it->is_regular_file(ec) && candidate.rfind(name + ".", 0) == 0) {
            out.push_back({it->path(), fs::relative(it->path(), root, ec).generic_string()});
            return true;
        }
    }
    error = "no file for " + path + " in " + folder.string();
    return false;
}
} // namespace

// Without "=" the whole argument is the path, because substr with npos takes everything. Empty
// pieces are skipped, so "A=B,,C" gives path A with dependencies B and C.
BundleSpec ParseSpec(const std::string& argument) {
    BundleSpec spec;
    auto eq = argument.find('=');
    spec.path = argument.substr(0, eq);
    if (eq == std::string::npos) return spec;
    std::string rest = argument.substr(eq + 1);
    std::size_t start = 0;
    // For "B,C" (size 3) the pieces start at 0 and 2, then start becomes 4 and the loop ends.
    // After a trailing comma start equals the size, which yields one empty piece that is skipped.
    while (start <= rest.size()) {
        auto comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        if (comma > start) spec.dependencies.push_back(rest.substr(start, comma - start));
        start = comma + 1;
    }
    return spec;
}

PackResult Pack(const fs::path& root, const fs::path& outDir, const std::vector<BundleSpec>& specs) {
    PackResult result;
    engine::AssetBundleManifest manifest;
    // Holds the manifest's name too, unlike result.bundles, so that the list covers it.
    std::vector<std::string> written;
    for (auto& spec : specs) {
        // Runs before the path is joined to the root, so a refused path does not reach the disk.
        if (!engine::ResourceName::IsSafe(spec.path)) {
            result.error = "refused the resource path \"" + spec.path + "\"";
            return result;
        }
        std::vector<Source> sources;
        if (!Collect(root, spec.path, sources, result.error)) return result;
        std::vector<std::pair<std::string, std::string>> entries;
        for (auto& s : sources) {
            std::string bytes;
            if (!ReadFile(s.file, bytes)) {
                result.error = "cannot read " + s.file.string();
                return result;
            }
            entries.emplace_back(s.entry, std::move(bytes));
        }
        std::string bundle = KV::ResourcePath::ForPath(spec.path).bundle;
        if (!WriteZip(outDir / bundle, entries, result.error)) return result;
        engine::AssetBundleManifest::Entry e{bundle, {}};
        // Dependencies go through the same mapping as the bundle itself, so the manifest speaks of
        // bundle names, not resource paths. A dependency need not be among the specs of this run.
        for (auto& dep : spec.dependencies) e.dependencies.push_back(KV::ResourcePath::ForPath(dep).bundle);
        manifest.entries.push_back(std::move(e));
        result.bundles.push_back(bundle);
        written.push_back(bundle);
    }
    const std::string manifestName = KV::PathTools::GetPlatformName();
    if (!WriteZip(outDir / manifestName, {{engine::AssetBundleManifest::EntryName, manifest.ToJson()}}, result.error))
        return result;
    written.push_back(manifestName);
    // Written after WriteZip has closed the archives, because the hashes are taken from the files
    // on disk.
    std::ofstream list(outDir / "files.txt", std::ios::binary | std::ios::trunc);
    for (auto& name : written) list << "/" << name << "|" << KV::Utils::md5file((outDir / name).string()) << "\n";
    if (!list) {
        result.error = "cannot write " + (outDir / "files.txt").string();
        return result;
    }
    // Set at the very end, so an early return leaves ok false next to a filled error.
    result.ok = true;
    return result;
}

} // namespace bundle_pack
