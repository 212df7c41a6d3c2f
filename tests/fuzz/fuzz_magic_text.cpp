// The run's magics of the save, "GetMagicsInBattle" ("id:level" pairs joined by ","),
// read against the shipped magic table. The input is the text, written into the save
// as the game writes it.
//
// Every pair that reads and has a record is held at its level (the last pair of a
// magic decides), every piece that is no pair is named in an error line and skipped,
// a pair without a record is kept as saved, and reading leaves the save's text alone.
// The magics are written back and the next start must read them the same.
#include <algorithm>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/MagicVODictionary.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

// The pieces of a text between separators, as the readers cut them: a separator at
// the end ends the last piece, and an empty text has none.
std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t at = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

// A whole number of 32 bits, all of the text, as a save's number reads.
bool Number(const std::string& text, std::int32_t& out) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The text as the next start finds it in the save.
std::string SetSave(const std::string& input) {
    SaveObject& save = Model::SaveObject();
    save.GetMagicsInBattle = input;
    save.Save();
    fuzz::RestartServices();
    return Model::SaveObject().GetMagicsInBattle;
}

void Magics(const std::string& input) {
    const std::string text = SetSave(input);
    const MagicVODictionary& table = Singleton<MagicVODictionary>::Dock();

    engine::log::Capture log;
    MagicObject first;
    std::size_t bad = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> held;
    std::vector<std::pair<std::int32_t, std::string>> unknown;
    for (const std::string& pair : Pieces(text, ',')) {
        const std::size_t colon = pair.find(':');
        std::int32_t id = 0, level = 0;
        const bool reads = colon != std::string::npos && pair.find_first_not_of("-0123456789:") == std::string::npos &&
                           Number(pair.substr(0, colon), id) && Number(pair.substr(colon + 1), level);
        if (!reads) {
            ++bad;
            continue;
        }
        if (table.GetMagicVOByMagicId(id, level)) held.emplace_back(id, level);
        else unknown.emplace_back(id, pair);
    }
    fuzz::Check(static_cast<std::size_t>(log.Count("is not an id:level pair; skipped")) == bad,
                "magics: " + std::to_string(bad) + " pieces of \"" + text + "\" do not read but " +
                    std::to_string(log.Count("is not an id:level pair")) + " lines say so");
    // The last pair of a magic id decides its level.
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        bool later = false;
        for (auto after = held.rbegin(); after != it; ++after) later = later || after->first == it->first;
        if (later) continue;
        const MagicVO* vo = first.GetMagicVoByMagicId(it->first);
        fuzz::Check(vo && vo->Level == it->second, "magics: magic " + std::to_string(it->first) + " level " +
                                                       std::to_string(it->second) + " of \"" + text +
                                                       "\" is not held as saved");
    }
    fuzz::Check(Model::SaveObject().GetMagicsInBattle == text, "magics: reading changed the save's text");

    first.SaveBattleMagic();
    const std::string written = Model::SaveObject().GetMagicsInBattle;
    // A pair without a record is kept as saved, unless its magic is held.
    const std::vector<std::string> pieces = Pieces(written, ',');
    for (const auto& [id, pair] : unknown)
        fuzz::Check(first.GetMagicVoByMagicId(id) || std::find(pieces.begin(), pieces.end(), pair) != pieces.end(),
                    "magics: the pair \"" + pair + "\" without a record was not kept");
    Model::SaveObject().Save();
    fuzz::RestartServices();
    engine::log::Capture again;
    MagicObject second;
    fuzz::Check(again.Count("is not an id:level pair") == 0, "magics: \"" + written + "\" as written does not read");
    fuzz::Check(second.MagicsText() == written,
                "magics: \"" + written + "\" read again by the next start as \"" + second.MagicsText() + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    fuzz::ContentStore("magic text");
    Magics(std::string(fuzz::Text(data, size)));
    return 0;
}
