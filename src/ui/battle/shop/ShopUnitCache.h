#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

// The bench of waiting units as the in-run shop sees it: one place per bench slot in
// bench order, each empty or holding a key (a unit id, or the negated id of a bench
// component) and the unit's save text ("0" for what the shop puts in). It lives in
// the save object's bench text "CT", which the battle's input controller reads and
// writes too: "CT", then "|" for an empty place or "|{key}:{value}" for a filled one.
class ShopUnitCache {
public:
    struct Entry {
        std::int32_t Key = 0;
        std::string Value;
        bool operator==(const Entry&) const = default;
    };
    using Place = std::optional<Entry>;

    // The places of a bench text. The part before the first "|" is the tag; each
    // further part is a place: empty, or the key before the first ":" and the value
    // after it. A part that does not read is logged and taken as an empty place; a
    // text without a "|" is a bench without places.
    static std::vector<Place> Read(std::string_view text);
    // "CT" and one part per place. A "|" or "%" inside a value is written as "%7C" or
    // "%25", which Read turns back; texts written before hold neither and read as they
    // stand.
    static std::string Write(const std::vector<Place>& places);

    // A new cache from the current save object's bench text.
    void Reload();
    // The cache written into the current save object (in memory; the save object's
    // next write stores it). Nothing while no cache is loaded.
    void Save() const;
    // Forgets the cache until the next Reload.
    void Clear();

    bool IsLoaded() const { return loaded_; }
    // The cache holds an empty place.
    bool HasFreePlace() const;
    // The first empty place takes (unit id, "0"); false when none is free.
    bool PushTroop(std::int32_t unitId);
    // The first empty place takes (-component id, "0"); false when none is free.
    bool PushComponent(std::int32_t componentId);
    const std::vector<Place>& Places() const { return places_; }

private:
    bool PushKey(std::int32_t key, const char* save);

    std::vector<Place> places_;
    bool loaded_ = false;
};

} // namespace KV
