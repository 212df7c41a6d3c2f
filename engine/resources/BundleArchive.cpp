/*
 * Wraps a libzip handle that Open creates, the object owns and the destructor releases. EntryNames
 * supplies the names that Read accepts, and Read looks its entry up by name on each call.
 */
#include "engine/resources/BundleArchive.h"

#include <zip.h>

#include <algorithm>

namespace engine {

std::unique_ptr<BundleArchive> BundleArchive::Open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    zip* archive = zip_open(file.string().c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        // The message belongs to the zip_error_t, so it is copied into `error` before
        // zip_error_fini releases it.
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return nullptr;
    }
    return std::make_unique<BundleArchive>(archive);
}

// Discarding closes the archive without writing anything back to the file.
BundleArchive::~BundleArchive() { zip_discard(archive_); }

std::vector<std::string> BundleArchive::EntryNames() const {
    std::vector<std::string> out;
    zip_int64_t n = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (!name) continue;
        std::string s(name);
        // Skipped entries leave no gap, so a position in the result is not a zip index.
        if (s.empty() || s.back() == '/') continue;
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<std::string> BundleArchive::Read(const std::string& entry) const {
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known, since it both limits the loop below and decides whether the read was
    // complete.
    if (zip_stat(archive_, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > MaxEntryBytes)
        return std::nullopt;
    zip_file_t* f = zip_fopen(archive_, entry.c_str(), 0);
    if (!f) return std::nullopt;
    // The size is the archive's claim: the bytes grow as they really come.
    std::string bytes;
    char chunk[64 * 1024];
    // An entry of 100000 bytes takes at least two rounds, asking for 65536 and then 34464.
    while (bytes.size() < st.size) {
        const zip_uint64_t want = std::min<zip_uint64_t>(sizeof chunk, st.size - bytes.size());
        const zip_int64_t got = zip_fread(f, chunk, want);
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    zip_fclose(f);
    // A read that stopped early gives none rather than partial bytes; an entry of size 0 gives an
    // empty string, which is not the same as none.
    if (bytes.size() != st.size) return std::nullopt;
    return bytes;
}

} // namespace engine
