#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

// A zip archive opened for reading (libzip): its entry names and their bytes.
class BundleArchive {
public:
    // Null with `error` filled when the file cannot be opened as a zip archive.
    static std::unique_ptr<BundleArchive> Open(const std::filesystem::path& file, std::string& error);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    // Names of the file entries (folders skipped), in archive order.
    std::vector<std::string> EntryNames() const;
    // The largest entry read (a bundle's textures and sounds are far smaller).
    static constexpr std::uint64_t MaxEntryBytes = 256u * 1024u * 1024u;

    // The bytes of an entry, or none when it is missing, cannot be read or claims
    // more than MaxEntryBytes.
    std::optional<std::string> Read(const std::string& entry) const;

    // Takes ownership of an open archive.
    explicit BundleArchive(zip* archive) : archive_(archive) {}

private:
    zip* archive_;
};

} // namespace engine
