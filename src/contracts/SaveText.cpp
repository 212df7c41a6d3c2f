/*
 * Cuts save texts of the form tag|entry|entry into entries and numbers, and writes key lists back
 * in that form. Entries builds on Split and drops the tag; ForEachIdEntry and ReadKeyLists go
 * through it and log and skip what does not read, so one bad entry does not lose the rest. The
 * pieces are views into the caller's text, which must outlive them.
 */
#include "contracts/SaveText.h"

#include <charconv>

#include "engine/core/Log.h"

namespace KV {

// Empty pieces are kept: "1||2" cut at '|' gives "1", "" and "2". Even an empty text gives one
// piece, which callers rely on when they take the first without a check.
std::vector<std::string_view> SaveText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The whole piece must be a number in range. "12x" returns false although value already holds 12,
// so use value only after true.
bool SaveText::ReadInt(std::string_view text, std::int32_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string_view> SaveText::Entries(std::string_view text) {
    std::vector<std::string_view> entries = Split(text, '|');
    entries.erase(entries.begin());
    return entries;
}

// Stops at the first bad piece and keeps those before it: "1,x,3" returns false with values
// holding 1.
bool SaveText::ReadInts(std::string_view text, char separator, std::vector<std::int32_t>& values) {
    values.clear();
    if (text.empty()) return true;
    for (std::string_view piece : Split(text, separator)) {
        std::int32_t v = 0;
        if (!ReadInt(piece, v)) return false;
        values.push_back(v);
    }
    return true;
}

void SaveText::ForEachIdEntry(
    std::string_view text, char separator, std::string_view what,
    const std::function<void(std::int32_t id, const std::vector<std::string_view>& fields)>& read) {
    for (std::string_view entry : Entries(text)) {
        const std::vector<std::string_view> fields = Split(entry, separator);
        std::int32_t id = 0;
        if (!ReadInt(fields[0], id)) {
            LogSkipped(what, entry);
            continue;
        }
        // The id stays in fields[0], so the entry's own data starts at fields[1].
        read(id, fields);
    }
}

void SaveText::LogSkipped(std::string_view what, std::string_view entry) {
    engine::log::Warning("Save text {}: entry \"{}\" does not read; skipped", what, entry);
}

std::vector<SaveText::KeyList> SaveText::ReadKeyLists(std::string_view text, std::string_view what) {
    std::vector<KeyList> lists;
    for (std::string_view entry : Entries(text)) {
        const std::size_t colon = entry.find(':');
        KeyList list;
        if (colon == std::string_view::npos || !ReadInt(entry.substr(0, colon), list.key)) {
            LogSkipped(what, entry);
            continue;
        }
        const std::string_view numbers = entry.substr(colon + 1);
        // "5:" is a valid key with no values; splitting the empty part would log a skipped piece.
        if (!numbers.empty()) {
            for (std::string_view piece : Split(numbers, ',')) {
                std::int32_t v = 0;
                if (ReadInt(piece, v)) list.values.push_back(v);
                else LogSkipped(what, piece);
            }
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

std::string SaveText::WriteKeyLists(std::string_view tag, const std::map<std::int32_t, std::vector<std::int32_t>>& lists,
                                    bool keepEmpty) {
    // An empty map writes nothing, not even the tag. Otherwise tag "T" with key 3 and values 7 and
    // 9 gives "T|3:7,9".
    if (lists.empty()) return {};
    std::string text(tag);
    for (const auto& [key, values] : lists) {
        if (values.empty() && !keepEmpty) continue;
        text += '|';
        text += std::to_string(key);
        text += ':';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) text += ',';
            text += std::to_string(values[i]);
        }
    }
    return text;
}

} // namespace KV
