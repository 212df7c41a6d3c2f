#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/challenge/ChallengeBattle.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace KV {
namespace {

// The HUD's call button opens the call-troop popup when a call would do something: the
// battle stars cover it and the field or the bench takes the troop, and either a
// placement is left (the start refuses then) or the tutorial keeps the start hidden
// until a called troop is merged.
bool WantsCall(UIBattleSetter& hud, IBattleController& controller, IBattleManager& manager) {
    // The tutorial's finger points at the call button: a player follows it.
    if (GuideSystem::Running() == GuideCode::SummonBeginGuide && PageControls::Shown(hud.Deploy().CallTroopGO.get()))
        return true;
    // A person calls only through a call button the HUD shows (a challenge's HUD hides it).
    if (!PageControls::Shown(hud.Deploy().CallTroopGO.get())) return false;
    if (!controller.InFinishTempBattleStar(Define::Setting::DefaultCallTroopCost)) return false;
    const bool placement = manager.RequestUnitSetPermission(0);
    if (!placement && !controller.RequestUnitCachePermission()) return false;
    return placement || !PageControls::Shown(hud.Deploy().FightButton.get());
}

} // namespace

std::optional<PageTurn> HudHandler::HeroSkill(UIBattleSetter& hud, IBattleManager& manager) {
    // The skill button shows its cover while the skill cools down; a person casts it
    // once the cover is gone and the hero is at grips with an enemy.
    engine::GameObject* button = hud.Fight().HeroSkillButtonTF.get();
    engine::GameObject* icon = ScreenTapper::Find(hud, "bottom/Skills/HeroSkill/skillIcon");
    if (!PageControls::Shown(button) || PageControls::Shown(ScreenTapper::Find(hud, "bottom/Skills/HeroSkill/make")))
        return std::nullopt;
    const auto* hero = dynamic_cast<const AUnit*>(manager.GetActiveUnitByUniqueID(manager.HeroInstanceID()));
    if (!hero || hero->State() != UnitState::Attack || !ScreenTapper::Reachable(icon)) return std::nullopt;
    PageTurn turn = PageControls::TapClick(hud, icon, "HeroSkill");
    turn.before = [this] { ++skillTaps_; };
    return turn;
}

PageTurn HudHandler::Next(WQUIPage& page) {
    auto& hud = static_cast<UIBattleSetter&>(page);
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    if (!manager) return PageTurn::Pass();
    using PageControls::Shown;
    if (manager->IsStartFight()) {
        bench_.Reset();
        move_.Reset();
        deploySeen_ = -1.f;
        if (!fightSeen_) {
            fightSeen_ = true;
            stageSkillTaken_ = false;
            buttons_.Reset();
        }
        if (std::optional<PageTurn> cast = HeroSkill(hud, *manager)) return std::move(*cast);
        // The stage skill, once a fight, when its button offers it.
        engine::GameObject* stageSkill = ScreenTapper::Find(page, "bottom/Skills/StageSkill/skillIcon");
        if (!stageSkillTaken_ && Shown(hud.Fight().StageSkillButtonTF.get()) && ScreenTapper::Reachable(stageSkill)) {
            PageTurn turn = PageControls::TapClick(page, stageSkill, "StageSkill");
            turn.before = [this] { stageSkillTaken_ = true; };
            return turn;
        }
        if (buttons_.Step(hud, *manager, tapper_, true)) return PageTurn::Wait();
        if (cannon_.Step(*manager, tapper_)) return PageTurn::Wait();
        // The fight runs: a player speeds it up once the button shows.
        if (Shown(hud.Fight().AccelerateButton.get())) return PageControls::TapClick(page, hud.Fight().AccelerateButton.get(), "AccelerateGame");
        return PageTurn::Wait();
    }
    if (fightSeen_) {
        fightSeen_ = false;
        buttons_.Reset();
    }
    IBattleController* controller = battle->Controller();
    if (controller && controller->GetControllerMode() == ControllerMode::Playing) return PageTurn::Wait();
    // Deployment: the bench's troops are dragged onto the field one by one first, so
    // that the army takes the placements it can; the hero and the buildings then go from
    // their unit buttons onto proposed cells with the placements left (no creature is
    // taken off the field to make room for them, like troops merge instead). Then a call is made once a second
    // until the start is taken (the first battle's guide keeps the start hidden until then).
    if (controller && bench_.Step(*controller, *manager, tapper_)) return PageTurn::Wait();
    // A player looks at a new deployment (and the tutorial's hints on it) before acting.
    const float now = engine::Time::unscaledTime();
    if (deploySeen_ < 0.f) deploySeen_ = now;
    if (now - deploySeen_ < LookTime) return PageTurn::Wait();
    // With every placement taken and a hero or building waiting, two like troops on the
    // field are merged into one: the army keeps its strength and a placement comes free.
    // (Not under a tutorial's guidance: its steps wait for the merges it asks for.)
    if (controller &&
        (move_.Merging() || (GuideSystem::Running() == GuideCode::None && buttons_.WantsPlacement(hud, *manager))) &&
        move_.MergeStep(*controller, *manager, tapper_))
        return PageTurn::Wait();
    if (buttons_.Step(hud, *manager, tapper_, false)) return PageTurn::Wait();
    if (controller && WantsCall(hud, *controller, *manager)) {
        PageTurn turn = PageControls::TapClick(page, hud.Deploy().CallTroopGO.get(), "CallOrSellTroop");
        turn.before = [this] { call_.Opening(); };
        return turn;
    }
    // Once a deployment, a placed troop is picked up and dropped on another free cell.
    if (controller && move_.Step(*controller, *manager, tapper_)) return PageTurn::Wait();
    // A challenge fight pays its stamina at the start (once: a fight resumed after
    // leaving it is paid): without it the start button only offers the stamina shop,
    // and a player who does not buy stops here.
    if (battle->BattleType() == BattleType::ChallengeBattle) {
        if (auto why = PageControls::ShortOfStamina(ChallengeBattle::StaminaDue(), "the challenge fight")) {
            blocked_ = std::move(why);
            return PageTurn::Wait();
        }
    }
    PageTurn turn = PageTurn::Tap(hud.Deploy().FightButton.get(), "UIBattleSetter/StartFight", [battle, manager] {
        // As the start button and, when that does not reach the fight, the controller's
        // play view start it.
        if (IBattleController* c = battle->Controller(); c && c->GetControllerMode() != ControllerMode::Playing)
            battle->Start();
        else
            manager->StartFight();
    });
    return turn;
}

} // namespace KV
