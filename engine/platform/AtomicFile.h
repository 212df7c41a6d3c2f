#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file's whole content so that a reader (or the next start after a crash)
// sees either the old content or the new one, never a mix: the bytes go to a
// temporary file beside it, are synced to disk, and the temporary file is renamed
// over the target; then the folder entry is synced.
class AtomicFile {
public:
    // True on success; on failure the target is unchanged and `error` says why.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, std::string& error);
    // Removes the temporary files of writes of `target` that never finished (a process
    // killed while writing leaves its temporary file behind).
    static void RemoveLeftovers(const std::filesystem::path& target);
    // Reads a whole file; false when it cannot be opened.
    static bool Read(const std::filesystem::path& file, std::string& bytes);
};

} // namespace engine
