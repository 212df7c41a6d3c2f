/*
 * Converts between component ids and the comma-separated save text. Format writes the head, the
 * ids and the hit points; ComponentIds checks the head, sets the hit-point entry aside and parses
 * what lies between.
 */
#include <fmt/format.h>

#include <iterator>

#include "battle/units/buildings/BuildingSave.h"
#include "contracts/SaveText.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
constexpr std::string_view HpPrefix = "hp:";
} // namespace

// Ids 12 and 7 with 80 hit points become "props,12,7,hp:80"; without ids the text is
// "props,hp:80".
std::string BuildingSave::Format(const std::vector<std::int32_t>& componentIds, std::int32_t hp) {
    std::string text = Head;
    for (std::int32_t id : componentIds) fmt::format_to(std::back_inserter(text), ",{}", id);
    fmt::format_to(std::back_inserter(text), ",hp:{}", hp);
    return text;
}

std::vector<std::int32_t> BuildingSave::ComponentIds(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> ids;
    if (text.empty()) return ids;
    const std::vector<std::string_view> pieces = SaveText::Split(text, ',');
    if (pieces.empty() || pieces.front() != Head) {
        engine::log::Warning("The {} \"{}\" has no \"{}\" head: no components restored", what, text, Head);
        return ids;
    }
    // One past the last piece to parse as an id. A closing hit-point entry is cut off unread; if
    // it is missing, the last piece is still tried as an id. A lone head leaves the loop nothing
    // to do.
    std::size_t last = pieces.size();
    if (last < 2)
        engine::log::Warning("The {} \"{}\" is too short: no components restored", what, text);
    else if (pieces.back().starts_with(HpPrefix))
        --last;
    else
        engine::log::Warning("The {} \"{}\" has no hit-point entry at its end", what, text);
    for (std::size_t i = 1; i < last; ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(pieces[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped(what, pieces[i]);
    }
    return ids;
}

} // namespace KV
