/*
 * Turns a unit record into the template its view is made from: the function type chooses a prefab
 * table, and the appearance, for some types with the theme number appended, is the key. The tables
 * are optional, so a table that is not loaded gives the same null as a missing key. The pointer
 * handed back is borrowed from the table entry.
 */
#include "battle/units/base/parts/UnitViewTemplate.h"

#include <string>
#include <vector>

#include "core/helpers/CosmeticRandom.h"
#include "core/hub/Source.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace KV {

const engine::GameObject* UnitViewTemplate::Find(const UnitVO& vo, int theme) {
    using Battle = Source::Battle;
    auto find = [](const std::optional<Source::TemplateMap>& table, const std::string& key) -> const engine::GameObject* {
        if (!table) return nullptr;
        auto it = table->find(key);
        return it == table->end() ? nullptr : it->second.get();
    };
    const std::string& appearance = vo.Appearance;
    const std::string themeKey = std::to_string(theme);
    switch (vo.FunctionType) {
        case UnitVO::FunctionTower: return find(Battle::UnitTowerPrefabs, appearance);
        case UnitVO::FunctionWall: {
            // With appearance "Wall" and theme 2 the key is "Wall2" first, then plain "Wall".
            const engine::GameObject* themed = find(Battle::UnitWallPrefabs, appearance + themeKey);
            return themed ? themed : find(Battle::UnitWallPrefabs, appearance);
        }
        case UnitVO::FunctionCamp: return find(Battle::UnitCampPrefabs, appearance);
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary: return find(Battle::UnitMonsterPrefabs, appearance);
        case UnitVO::FunctionTerrainPiece: {
            const auto& pieces = Battle::UnitEvaPlusPrefabs;
            const std::vector<Source::Template>* variants = nullptr;
            if (pieces) {
                auto it = pieces->find(appearance + themeKey);
                // Theme 0 is the fallback look, so "Rock" in theme 3 tries "Rock3", then "Rock0".
                // An entry with an empty list counts as not found.
                if (it == pieces->end()) it = pieces->find(appearance + "0");
                if (it != pieces->end() && !it->second.empty()) variants = &it->second;
            }
            if (!variants) {
                engine::log::Error("No terrain attachment resource found");
                return nullptr;
            }
            return (*variants)[CosmeticRandom::Stream().Range(0, static_cast<int>(variants->size()))].get();
        }
        case UnitVO::FunctionDeliver: return find(Battle::UnitDeliverPrefabs, appearance);
        default: return nullptr;
    }
}

} // namespace KV
