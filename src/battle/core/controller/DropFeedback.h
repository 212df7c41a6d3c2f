#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace KV {

class IBattleBody;

// What the troop and component drops of the battle controller show and change
// besides the bench and the field: tips, the summon sound, the merge effect, the run
// magics a component carries, and the readers of unit records and merge results.
struct DropFeedback {
    static void Tip(std::int32_t textId);
    static void SummonSound();
    // The merge effect (MagicPillarBlastBlue, 3 s) at a position.
    static void MergeEffect(const glm::vec3& position);
    // Raises (or lowers) by one level every run magic the component grants.
    static void ChangeComponentMagics(IBattleBody* fight, std::int32_t componentId, bool raise);
    // The anchor of a bench stage (its first child), where its effects play.
    static glm::vec3 StageAnchor(engine::GameObject* stage);
    static bool IsHero(std::int32_t unitId);
    // Placement kind of a unit id: 0 creature, 1 building, 2 skill deliverer.
    static std::int32_t SetTypeOf(std::int32_t unitId);
    // The component a merge rolled: a merged save text "1,<id>..." names it; 0 when none.
    static std::int32_t RolledComponent(const std::string& merged);
    // The normal battle of the first world's second gate, where the tutorial runs.
    static bool IsTutorialBattle(IBattleBody* fight);
};

} // namespace KV
