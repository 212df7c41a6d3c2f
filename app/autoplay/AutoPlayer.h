#pragma once
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/BattleWatch.h"
#include "app/autoplay/EffectTally.h"
#include "app/autoplay/KindTally.h"
#include "app/autoplay/PageTurn.h"
#include "app/autoplay/ScreenTapper.h"
#include "app/autoplay/SpendTally.h"
#include "app/checks/PageViews.h"

namespace KV {

class HudHandler;
class LobbyHandler;

// Plays the current world stage by stage as a person does: on each step it finds the
// page in charge of the screen and taps its control through the input service (the
// run map, the assign panel, the HUD's start and speed-up, the win panel, the reward
// page, the shop, the craftsman, the settlement page and the lobby). A control that
// stays out of a finger's reach for FallbackAfter seconds is worked by the game's own
// call instead, counted and logged. One line per battle; the run ends with a line for
// the world when the world is completed (once the lobby shows after the settlement
// page, or a challenge world's last reward page and settlement have been left), when a battle is lost, or (ReportUnfinished) when the loop runs out; after
// the player's own figures it gives what the player spent the lobby's and the run's
// offers on (SpendTally), what the world's attacks did (EffectTally) and what the world
// reached by kind (KindTally).
// Stepped once after every frame; it reads game time only.
class AutoPlayer {
public:
    using Report = std::function<void(const std::string& line)>;

    // Unscaled seconds before the same control is tapped again, and before a control
    // that keeps failing is worked by the game's call.
    static constexpr float RepeatGap = 1.f;
    static constexpr float FallbackAfter = 10.f;
    // Taps of one reachable control in a row before the game's call does it.
    static constexpr int RepeatLimit = 20;

    // Unscaled seconds a reading player looks at a page, or a view a page turns to,
    // before the next gesture.
    static constexpr float ReadTime = 1.5f;

    // With `readPages` the player reads every page and view that opens (ReadTime)
    // and walks the lobby's pages once before the run (LobbyWalk): what the live page
    // check needs to see each page a person sees.
    // `idleUntil` (calendar seconds): how long the player may stay in the lobby once the
    // world is done, for a harvest the farm holds back until then; none: not at all.
    explicit AutoPlayer(Report report, bool readPages = false, std::optional<std::int64_t> idleUntil = std::nullopt);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    void Step();
    bool Done() const { return done_; }
    // The battle it follows has begun its fight and not yet ended.
    bool Fighting() const { return watch_.Fighting(); }
    // The last battle was won (also the world's last one).
    bool Won() const { return lastWon_; }
    bool WorldCompleted() const { return worldCompleted_; }
    int StagesWon() const { return stagesWon_; }
    // The gestures made ("Page/Control") and the controls worked by the game's call.
    const std::vector<std::string>& Taps() const { return tapper_.Record(); }
    const std::vector<std::string>& Fallbacks() const { return fallbacks_; }
    // The loop ran out: the battle under way, then the world's line.
    void ReportUnfinished();
    // What the world reached so far, by kind.
    const KindTally& Kinds() const { return kinds_; }
    // What the world's attacks did, by kind.
    const EffectTally& Effects() const { return effects_; }
    // What the player spent the lobby's and the run's offers on so far.
    const SpendTally& Spent() const { return spend_; }

private:
    void Act(PageTurn turn);
    void Close(WQUIPage& page);
    // Closes the tutorial's overlay when it is what covers the control.
    bool CloseCoveringGuide(const engine::GameObject* target);
    bool StepPopups();
    // A debug line when the set of shown pages changes.
    void LogShownPages();
    // A page or view opened less than ReadTime ago (with readPages_).
    bool Reading();
    // The lobby flow runs with its main page shown.
    static bool InLobby();
    // The challenge world's last node was won and its reward page, settlement and
    // chest have been left.
    bool LeftChallengeWorld();
    void EndRun(const std::string& how);
    std::string Tally() const;

    Report report_;
    ScreenTapper tapper_;
    BattleWatch watch_;
    KindTally kinds_;
    EffectTally effects_;
    SpendTally spend_;
    std::vector<std::unique_ptr<PageHandler>> handlers_;
    HudHandler* hud_ = nullptr;
    LobbyHandler* lobby_ = nullptr;
    std::vector<std::string> fallbacks_;
    std::vector<std::string> closedPopups_;
    std::vector<std::string> shownPages_;
    bool readPages_ = false;
    app::PageViews views_;
    // Each shown page's view and when it began to show (unscaled seconds).
    std::map<std::string, std::pair<std::string, float>> reading_;
    std::string streakLabel_;
    float streakStart_ = 0.f;
    float lastTry_ = -1e9f;
    int streakTaps_ = 0;
    int guidesClosed_ = 0;
    std::int32_t world_ = 0;
    int stagesWon_ = 0;
    bool lastWon_ = false;
    // The watched battle was fighting at the last step.
    bool fightSeen_ = false;
    bool worldCompleted_ = false;
    bool runMapSeen_ = false;  // the run's map was shown to this player
    bool challengeWorldWon_ = false;
    bool lastRewardSeen_ = false;
    bool done_ = false;
};

} // namespace KV
