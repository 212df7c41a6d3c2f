/*
 * Checks a configuration name, then reads the file below a fixed folder and keeps the last
 * non-empty text for later failures.
 */
#include "platform/KeyJsonHelper.h"

#include <filesystem>

#include "core/helpers/FileHelper.h"
#include "engine/core/Log.h"

namespace KV {

bool KeyJsonHelper::IsBareRelativeName(const std::string& configPath) {
    if (configPath.empty() || configPath.find('\0') != std::string::npos) return false;
    // Tested as plain characters, since only some platforms treat them as path syntax.
    if (configPath.find('\\') != std::string::npos || configPath.find(':') != std::string::npos) return false;
    std::filesystem::path p(configPath);
    if (p.is_absolute() || p.has_root_path()) return false;
    for (const auto& part : p) {
        if (part == ".." || part == ".") return false;
    }
    // "ads/key.json" passes; "ads/" has no file name and fails.
    return p.has_filename();
}

bool KeyJsonHelper::Load(const std::string& configPath, Callback callback) {
    if (!IsBareRelativeName(configPath)) {
        engine::log::Warning("KeyJsonHelper: \"{}\" is not a name inside the configuration folder; not read",
                             configPath);
        // A refusal calls back before Load returns.
        if (callback) callback(content);
        return false;
    }
    path = "GameAssets/Configs/" + configPath;
    // The callback captures this, so the helper must outlive the read.
    FileHelper::LoadFileByStreamingAssets(path, FileType::String, [this, callback](const std::string& text) {
        if (!text.empty()) content = text;
        if (callback) callback(content);
    });
    return true;
}

} // namespace KV
