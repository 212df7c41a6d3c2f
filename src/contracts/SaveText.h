#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

// The battle's tagged save texts: a tag followed by entries that each begin with "|".
// The readers ignore whatever stands before the first "|" and read an empty text as
// nothing saved; an entry that does not read is left out with a log line naming the
// text, so a damaged save never stops a battle. Numbers are plain decimal.
struct SaveText {
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // A whole decimal int32 (an optional leading '-'); false for anything else.
    static bool ReadInt(std::string_view text, std::int32_t& value);
    // The entries after the first "|"; none for a text without one.
    static std::vector<std::string_view> Entries(std::string_view text);
    // Numbers joined by `separator`; an empty text is an empty list. False when any
    // piece is not a number.
    static bool ReadInts(std::string_view text, char separator, std::vector<std::int32_t>& values);

    // One "key:n,n,n" entry.
    struct KeyList {
        std::int32_t key = 0;
        std::vector<std::int32_t> values;
    };
    // The "key:n,n,n" entries of a text, in text order; an entry without a numeric key
    // and a list piece that is not a number are left out. `what` names the text in log lines.
    static std::vector<KeyList> ReadKeyLists(std::string_view text, std::string_view what);
    // The tag, then "|key:n,n,n" per key in map order; lists left out when empty and
    // `keepEmpty` is false; the empty text for an empty map.
    static std::string WriteKeyLists(std::string_view tag, const std::map<std::int32_t, std::vector<std::int32_t>>& lists,
                                     bool keepEmpty);
    // Calls `read` with the id and the fields of every "id>field>field" entry (fields
    // split at `separator`, the id first); an entry without a numeric id is left out.
    static void ForEachIdEntry(std::string_view text, char separator, std::string_view what,
                               const std::function<void(std::int32_t id, const std::vector<std::string_view>& fields)>& read);
    // Logs that an entry of a text was left out.
    static void LogSkipped(std::string_view what, std::string_view entry);
};

} // namespace KV
