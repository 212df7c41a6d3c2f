/*
 * Shows and raises the one level all heroes share. CurrentCost reads the level and its step
 * through a default hero, and both the refresh and the level-up work from that, so the amounts
 * shown are the amounts paid. A level-up checks the limits, takes fragments and then coin, raises
 * the level, saves, redraws the panel and floats the new gains over the hero cards. The level has
 * to be raised before the redraw and the gains, because both read it back from the level system.
 */
#include <cstddef>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "battle/units/base/ComponentEffectiveType.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/LevelSystem.h"
#include "uikit/hud/HUD.h"
#include "uikit/hud/UIHud.h"
#include "uikit/root/WQUIRoot.h"
#include "ui/lobby/levelup/LevelUpRules.h"
#include "ui/lobby/levelup/LevelUpWidgets.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/shell/UILobby.h"

// The hero level panel: the level every hero shares, its cost and its level-up button.

namespace KV {
namespace {

using W = LevelUpWidgets;

constexpr float GainLife = 2.f;

// The shared level, the table step that holds its cost, and the highest level of the group. `step`
// points at a record outside this struct, so it stays usable after the struct is gone.
struct HeroLevelCost {
    std::int32_t level = 0;
    const LevelVO* step = nullptr;
    std::int32_t top = 0;
};

HeroLevelCost CurrentCost() {
    // One hero stands in for all of them: its own level and level group give the cost of the
    // shared level.
    const UnitVO hero = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(Define::Setting::DefaultLevelUpHero);
    HeroLevelCost cost;
    cost.level = Singleton<LevelSystem>::Dock().GetLevel(hero.ID, LevelStruct::UnitLevel);
    const LevelVODictionary& steps = Singleton<LevelVODictionary>::Dock();
    cost.step = &steps.GetLevelVOByGroupIdAndLevel(hero.LevelGroup, cost.level);
    const LevelVO* top = steps.GetMaxLevel(hero.LevelGroup);
    // Without a top step the top is 0, so no level counts as below it and the button ends up
    // hidden.
    cost.top = top ? top->Level : 0;
    return cost;
}

// The cooldown attributes, whose gains shorten them.
bool IsCooldown(std::int32_t type) {
    const auto t = static_cast<ComponentEffectiveType>(type);
    return t == ComponentEffectiveType::AtkBaseCD || t == ComponentEffectiveType::BaseAtkBaseCD ||
           t == ComponentEffectiveType::BaseAtkBaseCDP;
}

// The attribute's name as the floating gains show it ("Atk" in "Atk+5").
std::string EffectiveTypeName(std::int32_t type) {
    static const char* const names[] = {
        "CurHP",          "HP",            "MoveSpeed",     "Atk",           "RangeMin",     "RangeMax",
        "AtkBaseCD",      "AtkCount",      "AtkSpeed",      "",              "CurHPP",       "HPP",
        "MoveSpeedP",     "AtkP",          "RangeMinP",     "RangeMaxP",     "DamageCorrect", "StatusSustain",
        "DetectedRange",  "RangeValue",    "DamageCorrect2", "AttackCorrect", "AttackCorrect2", "ChangeType",
        "ChangeCamp",     "SkillCount",    "BaseHP",        "BaseHPP",       "BaseAttack",   "BaseAttackP",
        "BaseSkillAtkP",  "BaseAtkBaseCD", "BaseAtkBaseCDP"};
    // A number outside the table, or one whose name is empty, is shown as the number itself: 3
    // gives "Atk", 9 gives "9". The range check must come first, since the last test reads the
    // table.
    if (type < 0 || static_cast<std::size_t>(type) >= std::size(names) || !*names[type]) return std::to_string(type);
    return names[type];
}

} // namespace

// Redraws the panel from the current level and the records. It does nothing until the lists'
// widgets are bound and the panel exists.
void LobbyLevelUp::RefreshHeroLevelView() {
    engine::Transform* panel = heroLevelT.get();
    if (!Ready() || !panel) return;
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    const HeroLevelCost cost = CurrentCost();
    const LevelVO& step = *cost.step;
    engine::GameObject* button = W::Part(panel, "up/up");
    const bool below = levels.GetCurHeroLevel() < levels.GetMaxHeroLevel();
    W::Show(fullLevelTF.get(), !below);
    W::Show(button, below);
    W::SetText(panel, "level", fmt::format("Lv: {}", cost.level));
    const std::int32_t frags = RecordCentre::CheckRecord(RecordType::HeroFrag, 0);
    // A shortfall colours only the held amount: 3 fragments against a cost of 5 show a red 3
    // followed by "/5".
    W::SetText(panel, "Card/Num/Text",
               frags < step.Card ? fmt::format("<color=red>{}</color>/{}", frags, step.Card)
                                 : fmt::format("{}/{}", frags, step.Card));
    W::SetText(panel, "up/up/Icon/Text", fmt::format("{}", step.Coin));
    W::SetFill(W::ImageAt(panel, "Card/Num/Image"), LevelUpRules::Fill(frags, step.Card));
    // Fragments, coin and a level below the group's top are all required; this one flag drives the
    // grey look, the taps and the dot.
    const bool affordable = RecordCentre::IsOverOrEqualValue(RecordType::HeroFrag, step.Card, 0) &&
                            RecordCentre::IsOverOrEqualValue(RecordType::Coin, step.Coin, 0) && cost.level < cost.top;
    if (engine::Image* image = W::ImageAt(panel, "up/up")) {
        W::SetGrey(image, !affordable);
        // An unaffordable button lets taps through.
        image->SetRaycastTarget(affordable);
    }
    W::Show(panel, "up/Dot", affordable);
    // Called only when affordable, so this refresh can switch the menu dot on but does not clear
    // one raised for another reason.
    if (affordable) SetMenuDot(true, true);
    // These two calls come last, so the group's top level decides whether the button or the
    // full-level sign is finally visible.
    W::Show(fullLevelTF.get(), cost.level >= cost.top);
    W::Show(button, cost.level < cost.top);
}

// Checks, pays, raises and redraws, in that order. Every early return before the raise leaves the
// level as it was.
void LobbyLevelUp::UpLevelHeroLevel() {
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    if (levels.GetCurHeroLevel() >= levels.GetMaxHeroLevel()) {
        engine::log::Debug("Hero level: cannot level up");
        return;
    }
    // The reference is to the table record, not to the temporary cost struct, so it remains valid
    // after this statement.
    const LevelVO& step = *CurrentCost().step;
    const std::int32_t frags = step.Card;
    const std::int32_t coin = step.Coin;
    // Both amounts are tested before either is taken, so an ordinary shortfall ends here without
    // touching a record.
    if (!RecordCentre::IsOverOrEqualValue(RecordType::HeroFrag, frags, 0) ||
        !RecordCentre::IsOverOrEqualValue(RecordType::Coin, coin, 0)) {
        engine::log::Debug("Hero level: the conditions are not met, no level-up");
        return;
    }
    // Pay first: the level rises only once both amounts are paid. The payment and the
    // level are written together.
    DataBase::SavePoint point("hero level-up");
    if (!RecordCentre::ConsumeRecord(RecordType::HeroFrag, frags, 0, 0.5f)) {
        engine::log::Warning("[UI] UILobby: the hero level-up's {} fragments were refused; nothing changed.", frags);
        return;
    }
    // The fragments are already gone at this point, so a refusal of the coin has to hand them back
    // before returning.
    if (!RecordCentre::ConsumeRecord(RecordType::Coin, coin, 0, 0.5f)) {
        RecordCentre::GetRecord(RecordType::HeroFrag, frags, 0, 0.5f);
        engine::log::Warning("[UI] UILobby: the hero level-up's {} coin were refused; the fragments went back.", coin);
        return;
    }
    // Raises every hero's level and saves the level system.
    levels.UpLevelHeroLevel(1);
    RecordCentre::Save();
    // Runs after the raise, so the panel shows the next step's cost and the gains below belong to
    // the level just reached.
    RefreshHeroLevelView();
    ShowHeroLevelUpdateText();
}

// Floats one text per attribute of the new level's step over each hero card that still exists.
// Without a camera or a canvas it shows nothing.
void LobbyLevelUp::ShowHeroLevelUpdateText() {
    engine::Camera* camera = Model::MainCamera();
    WQUIRoot* root = WQUIRoot::HasInstance() ? WQUIRoot::Instance() : nullptr;
    engine::Canvas* canvas = root ? root->MainCanvas.get() : nullptr;
    if (!camera || !canvas) return;
    const std::int32_t level = Singleton<LevelSystem>::Dock().GetCurHeroLevel();
    const LevelVODictionary& steps = Singleton<LevelVODictionary>::Dock();
    for (auto& [unitId, ref] : page_.levelUpUnitGoes) {
        engine::GameObject* card = ref.get();
        if (!card) continue;
        const UnitVO unit = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
        if (!unit.isHeroCreatureUnitVO()) continue;
        // The card lies on the canvas while the text is placed in the camera's world, so the
        // position goes through screen coordinates.
        const engine::Vector2 screen = canvas->WorldToScreen(card->transform().position());
        const engine::Vector3 at = camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.f));
        const LevelVO& step = steps.GetLevelVOByGroupIdAndLevel(unit.LevelGroup, level);
        // Attributes and values are parallel lists; stopping at the shorter one keeps both indexes
        // in range.
        for (std::size_t k = 0; k < step.AttributeID.size() && k < step.Value.size(); ++k) {
            const std::int32_t type = step.AttributeID[k];
            const std::string text = fmt::format("{}{}{}", EffectiveTypeName(type),
                                                 IsCooldown(type) ? "-" : "+", step.Value[k]);
            // `k` lifts each further line by one unit, so the first gain sits at the card and the
            // third two units above it, without overlap.
            HUD::ShowPublicHud3D<engine::Text>(
                text, at + engine::Vector3(0.f, static_cast<float>(k), 0.f), engine::Vector3(0.f, 1.f, 0.f),
                engine::Ease::InBack, engine::Vector3(Define::Setting::DamageHUDFlxStart),
                engine::Vector3(Define::Setting::DamageHuDFlxEnd), engine::Ease::OutElastic, GainLife, UIHud::Self,
                "HeroLevelUpSign");
        }
    }
}

} // namespace KV
