/*
 * Turns the bench's places and the call offer into "|"-separated save texts and back. A bench
 * value is escaped on the way out and unescaped on the way in, so a "|" inside a unit's save
 * cannot split its field. Position matters in the bench text: a field that is empty or fails to
 * read still yields a null entry, which keeps the later places in order. Offers carry no position,
 * so bad ones just drop out.
 */
#include "battle/core/controller/BenchText.h"

#include <memory>

#include "contracts/SaveText.h"

namespace KV {
namespace {

// A "|" or "%" inside a unit's save text is written as "%7C" or "%25".
std::string Escaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
        if (c == '|') text += "%7C";
        else if (c == '%') text += "%25";
        else text += c;
    }
    return text;
}

// Decodes in a single pass, so decoded characters are not read again: "%257C" becomes "%7C", not
// "|". Any other "%" is kept as it stands.
std::string Unescaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const std::string_view code = value.substr(i + 1, 2);
            if (code == "7C" || code == "7c") {
                text += '|';
                i += 2;
                continue;
            }
            if (code == "25") {
                text += '%';
                i += 2;
                continue;
            }
        }
        text += value[i];
    }
    return text;
}

// Splits at the first ":" only, so "12:3:40" gives key 12 and value "3:40".
BenchText::Entry ReadBenchField(std::string_view field) {
    if (field.empty()) return nullptr;
    const std::size_t colon = field.find(':');
    std::int32_t key = 0;
    if (colon == std::string_view::npos || !SaveText::ReadInt(field.substr(0, colon), key)) {
        SaveText::LogSkipped("CT", field);
        return nullptr;
    }
    // The value is the unit's save text, which may hold ":" itself (a building's hit points).
    return std::make_shared<Pair<std::int32_t, std::string>>(key, Unescaped(field.substr(colon + 1)));
}

} // namespace

std::vector<BenchText::Entry> BenchText::ReadBench(std::string_view text) {
    std::vector<Entry> places;
    if (text.empty()) return places;
    const std::vector<std::string_view> fields = SaveText::Split(text, '|');
    // Field 0 is the tag and is skipped without a check.
    for (std::size_t i = 1; i < fields.size(); ++i) places.push_back(ReadBenchField(fields[i]));
    return places;
}

std::string BenchText::WriteBench(const std::vector<Entry>& places, std::size_t keptPlaces) {
    std::size_t count = std::min(keptPlaces, places.size());
    // Stretches the count to the last filled place. With keptPlaces 3 and six places, an entry at
    // index 4 gives five fields; without it, three.
    for (std::size_t i = count; i < places.size(); ++i)
        if (places[i]) count = i + 1;
    std::string text = "CT";
    for (std::size_t i = 0; i < count; ++i) {
        text += '|';
        if (!places[i]) continue;
        text += std::to_string(places[i]->Key);
        text += ':';
        text += Escaped(places[i]->Value);
    }
    return text;
}

IBattleController::CallUnitList BenchText::ReadOffer(std::string_view text) {
    IBattleController::CallUnitList offer;
    for (std::string_view field : SaveText::Entries(text)) {
        const std::size_t colon = field.find(':');
        std::int32_t id = 0;
        std::int32_t cost = 0;
        // Both numbers must read, otherwise the whole offer is skipped.
        if (colon == std::string_view::npos || !SaveText::ReadInt(field.substr(0, colon), id) ||
            !SaveText::ReadInt(field.substr(colon + 1), cost)) {
            SaveText::LogSkipped("CC", field);
            continue;
        }
        offer.push_back(std::make_shared<Pair<std::int32_t, std::int32_t>>(id, cost));
    }
    return offer;
}

std::string BenchText::WriteOffer(const IBattleController::CallUnitList& offer) {
    std::string text = "CC";
    // Null offers leave no field, so the list read back may be shorter.
    for (const auto& call : offer)
        if (call) text += '|' + std::to_string(call->Key) + ':' + std::to_string(call->Value);
    return text;
}

} // namespace KV
