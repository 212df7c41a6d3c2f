#pragma once
#include <memory>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/autoplay/BenchDrag.h"
#include "app/autoplay/ButtonDrag.h"
#include "app/autoplay/CannonAim.h"
#include "app/autoplay/FieldMove.h"
#include "app/autoplay/PackageChoice.h"
#include "app/autoplay/PageTurn.h"
#include "app/autoplay/TerrainEdit.h"
#include "engine/scene/Ref.h"
#include "uikit/page/E_UITrigger.h"

namespace KV {

class IBattleManager;
class LobbyWalk;
class ScreenTapper;
class UIBattleSetter;
class UILobby;

// The run map: its start is a tap on the backdrop.
class RunMapHandler final : public PageHandler {
public:
    // Unscaled seconds a started node may show no page before the run counts as stuck.
    static constexpr float StuckAfter = 5.f;
    std::string_view PageName() const override { return "UINodeTreeSingleLineProceed"; }
    PageTurn Next(WQUIPage& page) override;
    std::optional<std::string> Blocked() const override { return blocked_; }

private:
    float stuckSince_ = -1.f;
    std::optional<std::string> blocked_;
};

// The battle page's panels: the assign panel's go (or back/ok of the stops that use
// it; at a terrain stop, once one of the map's pieces was moved), the win panel's
// continue, the fail panel's replay or home.
class BattlePageHandler final : public PageHandler {
public:
    // Frames a terrain stop waits for its map before its OK goes without a move.
    static constexpr int EditWaitFrames = 120;
    explicit BattlePageHandler(ScreenTapper& tapper) : tapper_(tapper) {}
    std::string_view PageName() const override { return "UIBattle"; }
    PageTurn Next(WQUIPage& page) override;
    const TerrainEdit& Terrain() const { return terrain_; }

private:
    // The terrain stop's move first; false once OK may be tapped.
    bool Editing();

    ScreenTapper& tapper_;
    TerrainEdit terrain_;
    int editWait_ = 0;
};

// The call-troop popup: the first offered troop is called once, when the battle stars
// cover a call and the field or the bench takes it; then the popup is closed.
class CallPageHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIBattleSetter_Call"; }
    PageTurn Next(WQUIPage& page) override;
    // The popup is about to open: one call may be made in it.
    void Opening() { called_ = false; }

private:
    bool called_ = false;
};

// The battle HUD: the deploy bench's troops dragged onto the field (or onto a like
// troop to merge), the hero and the buildings dragged from their unit buttons, the
// call-troop popup opened when a call would do something, one placed troop moved, the
// start button; once the fight runs the hero's skill cast whenever it is ready while
// the hero fights, the deliverers' skills dragged from their buttons and the stage
// skill taken, the cannon aimed and fired whenever it is ready, and the speed-up. A
// challenge fight the player's stamina does not pay for stops the run.
class HudHandler final : public PageHandler {
public:
    // The finger that drags the bench's and the field's troops.
    HudHandler(ScreenTapper& tapper, CallPageHandler& call) : tapper_(tapper), call_(call) {}
    std::string_view PageName() const override { return "UIBattleSetter"; }
    PageTurn Next(WQUIPage& page) override;
    std::optional<std::string> Blocked() const override { return blocked_; }
    // Over the whole run: troops dragged from the bench by a finger (merged ones among
    // them), placed troops moved by a finger, and bench troops the controller's
    // placement put on the field where no finger could.
    int Dragged() const { return bench_.dragged; }
    int Merged() const { return bench_.merged; }
    int Moved() const { return move_.moved; }
    int Placed() const { return bench_.placed; }
    // Units dragged onto the field from their HUD buttons, and hero skills cast by a tap.
    int ButtonDragged() const { return buttons_.dragged; }
    int SkillTaps() const { return skillTaps_; }
    // Aim gestures made at the cannon's targets.
    int CannonGestures() const { return cannon_.gestures; }
    // Unscaled seconds a player looks at a new deployment before the first call or start.
    static constexpr float LookTime = 1.f;

private:
    ScreenTapper& tapper_;
    CallPageHandler& call_;
    // The hero skill's tap, when a person would make it now.
    std::optional<PageTurn> HeroSkill(UIBattleSetter& hud, IBattleManager& manager);

    BenchDrag bench_;
    ButtonDrag buttons_;
    FieldMove move_;
    CannonAim cannon_;
    float deploySeen_ = -1.f;
    bool fightSeen_ = false;
    bool stageSkillTaken_ = false;
    int skillTaps_ = 0;
    std::optional<std::string> blocked_;
};


// The tutorial's overlay: its dialogue bubble is tapped on, the merge result tip is
// dismissed, a blocking layer is waited out, and the control under the pointing hand
// is tapped (but for the battle's summon guides, which the HUD follows).
class GuideHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIGuide"; }
    PageTurn Next(WQUIPage& page) override;
};

// The reward page: the first main option that can be taken without paying or an
// advertisement, and its package's first card that can be taken and confirmation.
class RewardHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIReward"; }
    PageTurn Next(WQUIPage& page) override;
    std::optional<std::string> Blocked() const override { return package_.Blocked(); }

