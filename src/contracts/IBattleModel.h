#pragma once
#include <cstdint>
#include <string>

#include "contracts/BattleType.h"

namespace KV {

class IBattleController;
class IBattleManager;
class MagicObject;
class NodeTree;
struct WorldVO;

// The battle model of one battle type, as the player model and the flows use it:
// the player model holds one for normal runs and one for challenge runs. The battle
// library implements it.
class IBattleModel {
public:
    virtual ~IBattleModel() = default;

    virtual KV::BattleType BattleType() const = 0;
    // The terrain theme of the battlefield; -1 while no battle runs (the start value).
    virtual std::int32_t MassifType() const = 0;
    // The battle music clip; empty when none.
    virtual const std::string& BattleMusic() const = 0;
    // None until the battle flow makes them.
    virtual IBattleManager* Manager() const = 0;
    virtual IBattleController* Controller() const = 0;
    // The world record of the save's current world; none outside the battle flow.
    virtual const KV::WorldVO* WorldVO() const = 0;
    // The run's magics; none outside the battle flow.
    virtual MagicObject* MagicObj() const = 0;
    // The run's stage node tree; none before the battle set-up.
    virtual NodeTree* Tree() const = 0;

    // Stores the massif type (a negative value as 0) and makes it the map theme.
    virtual void SetMassifType(std::int32_t type) = 0;
    virtual void SetMusic(const std::string& clipName) = 0;
    // Parses the current save's preset line-up into the default deploy lists.
    virtual void AnalysePreDeployTroop() = 0;
    // Moves a save whose world is over to its next world and saves it.
    virtual void RefreshMapState() = 0;
    // Starts the battle of the battle flow (manager, controller, magic object, run bag).
    virtual void Init() = 0;
    // Ends it; the last step leaves the battle world.
    virtual void End() = 0;
    // Starts the fight phase (a unit hit during deployment asks for it). A model
    // without a fight phase does nothing.
    virtual void Start() {}

    // The run's numbers the screens show: gates of the world finished, the gate being
    // played, and the time limit of the current fight in seconds.
    virtual std::int32_t FinishGate() const { return 0; }
    virtual std::int32_t ToPlayGate() const { return FinishGate() + 1; }
    virtual std::int32_t GameTime() const { return 0; }
    // Stores the time limit; 0 stands for the default limit.
    virtual void SetGameTime(std::int32_t /*time*/) {}
    // The map texts the map service writes when it links the battle's map: camps
    // ("T"), preset units ("U") and player deploy areas ("BA").
    virtual const std::string& TileList() const { return Empty(); }
    virtual const std::string& MapPreUnits() const { return Empty(); }
    virtual const std::string& PlayerDeployArea() const { return Empty(); }
    virtual void SetTileList(const std::string& /*text*/) {}
    virtual void SetMapPreUnits(const std::string& /*text*/) {}
    virtual void SetPlayerDeployArea(const std::string& /*text*/) {}

    // The node map, the assign panel and the result screens drive the battle through
    // these: back to the node map, placement on and off, deployment, and the current
    // node done.
    virtual void StandBy() {}
    virtual void Set() {}
    virtual void UnSet() {}
    virtual void Deploy() {}
    virtual void SetCurNodeComplete() {}
    // Records why the current node's fight is lost (the node's end reason); nothing
    // without a current node.
    virtual void SetCurNodeFinish(std::int32_t /*cause*/) {}

    // The run's seed (the command line's `--seed`, or the one the start picked): each
    // fight's random stream is derived from it, the world and the node.
    virtual std::uint64_t RunSeed() const { return 0; }
    virtual void SetRunSeed(std::uint64_t /*seed*/) {}

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
};

} // namespace KV
