#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

// The device's key/value preference store: ints, floats and texts by key, kept in
// one JSON file ("prefs.json" in the persistent folder). Every change rewrites the
// file atomically, so a crash never leaves it half written. A file that does not
// parse is kept under a time-stamped name beside it ("prefs.broken-<time>.json",
// see SetAside) and the store starts empty.
// Main thread only.
class PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";

    explicit PreferenceStore(std::filesystem::path file);

    // The device store of the current persistent folder (reopened when the folder
    // changes).
    static PreferenceStore& Device();

    bool HasKey(const std::string& key) const;
    // Whether the key holds a value of that kind (any number counts as a float).
    bool HasInt(const std::string& key) const;
    bool HasFloat(const std::string& key) const;
    bool HasString(const std::string& key) const;
    // A key that holds another kind of value (for GetFloat also a number beyond the
    // float range) reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now; false when the write failed (it is tried again with the
    // next change).
    bool Save();
    // Writes the file when a change has not reached it yet; false when that write failed.
    bool SaveIfChanged() { return !dirty_ || Save(); }
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void Changed();

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    bool dirty_ = false;
    // The last write failed: said once, until a write succeeds again.
    bool failing_ = false;
};

} // namespace engine
