// The device preference file: the bytes are "prefs.json". Every key the file holds is
// read in every kind; the store is then written and read again and must answer the
// same. A file that is not a preference file is kept aside, unchanged, under a
// time-stamped name.
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

using engine::PreferenceStore;

namespace {

struct Answers {
    bool has, isInt, isFloat, isString;
    int i;
    float f;
    std::string s;
    bool operator==(const Answers& o) const {
        const bool sameFloat = f == o.f || (std::isnan(f) && std::isnan(o.f));
        return has == o.has && isInt == o.isInt && isFloat == o.isFloat && isString == o.isString && i == o.i &&
               sameFloat && s == o.s;
    }
};

Answers Ask(const PreferenceStore& store, const std::string& key) {
    return {store.HasKey(key),         store.HasInt(key),         store.HasFloat(key),
            store.HasString(key),      store.GetInt(key, -7),     store.GetFloat(key, -7.f),
            store.GetString(key, "-")};
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const auto folder = fuzz::Scratch() / "prefs";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / PreferenceStore::FileName;
    const std::string bytes(fuzz::Text(data, size));
    fuzz::WriteFile(file, bytes);

    // The keys the file holds, as the store's own reader sees them.
    std::vector<std::string> keys{"Language", "missing"};
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_object())
        for (const auto& [key, value] : doc.items()) keys.push_back(key);

    std::vector<Answers> first;
    {
        PreferenceStore store(file);
        for (const std::string& key : keys) first.push_back(Ask(store, key));
        if (!doc.is_object()) {
            // Set aside under a time-stamped name; the folder held nothing else.
            std::string aside;
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
                if (entry.path().filename().string().starts_with("prefs.broken-")) aside = ReadAll(entry.path());
            fuzz::Check(aside == bytes, "preferences: a refused file was not kept aside unchanged");
            return 0;
        }
        fuzz::Check(store.Save(), "preferences: cannot be written");
    }
    PreferenceStore again(file);
    for (std::size_t k = 0; k < keys.size(); ++k)
        fuzz::Check(Ask(again, keys[k]) == first[k], "preferences: key \"" + keys[k] + "\" differs after a round trip");
    return 0;
}
