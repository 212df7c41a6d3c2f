/*
 * Turns a table name into a location under the packaged Config folder, reads the file whole and
 * hands back its "Data" array. Each check in ReadData sets a reason and returns false, leaving
 * data untouched until the last step.
 */
#include "data/tables/framework/ConfigFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace KV {

std::filesystem::path ConfigFile::Location(const std::string& configPath) {
    // Leading slashes go, because appending an absolute path would discard the folder on the left.
    std::string name = configPath;
    while (!name.empty() && name.front() == '/') name.erase(name.begin());
    return std::filesystem::path(engine::Paths::PackagedFolder()) / "Config" / name;
}

bool ConfigFile::ReadData(const std::string& configPath, nlohmann::json& data, std::string& reason) {
    // Table names come from the code; anything that could leave the folder is refused.
    std::filesystem::path relative(configPath.empty() ? std::string() : configPath.substr(1));
    // has_filename refuses a bare "/".
    bool inside = !configPath.empty() && configPath.front() == '/' && relative.has_filename();
    // Every part is checked, so "/a/../b.json" is refused for its middle part.
    for (const auto& part : relative) inside = inside && part != ".." && !part.has_root_name();
    if (!inside) {
        reason = "not a file name of the configuration folder";
        return false;
    }
    const std::filesystem::path location = Location(configPath);
    std::ifstream in(location, std::ios::binary);
    if (!in) {
        reason = "cannot open " + location.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        reason = "cannot read " + location.string();
        return false;
    }
    nlohmann::json document;
    try {
        // An empty file gives an empty text, which parse rejects by throwing.
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        reason = std::string("does not parse: ") + e.what();
        return false;
    }
    if (!document.is_object()) {
        reason = "the document is not a JSON object";
        return false;
    }
    auto it = document.find("Data");
    if (it == document.end() || !it->is_array()) {
        reason = "has no \"Data\" array";
        return false;
    }
    // Moved out to avoid a deep copy; document is local and not used again.
    data = std::move(*it);
    return true;
}

void ConfigFile::ReportFailure(const std::string& configPath, const std::string& reason) {
    engine::log::Error("Config {} ({}): {}; the table stays unloaded", configPath, Location(configPath).string(),
                       reason);
}

} // namespace KV
