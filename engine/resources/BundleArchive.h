#pragma once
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
    // The bytes of an entry, or none when it is missing or cannot be read.
    std::optional<std::string> Read(const std::string& entry) const;

    // Takes ownership of an open archive.
    explicit BundleArchive(zip* archive) : archive_(archive) {}

private:
    zip* archive_;
};

} // namespace engine
