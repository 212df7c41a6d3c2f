#pragma once
#include <functional>
#include <string>

namespace KV {

// Reads an ad-key configuration text from the content folder's "GameAssets/Configs".
// Nothing in the game calls it.
class KeyJsonHelper {
public:
    using Callback = std::function<void(const std::string& content)>;

    std::string path;
    std::string content;

    // The text of the named file, on a later frame; on a failed read the callback
    // gets the previous content. Only a bare relative name below the folder is read
    // (no "..", no absolute path, no "\\" or ":"); any other is refused with a log
    // line, the callback gets the previous content and false is returned.
    bool Load(const std::string& configPath, Callback callback);

    // Whether `configPath` is a bare relative name below the configuration folder.
    static bool IsBareRelativeName(const std::string& configPath);
};

} // namespace KV
