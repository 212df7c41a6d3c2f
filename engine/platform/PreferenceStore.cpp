/*
 * Keeps preferences in a JSON object in memory and mirrors it to one file. Construction loads the
 * file, and each change marks the store dirty and saves at once. Reads never touch the disk; they
 * check the stored kind and fall back to the caller's default. When a write fails, the values stay
 * in memory and the dirty flag stays set, so the next change writes everything again.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SetAside.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

PreferenceStore& PreferenceStore::Device() {
    static std::unique_ptr<PreferenceStore> store;
    std::filesystem::path file = std::filesystem::path(Paths::PersistentFolder()) / FileName;
    // A changed folder destroys the previous store, so do not keep the returned reference across a
    // change of the persistent folder.
    if (!store || store->file_ != file) store = std::make_unique<PreferenceStore>(file);
    return *store;
}

void PreferenceStore::Load() {
    values_ = nlohmann::json::object();
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string text;
    if (!AtomicFile::Read(file_, text)) {
        log::Error("PreferenceStore: cannot read {}; using no preferences", file_.string());
        return;
    }
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object. Valid JSON of another shape, such as [1, 2], takes the same path below.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    std::string error;
    // Moving the file away keeps its content from being overwritten by the next save.
    std::filesystem::path aside = SetAside::Move(file_, error);
    if (aside.empty())
        log::Error("PreferenceStore: {} is not a preference file and cannot be moved aside ({}); started with no "
                   "preferences",
                   file_.string(), error);
    else
        log::Error("PreferenceStore: {} is not a preference file; kept it as {} and started with no preferences",
                   file_.string(), aside.string());
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

bool PreferenceStore::HasInt(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number_integer();
}

bool PreferenceStore::HasFloat(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number();
}

bool PreferenceStore::HasString(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return defaultValue;
    // The JSON library parses non-negative integers as unsigned, so they need their own range
    // check: 3000000000 exceeds 2147483647 and gives the default. Reading a huge unsigned value as
    // signed could wrap into range.
    if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return defaultValue;
    const double value = it->get<double>();
    // Written as a negated comparison so that NaN also gives the default. A value such as 1e39 is
    // rejected before the cast, which would be undefined for it.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(value);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Changed();
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // Every finite float fits a double exactly, so GetFloat returns the same value.
    values_[key] = static_cast<double>(value);
    Changed();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed();
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting a missing key changes nothing and writes nothing.
    if (values_.erase(key) > 0) Changed();
}

void PreferenceStore::DeleteAll() {
    // An empty store with a change still unsaved goes on, so that the file gets another chance to
    // be written.
    if (values_.empty() && !dirty_) return;
    values_ = nlohmann::json::object();
    Changed();
}

void PreferenceStore::Changed() {
    // Set before saving, because Save clears it only on success.
    dirty_ = true;
    Save();
}

bool PreferenceStore::Save() {
    std::error_code ec;
    // The error code is not checked here: if the folder is missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    // Invalid UTF-8 in a text is replaced rather than refusing the whole file.
    std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!AtomicFile::Write(file_, text, error)) {
        // Logs only the first of a run of failures; the next success logs once and rearms the
        // message.
        if (!failing_)
            log::Error("PreferenceStore: cannot write {}: {} (kept in memory, written again with each change)",
                       file_.string(), error);
        failing_ = true;
        return false;
    }
    if (failing_) log::Info("PreferenceStore: {} written again", file_.string());
    failing_ = false;
    dirty_ = false;
    return true;
}

} // namespace engine
