#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace KV {

// Where the packaged configuration files live and how one is read: the file
// "<packaged folder>/Config<configPath>", one JSON object whose "Data" member is
// the array of records.
class ConfigFile {
public:
    // The full location of a table file; `configPath` is the file name with a
    // leading "/" (for example "/Unit.json").
    static std::filesystem::path Location(const std::string& configPath);

    // Reads the file and hands out its "Data" array. False, with the reason, when
    // the file is missing or unreadable, does not parse or has no "Data" array.
    static bool ReadData(const std::string& configPath, nlohmann::json& data, std::string& reason);

    // The error line of a failed load: the file and what went wrong with it.
    static void ReportFailure(const std::string& configPath, const std::string& reason);
};

} // namespace KV
