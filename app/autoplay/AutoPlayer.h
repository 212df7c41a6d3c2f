#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "battle/manager/BattleScreens.h"

namespace KV {

class IBattleController;
class IBattleManager;
class IBattleModel;
struct Node;

// Plays one battle by itself through the game's own paths: the node map's start of
// the current node, the assign panel's go, the automatic deployment, the bench
// placement of the controller, the HUD's start, until the fight is won or lost and
// its save point is written. Then it reports one line and is done. Stepped once after
// every frame of the application loop; it only reads game time, never the wall clock.
class AutoPlayer {
public:
    using Report = std::function<void(const std::string& line)>;

    enum class Phase { WaitBattle, Deploying, Deployed, Starting, Fighting, Ended, Done };

    explicit AutoPlayer(Report report);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // One step after a frame.
    void Step();
    Phase phase() const { return phase_; }
    bool Done() const { return phase_ == Phase::Done; }
    bool Won() const { return won_; }
    // The HUD's start never reached the fight and the fight was started directly.
    bool StartForced() const { return startForced_; }
    // The loop ran out before the battle ended: reports what was reached.
    void ReportUnfinished();

    // The controller's placement for the troops left on the deploy bench: each is
    // placed at the next proposed cell of the first deploy area. Returns how many
    // troops were placed.
    static int PlaceBenchTroops(IBattleController& controller, IBattleManager& manager);
    // The call-troop popup's paid call, as a player answers the start's refusal while a
    // placement is left and the battle stars cover a call: the first offered troop whose
    // deploy resource cost is there now is paid for and placed (or benched when no
    // placement is left). Returns whether a troop was called.
    static bool CallTroop(IBattleController& controller, IBattleManager& manager);

    // How long the HUD's start is pressed again, once a second, while the fight has not
    // started, before the fight is started as the controller's play view would (game
    // seconds).
    static constexpr float StartWait = 10.f;
    static constexpr float PressInterval = 1.f;

private:
    // The run pages when they are shown: the run map's backdrop, the craftsman's
    // repair. False when no run page is there to tap.
    bool TapRunPages(IBattleModel& battle);
    void StartNode(IBattleModel& battle);
    // The bench placement, then the HUD's start button.
    void PressStart(IBattleModel& battle, IBattleManager& manager);
    void CountLosses(IBattleManager& manager);
    void Finish();
    std::string Stage() const;
    std::string SavePoint() const;

    Report report_;
    Phase phase_ = Phase::WaitBattle;
    BattleScreens::Action previousOnDeploy_;
    std::function<void(BattleScreens::Action)> previousOnWin_, previousOnFail_;
    bool deployed_ = false;
    bool ended_ = false;
    bool won_ = false;
    bool startForced_ = false;
    int nodesSkipped_ = 0;
    float phaseStart_ = 0.f;
    float lastPress_ = 0.f;
    float fightStart_ = 0.f;
    float fightEnd_ = 0.f;
    std::int32_t mapId_ = 0;
    std::int32_t gate_ = 0;
    std::int32_t nodeId_ = 0;
    // The player's units on the field at the last step, by unique id: creature or not.
    std::map<std::uint64_t, bool> playerUnits_;
    int unitsLost_ = 0;
};

} // namespace KV
