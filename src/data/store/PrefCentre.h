#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/hub/ASingleton.h"

namespace KV {

enum class PrefType : std::int32_t { String = 0, Int = 1, Float = 2 };

// A cache in front of the device preference store: a key is read from the device
// once and then answered from memory; writes go to both. A number the device does
// not hold reads as MissingNumber, a missing text as the empty text, and those
// answers are cached like real ones. A change that the device store could not write
// is written again on pause and at quit.
class PrefCentre : public TSingleton<PrefCentre> {
public:
    static constexpr std::int32_t MissingNumber = -1000000;

    // Preloads the Define::PrefName keys into the integer cache.
    PrefCentre();

    std::int32_t GetInt(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // Preloads one key of the given kind.
    void Register(PrefType prefType, const std::string& key);
    // Deletes every key of the device store, then drops the caches.
    void DeleteAllKey();
    void OnDispose() override;

private:
    std::optional<std::map<std::string, std::string>> Strings;
    std::optional<std::map<std::string, std::int32_t>> Ints;
    std::optional<std::map<std::string, float>> Floats;
};

} // namespace KV
