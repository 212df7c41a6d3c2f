#pragma once
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace KV {

// Static utilities. The shared text builder belongs to the main thread: a user clears
// it, appends, takes the text, and does not hand control to another user in between.
struct Utils {
    static std::string& textBuilder();

    static inline const glm::vec3 max{1000000.f, 1000000.f, 1000000.f};
    static constexpr float maxfloat = 10000.f;
    static constexpr float kNum = 10000.f;
    static constexpr float mNum = 1000000.f;
    static constexpr float bNum = 1000000000.f;
    static const glm::vec3& MaxVector3() { return max; }
    static float MaxFloat() { return maxfloat; }

    // The unit letter of the last GetNumFormWithUnit call.
    static std::string& unit();

    // Short text of an amount: 12345 -> "12.3K", 2500000 -> "2.5M", 999999 -> "1M".
    static std::string GetNumFormWithUnit(float value);
    static std::string ReplaceWildcard(const std::string& str, const std::string& newStrValue,
                                       const std::string& wildcard);
    static std::string ReplaceWildcard(const std::string& str, const std::vector<std::string>& newStrValues,
                                       const std::string& wildcard);
    // MD5 of the UTF-8 bytes as 32 lower-case hex digits.
    static std::string md5(const std::string& source);
    // MD5 of a file's bytes; throws std::runtime_error("md5file() fail, error:...") on failure.
    static std::string md5file(const std::string& file);
    static std::string GetFileText(const std::string& path);
    // Destroys every child object of `go`, the last child first; nothing for none.
    static void ClearChild(engine::Transform* go);
    static bool NetAvailable();
    static bool IsWifi();

    // Writes an integer grid to the log, one line per row.
    static void DebugArray(const std::vector<std::vector<int>>& ay, int defaultLevel, bool needShowID = true);
    static void DebugArray(const std::vector<std::vector<int>>& ay, bool needShowID = true);
    // The lines DebugArray writes, for callers that want them as text.
    static std::vector<std::string> DebugArrayLines(const std::vector<std::vector<int>>& ay, int defaultLevel,
                                                    bool padded, bool needShowID);
};

} // namespace KV
