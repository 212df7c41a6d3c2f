#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

class BornAreas;
class IBattleManager;

// The units a battle map presets: the player's base camps, the enemy bases, the
// neutral stones, the environment pieces (rocks, trees, ice: tiles whose record names
// a terrain-piece unit) and the monsters' born areas, read from the map's preset-unit text
// ("U|tile>column>row>point|...") and built through the manager once the path graph
// stands; and the camps of the camps text ("T|id>camp save text|..."), built when read.
// Both texts come from the map service, so they are read as outside data: a piece
// that does not read is skipped with a log line. Main thread only.
class PresetUnits {
public:
    using Cell = glm::ivec2;
    // Tile types of the preset-unit text.
    static constexpr std::int32_t PlayerBaseTile = 6;
    static constexpr std::int32_t EnemyBaseTile = 7;
    static constexpr std::int32_t BornAreaTile = 8;
    static constexpr std::int32_t StoneTile = 9;
    static constexpr std::int32_t StoneTile2 = 10;

    struct SelfBasePlan {
        std::int32_t unitId = 0;
        Cell anchor{0, 0};
        // The camp's save text: full life and its cell.
        std::string save;
    };
    struct UnitPlan {
        std::int32_t unitId = 0;
        Cell anchor{0, 0};
        // The tile type the map placed it with.
        std::int32_t tile = 0;
    };

    // How a battle type reads and builds its presets.
    struct Rules {
        // Tag of the record BattleEnemyHp the enemy bases are counted in.
        std::int32_t enemyHpTag = 1;
        // Tiles outside the base, born-area and stone types that name a terrain-piece
        // unit are planned as environment pieces (else they are skipped).
        bool environmentPieces = true;
        // An empty preset-unit text empties the plans (else they are kept).
        bool emptyTextClears = false;
    };

    PresetUnits(IBattleManager& manager, BornAreas& born);
    void SetRules(const Rules& rules) { rules_ = rules; }
    const Rules& GetRules() const { return rules_; }

    // Reads the preset-unit text into the plans and the born areas; false (logged) for
    // an empty text, which keeps the plans or empties them as the rules say.
    bool BuildPreUnitPlansFromSaveString(const std::string& text);
    const std::vector<SelfBasePlan>& BornSelfBasePlans() const { return BornSelfBasePlans_; }
    const std::vector<UnitPlan>& BornEnemyBasePlans() const { return BornEnemyBasePlans_; }
    const std::vector<UnitPlan>& BornStonePlans() const { return BornStonePlans_; }
    const std::vector<UnitPlan>& BornEvaPlusPlans() const { return BornEvaPlusPlans_; }

    void BuildStones();
    // The environment pieces on their cells, kept in the manager's registry of pieces
    // (so skills find them by cell and melted ice leaves it); a cell-effect map already
    // started gives their cells the piece's effect.
    void BuildEvaPluses();
    // Sets the record BattleEnemyHp to 0 first; every base built adds 1.
    void BuildEnemyBases();
    void BuildSelfBases();
    // [column][row] of a `columns` x `rows` grid: true where a planned unit's
    // footprint covers the cell; a plan whose footprint leaves the grid is left out.
    std::vector<std::vector<bool>> GetPreSetUnitDelayArea(std::int32_t columns, std::int32_t rows) const;

    // Builds the camps of the camps text; false (logged) for an empty text.
    bool BuildCampsFromSaveString(const std::string& text);
    // The camps text of the visible player camps on the field ("C|id>save|..."; empty
    // without bases).
    std::string CampsToSaveString() const;

private:
    void ClearPlans();

    IBattleManager& manager_;
    BornAreas& born_;
    Rules rules_;
    std::vector<SelfBasePlan> BornSelfBasePlans_;
    std::vector<UnitPlan> BornEnemyBasePlans_;
    std::vector<UnitPlan> BornStonePlans_;
    std::vector<UnitPlan> BornEvaPlusPlans_;
};

} // namespace KV