private:
    PackageChoice package_;
};

// The run's shop: every card whose price the battle stars cover is bought once, in
// card order; then the shop is left. With `lookRound`, the line-up and the run's
// magics it offers to show are looked at first, once.
class ShopHandler final : public PageHandler {
public:
    explicit ShopHandler(bool lookRound = false) : lookRound_(lookRound) {}
    std::string_view PageName() const override { return "UIShop"; }
    PageTurn Next(WQUIPage& page) override;

private:
    bool lookRound_ = false;
    std::set<E_UITrigger> looked_;
    // The buy buttons tapped (each card's button once).
    std::vector<engine::Ref<engine::GameObject>> tried_;
};

// The craftsman: the camp's repair.
class CraftsmanHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UICraftsman"; }
    PageTurn Next(WQUIPage& page) override;
};

// The settlement page at the end of a world: its backdrop goes on. With `lookRound`,
// the line-up it offers to show is looked at first, once.
class SettlementHandler final : public PageHandler {
public:
    explicit SettlementHandler(bool lookRound = false) : lookRound_(lookRound) {}
    std::string_view PageName() const override { return "UISettlement"; }
    PageTurn Next(WQUIPage& page) override;

private:
    bool lookRound_ = false;
    bool lineUpSeen_ = false;
};

// The stage chest the settlement page offers: left through its back button, which goes
// on as the settlement page would. With `lookRound` (the page walk) it is first opened,
// once a showing, when the silver covers its price, and its cases are popped one tap on
// the chest at a time, so that the opening is seen. (The chest is drawn when it is
// opened, after the world's end is stored; a start killed in between is not offered it
// again, which a plain start's world end would then not match.) A chest paid in
// anything else is only left.
class TreasureHandler final : public PageHandler {
public:
    explicit TreasureHandler(bool lookRound = false) : lookRound_(lookRound) {}
    std::string_view PageName() const override { return "UITreasure"; }
    PageTurn Next(WQUIPage& page) override;

private:
    bool lookRound_ = false;
    // The chest of this showing has been opened.
    bool opened_ = false;
};

// The lobby. Before a new world's run (the lobby offers its start, not a run to
// continue) a player first claims the reached stage-reach rewards through the reward
// box, harvests the farm when its barn can be taken, opens the hero's panel when the
// hero can evolve or has an item to put on or raise, then spends the cards and coins
// in the unit level-up: while the level-up tab shows its red dot, every troop or
// special card whose dot shows is opened and raised through the detail panel's upgrade
// button as long as the button takes it. Then the
// world tab again and its start; once the challenge tab is open and the game can make
// a challenge battle, the challenge start instead. With the walk on, the lobby's
// pages are walked (LobbyWalk) before the start, once. A detail panel left open (the
// level-up guide ends on it) is used the same way, or closed. A start the stamina does
// not cover stops the run.
class LobbyHandler final : public PageHandler {
public:
    // With `walk`, the lobby's pages are walked once before the run starts (LobbyWalk).
    // `idleUntil` (calendar seconds) is how long the player may stay in the lobby once
    // the start's world is done; none: not at all.
    explicit LobbyHandler(bool walk = false, std::optional<std::int64_t> idleUntil = std::nullopt);
    ~LobbyHandler() override;
    std::string_view PageName() const override { return "UILobby"; }
    PageTurn Next(WQUIPage& page) override;
    std::optional<std::string> Blocked() const override { return blocked_; }
    // The start's world is done: whether the player stays in the lobby. Once the lobby
    // has settled (SettleTime) with no tutorial guide under way, it stays when the
    // farm's first hour runs out before the player would leave (idleUntil): until then,
    // then it harvests the barn through its page, as on a start (Farm). Meanwhile the
    // lobby starts no run, and a guide that begins ends the stay.
    enum class Stay { Settling, Staying, Leaving };
    Stay StayAfterWorld();

private:
    // The lobby's step while the player stays after the world; Pass once the stay is over.
    PageTurn AfterWorld(UILobby& lobby);
    // The seconds a player who stays for the farm keeps in hand before leaving.
    static constexpr std::int64_t FarmStayMargin = 60;
    // Unscaled seconds the lobby shows after the world before the player decides.
    static constexpr float SettleTime = 1.f;

    // The stamina does not cover a start of `cost`: the run stops (Blocked).
    bool ShortOfStamina(std::int32_t cost, std::string_view what);
    // The steps before a new world's run; Pass when none is left.
    PageTurn BeforeRun(UILobby& lobby);
    PageTurn LevelUpCards(UILobby& lobby);
    // The farm's button on the world tab, once a start, while its barn holds a harvest
    // that can be taken (past the first hour after the last one).
    PageTurn Farm(UILobby& lobby);
    // The hero's card in the level-up tab's hero list, once a start, while its panel has
    // something to do (FitHandler::HasWork): an evolution, an item to put on or to raise.
    PageTurn HeroPanelWork(UILobby& lobby);
    // A tap on the lobby's bottom tab `index`.
    static PageTurn Tab(UILobby& lobby, int index);

