#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/battle/hud/DeployControls.h"
#include "ui/battle/hud/FightControls.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace KV {

// The head-up page of a battle. It stays open through both phases of a battle and
// holds the controls of each: the deploy controls (unit buttons to drag onto the field,
// the Qi bar, the placement count, the call/sell troop button and the fight button) and
// the fight controls (the clock, the pause and speed buttons, the hero and stage
// skills, the chest-loot tally). The page keeps what both share: the title, the bottom
// panel's slide-in, the tutorial hooks that run when it is in, and the phases, which it
// hands to both. The battle manager and the input controller drive it through the
// battle's screen links.
class UIBattleSetter : public TWQUIPage<UIBattleSetter> {
public:
    using TroopButtonState = DeployControls::TroopButtonState;

    static constexpr float SlideInTime = 0.4f;
    static constexpr float SlideInDepth = 400.f;
    // Names of the pages this one opens or closes.
    static constexpr const char* CallPage = "UIBattleSetter_Call";
    static constexpr const char* PausePage = "UIPause";
    static constexpr const char* MagicPage = "UIMagic";
    static constexpr const char* UnitSheetPage = "UIFit";

    UIBattleSetter();
    ~UIBattleSetter() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // ---- Phases ----
    void OnDeploy();
    void EnableCallTroopFunc();
    void OnStartFight();
    void DisableTroopFunc();

    DeployControls& Deploy() { return deploy_; }
    const DeployControls& Deploy() const { return deploy_; }
    FightControls& Fight() { return fight_; }
    const FightControls& Fight() const { return fight_; }

    // A child of the page's root by path; none (and a log line) when the template
    // lacks it.
    engine::GameObject* Child(const std::string& path) const;
    // Whether a page is built into this game; one that is not is said once per call.
    static bool HasPage(const std::string& name);
    // The battle type as the tag of the battle's records; a normal battle's when no
    // battle runs.
    static std::int32_t BattleTypeTag();

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::RectTransform> BottomRect;
    engine::Vector2 bottomTo{0.f};

private:
    void ShowTitle();
    // The tutorial hooks run when the slide-in of Active completes.
    void RunShellGuides();

    DeployControls deploy_;
    FightControls fight_;
    engine::TweenPtr slideIn_;
};

} // namespace KV
