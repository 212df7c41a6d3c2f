#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Keeps a damaged file out of the way without losing it: the file is renamed to
// "<stem>.broken-<date>T<time><extension>" beside it ("prefs.broken-20240131T170502.json"),
// with "-2", "-3", ... after the time when that name is taken, so an earlier copy is
// never replaced.
class SetAside {
public:
    // The name the file would get now; `companions` (suffixes such as "-wal") do not
    // change it but must be free under it as well.
    static std::filesystem::path FreeName(const std::filesystem::path& file,
                                          const std::vector<std::string>& companions = {});
    // Renames `file`, and each existing "<file><suffix>" of `companions` to the new
    // name plus that suffix. Returns the new name of `file`; empty, with `error` set,
    // when the rename failed (the file then stays where it was).
    static std::filesystem::path Move(const std::filesystem::path& file, std::string& error,
                                      const std::vector<std::string>& companions = {});
};

} // namespace engine