    // The run's start or continue was clicked: the lobby is leaving.
    bool starting_ = false;
    // Units whose detail panel was closed because its button took no more this start.
    std::set<std::int32_t> spent_;
    // The farm's barn and the hero's panel were opened this start.
    bool farmOpened_ = false;
    bool heroOpened_ = false;
    // Whether the game makes a challenge battle: asked once the challenge tab is open.
    std::optional<bool> challengePlayable_;
    std::optional<std::string> blocked_;
    std::unique_ptr<LobbyWalk> walk_;
    std::optional<std::int64_t> idleUntil_;
    // Staying for the farm after the world: not asked yet, staying, or over.
    enum class FarmStay { Unasked, Staying, Over };
    FarmStay farmStay_ = FarmStay::Unasked;
    float afterWorldSince_ = -1.f;
};

// The farm's barn: its harvest button while it shows (past the farm's first hour),
// else the backdrop, which closes the page.
class BarnHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIFarmingFragmentBarn"; }
    PageTurn Next(WQUIPage& page) override;
};

// The unit detail popup. On the hero's panel the hero evolves while it can (the
// evolution tab, then its evolve button), then, on the information tab, each empty
// weapon slot that the bag has an item for is opened once (the bag puts one on), and
// each worn item that can rise a level is opened once (its page raises it). Any other
// sheet, and the hero's once nothing is left to do, is left through its cancel control.
class FitHandler final : public PageHandler {
public:
    // With `lookRound`, the hero's evolution tab is looked at once a start.
    explicit FitHandler(bool lookRound = false) : lookRound_(lookRound) {}
    std::string_view PageName() const override { return "UIFit"; }
    PageTurn Next(WQUIPage& page) override;
    // The hero's panel has something to do: the hero can evolve, an empty slot has an
    // item in the bag, or a worn item can rise a level.
    static bool HasWork(std::int32_t heroId);

private:
    // The weapon slots opened while the panel shows (by equip point), and whether the
    // panel showed at the last step.
    std::set<std::int32_t> opened_;
    bool shown_ = false;
    bool lookRound_ = false;
    bool evolutionSeen_ = false;
};

// The equipment bag opened from a hero's empty slot: the first item it offers for the
// slot is put on. Opened to browse, its compose and decompose views are looked at
// (each shows what it can do, or a tip that there is nothing), then it is left
// through its backdrop, which steps back through the views.
class EquipBagHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIEquipDoom"; }
    PageTurn Next(WQUIPage& page) override;

private:
    // This opening's item, compose and decompose views were looked at.
    bool itemSeen_ = false;
    bool composeSeen_ = false;
    bool decomposeSeen_ = false;
};

// An item's page: its level-up button while the item can rise (fragments and coins
// on hand, below the caps), then its backdrop.
class EquipInfoHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIEquipInfo"; }
    PageTurn Next(WQUIPage& page) override;
};

// The stage-reach reward page the reward box opens: the shown reward claimed while it
// is reached, then the backdrop that closes the page.
class WorldRewardHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIWorldReward"; }
    PageTurn Next(WQUIPage& page) override;
};

// A page a person reads and leaves through its way out at `way` (a backdrop, tapped
// beside its panel, or the button that closes it): the language list, a world's
// details, the gifts received.
class LeaveHandler final : public PageHandler {
public:
    LeaveHandler(std::string page, std::string way) : page_(std::move(page)), way_(std::move(way)) {}
    std::string_view PageName() const override { return page_; }
    PageTurn Next(WQUIPage& page) override;

private:
    std::string page_;
    std::string way_;
};

// The tips panel of the shared popup (the challenge tab's tips): its backdrop closes it.
// The popup's other parts (floating tips, bubbles) go by themselves.
class ContextTipsHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIPopUp"; }
    PageTurn Next(WQUIPage& page) override;
};

// The daily gifts: each gift that can be taken today is taken once, then the page is
// left through its backdrop.
class DailyGiftHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIDailyGift"; }
    PageTurn Next(WQUIPage& page) override;

private:
    // The take buttons tapped while the page shows.
    std::vector<engine::Ref<engine::GameObject>> taken_;
};

// The hero choice before a run: go.
class DeployHandler final : public PageHandler {
public:
    std::string_view PageName() const override { return "UIDeploy"; }
    PageTurn Next(WQUIPage& page) override;
};

// Every page handler, in the order in which they take charge of a frame: popups
// over panels over the HUD over the run map and the lobby. `tapper` is the finger of
// the handlers that make their own gestures; with `walkPages` the lobby's pages are
// walked once before the run (LobbyWalk) and the reward page's views looked at once.
std::vector<std::unique_ptr<PageHandler>> MakePageHandlers(ScreenTapper& tapper, bool walkPages = false,
                                                           std::optional<std::int64_t> idleUntil = std::nullopt);

} // namespace KV
