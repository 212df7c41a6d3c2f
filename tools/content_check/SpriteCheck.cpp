/*
 * Reads the sprite tables in the Atlas folder into memory, then looks up in them the sprites that
 * templates and table records refer to. A fault in a table is reported while it is read, and a
 * reference is reported when its sprite or its whole table is not found. The tables have to be
 * read before the templates and records, since both lookups use the same map. Findings are
 * appended as text lines to the caller's list, and the check carries on after each one.
 */
#include "content_check/SpriteCheck.h"

#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;
using KV::Singleton;

// What a table says of one sprite: whether it has a picture, and whether that is a
// plain fill.
struct Entry {
    bool picture = false;
    bool plain = false;
};
using Table = std::map<std::string, Entry>;

// True only for a key that holds a non-empty string; a missing key, another type or "" counts as
// no text.
bool HasText(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() && !it->get<std::string>().empty();
}

Table ReadTable(const fs::path& file, const std::string& shown, std::vector<std::string>& problems) {
    Table table;
    std::ifstream in(file);
    // With exceptions off, malformed JSON gives a discarded value and an unopened file gives null.
    // Neither is an object, so both end in the "no sprite list" report and an empty table.
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        problems.push_back(shown + ": no sprite list");
        return table;
    }
    for (const auto& s : doc["sprites"]) {
        if (!s.is_object() || !HasText(s, "name")) {
            problems.push_back(shown + ": a sprite entry without a name");
            continue;
        }
        const std::string name = s["name"].get<std::string>();
        Entry e;
        const auto it = s.find("picture");
        if (it != s.end() && it->is_object()) {
            const std::string set = it->value("set", "");
            e.plain = set == "plain";
            // A plain fill needs nothing beyond its set, while the other two sets also need their
            // own key: {"set": "emoji"} without a glyph is no picture.
            e.picture = e.plain || (set == "emoji" && HasText(*it, "glyph")) || (set == "game-icons" && HasText(*it, "icon"));
            if (!e.picture)
                problems.push_back(shown + ": sprite \"" + name + "\": its picture names " +
                                   (set.empty() ? std::string("no set") : "the set \"" + set + "\" without its glyph or icon"));
        } else {
            problems.push_back(shown + ": sprite \"" + name + "\" has no picture");
        }
        // Stored even when the picture is faulty, so a template using the sprite doesn't report
        // the same fault again. If a name occurs twice, the later entry replaces the earlier one.
        table[name] = e;
    }
    return table;
}

// Every string value under the key "sprite" in a template document.
void SpriteNames(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A "sprite" key whose value is an object or array is searched like any other value.
            if (it.key() == "sprite" && it->is_string()) out.push_back(it->get<std::string>());
            else SpriteNames(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) SpriteNames(v, out);
    }
}

class SpriteChecker {
public:
    SpriteChecker(const fs::path& resources, std::vector<std::string>& problems)
        : resources_(resources), problems_(problems) {}

    void Tables() {
        std::error_code ec;
        // The error code keeps a missing or unreadable folder from throwing; the loop then just
        // ends, and references are reported against the absent tables.
        for (fs::directory_iterator it(resources_ / "Atlas", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            const auto dot = file.find('.');
            // The suffix is taken from the first dot, so UIAtlas.atlas.json is filed under
            // "UIAtlas", and a name with an earlier dot is skipped.
            if (dot == std::string::npos || file.substr(dot) != ".atlas.json") continue;
            tables_[file.substr(0, dot)] = ReadTable(it->path(), "Atlas/" + file, problems_);
        }
    }

    void Templates() {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(resources_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            // The suffix has 12 characters; the length test comes first because a shorter name
            // would make the subtraction wrap and substr throw.
            if (file.size() < 12 || file.substr(file.size() - 12) != ".prefab.json") continue;
            std::ifstream in(it->path());
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (doc.is_discarded()) continue;  // the template checks report unreadable files
            std::vector<std::string> names;
            SpriteNames(doc, names);
            const std::string shown = fs::relative(it->path(), resources_, ec).generic_string();
            for (const std::string& name : names) Named(shown, name);
        }
    }

    void Records() {
        for (const KV::WorldVO* w : Singleton<KV::WorldVODictionary>::Dock().GetAllWorldInfo())
            if (w) Icon("World.json: world " + std::to_string(w->ID), "worldSprite_" + std::to_string(w->Icon));
        for (const auto& [id, levels] : Singleton<KV::EquipVODictionary>::Dock().m_MapBuffVO)
            for (const auto& [level, e] : levels)
                Icon("Equip.json: equipment " + std::to_string(id), "equip_" + std::to_string(e.Icon));
        for (const auto& [id, magic] : Singleton<KV::MagicVODictionary>::Dock().m_MapIdMagicVO)
            for (const auto& [level, m] : magic.Levels)
                Icon("Magic.json: magic " + std::to_string(id), "magic_" + std::to_string(m.Icon));
        for (const auto& [id, c] : Singleton<KV::ComponentVODictionary>::Dock().m_MapComponentVO)
            if (c.Icon != 0) Icon("Component.json: component " + std::to_string(id), "comp" + std::to_string(c.Icon));
    }

private:
    // A template's "Atlas/NAME:sprite"; other sprite names are whole images, which the
    // resource checks cover.
    void Named(const std::string& at, const std::string& name) {
        const auto colon = name.find(':');
        if (colon == std::string::npos || name.compare(0, 6, "Atlas/") != 0) return;
        // The prefix has 6 characters and no colon, so once it matches, the colon is at 6 or later
        // and the length can't go negative. "Atlas/UIAtlas:equip_5" has its colon at 13, giving
        // the 7 characters "UIAtlas" and the sprite "equip_5".
        const std::string atlas = name.substr(6, colon - 6);
        const std::string sprite = name.substr(colon + 1);
        auto t = tables_.find(atlas);
        if (t == tables_.end()) {
            Problem(at + ": sprite \"" + name + "\": there is no sprite table Atlas/" + atlas + ".atlas.json");
            return;
        }
        if (!t->second.count(sprite)) Problem(at + ": sprite \"" + name + "\" has no picture in Atlas/" + atlas + ".atlas.json");
    }

    // A record's icon: a picture of a set, not a plain fill, in the UI table.
    void Icon(const std::string& at, const std::string& sprite) {
        // Levels of one item share the same text, so an icon they have in common is checked once,
        // while a level with a different icon still gets its own check.
        if (!reported_.insert(at + sprite).second) return;
        // If that table was not read, indexing creates an empty one, and every icon looked up is
        // then reported as having no picture.
        const auto& ui = tables_["UIAtlas"];
        auto e = ui.find(sprite);
        if (e == ui.end()) {
            Problem(at + ": its icon \"" + sprite + "\" has no picture in Atlas/UIAtlas.atlas.json");
        } else if (e->second.plain) {
            Problem(at + ": its icon \"" + sprite + "\" is a plain fill, not a picture");
        }
    }

    void Problem(std::string line) { problems_.push_back(std::move(line)); }

    fs::path resources_;
    // A reference to the caller's list, which must outlive the checker.
    std::vector<std::string>& problems_;
    std::map<std::string, Table> tables_;
    std::set<std::string> reported_;
};

} // namespace

void CheckSprites(const fs::path& resources, std::vector<std::string>& problems) {
    SpriteChecker checker(resources, problems);
    checker.Tables();
    checker.Templates();
    checker.Records();
}

} // namespace content_check
