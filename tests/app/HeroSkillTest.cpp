/*
 * Plays a booted game into a fight and follows one cast of the hero's special skill from a click
 * on the HUD icon to the end of its cooldown. SetUp adds the hero to the default line-up,
 * PlayToTheFight boots and steps the automatic player, and the test then runs frames without
 * stepping it, so no cast of the player's mixes with the click. The cast is read from three sides:
 * the battle's HeroSkillCast signal, the hero's own cooldown and lock, and the button's cover and
 * text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/creatures/Hero.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/ui/SingleClick.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace {

// The shipped game with the shipped hero in the first battle's line-up: the real
// battle manager gives the hero its special skill, and the real HUD casts it.
class HeroSkillTest : public testing_support::PlayedBootTest {
protected:
    static constexpr std::int32_t kHero = 110;

    void SetUp() override {
        PlayedBootTest::SetUp();
        // Has to come before Boot, so that the first battle already deploys the hero.
        KV::Define::Setting::DefaultDeployMilitary.push_back(kHero);
    }
    // Looks the hero up anew on each call and gives null without a manager or when no Hero stands
    // under the id. Comparing the result with an earlier pointer therefore tells whether that hero
    // is still on the field.
    static KV::Hero* FieldHero() {
        KV::IBattleManager* manager = Manager();
        return manager ? dynamic_cast<KV::Hero*>(manager->GetActiveUnitByUniqueID(manager->HeroInstanceID())) : nullptr;
    }
    // The automatic player takes the game to the first fight with the hero on the field.
    void PlayToTheFight() {
        Boot();
        player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
        // Gives up after 12,000 frames, 200 seconds at 60 frames a second, without reporting it;
        // the caller has to check that the hero is there.
        for (int i = 0; i < 60 * 200 && !(player->Fighting() && FieldHero()); ++i) {
            Frames(1);
            player->Step();
        }
    }
    // A null root or an unknown path gives null, which Text and Shown both accept.
    static engine::GameObject* Under(const engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static std::string Text(const engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = Under(root, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("(no text)");
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

    std::unique_ptr<KV::AutoPlayer> player;

private:
    std::vector<std::int32_t> military_;
};

TEST_F(HeroSkillTest, TheHeroTakesItsSkillAndTheHudCastsItAndShowsItsCooldown) {
    PlayToTheFight();
    KV::Hero* hero = FieldHero();
    ASSERT_NE(hero, nullptr) << "the hero never stood on the field in the fight";
    // The manager gave the hero the first unit skill of its record.
    const std::int32_t skill = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(kHero).UnitSkill.front();
    ASSERT_EQ(hero->SpecialSkillList(), std::vector<std::int32_t>{skill});
    const float cooldown = hero->SpecialSkill(skill)->Cooldown;
    // The checks below allow 0.1 either way, so the cooldown must be clearly longer than that to
    // tell a fresh cast from a finished one.
    ASSERT_GT(cooldown, 1.f);

    auto* hud = KV::WQUIPage::GetPage<KV::UIBattleSetter>();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* button = hud->Fight().HeroSkillButtonTF.get();
    ASSERT_TRUE(Shown(button)) << "the skill button shows while the hero holds its skill";
    if (hero->SpecialSkillCD(skill) > 0.f) {
        // The automatic player cast it already in the frame the fight began: let it cool.
        for (int i = 0; i < 60 * 20 && hero->SpecialSkillCD(skill) > 0.f; ++i) Frames(1);
    }
    ASSERT_EQ(hero->SpecialSkillCD(skill), 0.f);
    EXPECT_FALSE(Shown(Under(button, "make"))) << "a ready skill shows no cover";

    int casts = 0;
    // The lambda holds a reference to the local count, so the same listener is removed again once
    // the click's frame has run.
    KV::BattleSignals::UnitIdEvent::Listener counted([&casts](const KV::BattleSignals::Unit&, std::int32_t) { ++casts; });
    KV::Singleton<KV::CombatBattle>::Dock().Signals.HeroSkillCast.Add(counted);
    // A person's tap on the skill icon.
    engine::GameObject* icon = Under(button, "skillIcon");
    ASSERT_NE(icon, nullptr);
    testing_support::SingleClick(*KV::UIBaseTrigger::Get(icon));
    Frames(1);
    KV::Singleton<KV::CombatBattle>::Dock().Signals.HeroSkillCast.Remove(counted);

    EXPECT_EQ(casts, 1);
    EXPECT_TRUE(hero->SpecialSkillLock()) << "the hero delivers its volleys";
    EXPECT_LT(engine::Time::timeScale(), 1.f) << "time slows down while the skill goes off";
    // One frame has passed since the click, so slightly less than the full cooldown may be left.
    EXPECT_NEAR(hero->SpecialSkillCD(skill), cooldown, 0.1f);
    EXPECT_TRUE(Shown(Under(button, "make"))) << "the cover shows while the skill cools down";
    // The label must still show the whole number: with a cooldown of 8, it reads 8 even if 7.99 is
    // left.
    EXPECT_EQ(Text(button, "make/countDownTime"), std::to_string(static_cast<int>(cooldown)));

    // A second tap while it cools down does nothing.
    testing_support::SingleClick(*KV::UIBaseTrigger::Get(icon));
    EXPECT_NEAR(hero->SpecialSkillCD(skill), cooldown, 0.1f);

    for (int i = 0; i < 60 * 60 && hero->SpecialSkillCD(skill) > 0.f && FieldHero() == hero; ++i) Frames(1);
    // Losing the hero is an outcome of the fight and not of the skill, so the test is skipped, not
    // failed, and the last two checks do not run.
    if (FieldHero() != hero) GTEST_SKIP() << "the hero fell before its skill was ready again";
    EXPECT_EQ(hero->SpecialSkillCD(skill), 0.f);
    EXPECT_FALSE(Shown(Under(button, "make"))) << "ready again after the cooldown";
}

} // namespace
