#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "contracts/Services.h"
#include "support/NullServices.h"
#include "ui/battle/deploy/DeployPageTest.h"
#include "ui/widgets/UnitPortrait.h"
#include "ui/units/hero/DeployHeroSheet.h"

using namespace KV;
using namespace testing_support::probe;

namespace {

// The deploy page with the unit screens' hero sheet installed.
class DeployHeroSheetTest : public deploy_page_test::DeployPageTest {
protected:
    void SetUp() override {
        DeployPageTest::SetUp();
        Singleton<HeroSkillVODictionary>::Dock();
        Singleton<ComponentVODictionary>::Dock();
        Singleton<LevelVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Singleton<EquipSystem>::Dock();
        Frames(2);
        // Installed last, when the base set-up is done and the tables the sheet reads have been
        // docked.
        Services::Install<IDeployHeroSheet>(std::make_unique<DeployHeroSheet>());
    }
    // The heroes whose panel the sheet asked the unit popup for.
    static std::vector<std::int32_t> Opened() {
        // Ids come back in call order and repeats are kept, so the list shows how many taps got
        // through as well as for whom.
        std::vector<std::int32_t> ids;
        for (const auto& call : testing_support::InstalledNullUnitSheets()->calls)
            if (call.name == "SetShowHeroFit") ids.push_back(call.unitId);
        return ids;
    }
    engine::GameObject* Sheet(const std::string& path) const { return At(page->gameObject(), "HeroEquipment/" + path); }
    static void Tap(engine::GameObject* go) {
        // A fatal failure in a helper ends only the helper. The test itself goes on after a
        // missing object, but is still marked as failed.
        ASSERT_NE(go, nullptr);
        testing_support::SingleClick(*UIBaseTrigger::Get(go));
    }

};

TEST_F(DeployHeroSheetTest, TheChosenHerosHeadWeaponsAndSkillsFillTheSheet) {
    UnlockHeroes();
    // The evolution level is set before the page opens, as the sheet is filled on opening; level 2
    // then shows as "+2".
    Singleton<LevelSystem>::Dock().GetLevelUpByID(110, LevelStruct::EvolutionLevel)->Level = 2;
    UIDeploy& deploy = Open();
    const std::string name = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(
        Singleton<UnitVODictionary>::Dock().GetUnitVOByID(110).Name);
    EXPECT_EQ(TextOf(Sheet("Head/Content/Name")), "<color=#DB9E55>" + name + "</color>");
    EXPECT_EQ(TextOf(Sheet("Head/Content/add")), "+2");
    EXPECT_TRUE(Sheet("Head/Content/add")->activeInHierarchy());
    EXPECT_EQ(TextOf(Sheet("Head/level")),
              "Lv." + std::to_string(Singleton<LevelSystem>::Dock().GetCurHeroLevel()));
    // The head shows the hero's picture, not the template's plain box.
    const engine::Image* head = Sheet("Head")->GetComponent<engine::Image>();
    ASSERT_TRUE(head);
    ASSERT_TRUE(head->sprite());
    // Only the start of the name is compared, so a sprite name with something added after the
    // portrait's name still passes.
    EXPECT_EQ(head->sprite()->name().rfind(UnitPortrait::SpriteName(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(110)), 0),
              0u)
        << head->sprite()->name();
    for (const char* slot : {"weaponry/0", "weaponry/1", "weaponry/2"}) {
        EXPECT_TRUE(Sheet(std::string(slot) + "/bg")->activeInHierarchy()) << slot;
        EXPECT_FALSE(Sheet(std::string(slot) + "/Dot")->activeInHierarchy()) << slot;
    }
    // The packaged hero has one skill: one icon beside the hidden template.
    engine::GameObject* skills = Sheet("strengthen/heroSkill/Skills");
    // Child 0 is the hidden template and child 1 the icon for the only skill, hence 2.
    ASSERT_EQ(skills->transform().childCount(), 2);
    engine::GameObject* icon = &skills->transform().GetChild(1)->gameObject();
    EXPECT_TRUE(icon->activeInHierarchy());
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite()->name(), "UnitSkill_500110");

    Tap(icon);
    Frames(2);
    engine::GameObject* info = deploy.infoTF.get();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->activeInHierarchy());
    // The bubble gives the skill's cooldown as 12 seconds.
    EXPECT_EQ(TextOf(At(info, "skillInfo/name/condown")), "冷却：12秒");
    // The page's own overlay click closes the bubble.
    Away(1);
    Tap(info);
    EXPECT_FALSE(info->activeInHierarchy());

    Tap(Sheet("Head/Sign"));
    EXPECT_EQ(Opened(), std::vector<std::int32_t>{110});

    // Another hero chosen: the sheet follows and the skill icon is reused.
    deploy.UpdateSelectTran(deploy.selectBtns[1].get(), 120);
    EXPECT_EQ(TextOf(Sheet("Head/Content/add")), "+0");
    // At level 0 the text is still written, as "+0", but the label is hidden, so the "+2" of the
    // previous hero cannot linger.
    EXPECT_FALSE(Sheet("Head/Content/add")->activeInHierarchy());
    // Still the template and one icon: the second hero's skill takes over the existing icon. A
    // count of 3 would mean that icons pile up with each change of hero.
    EXPECT_EQ(skills->transform().childCount(), 2);
    Away(1);
    Tap(Sheet("Head/Sign"));
    // The record keeps the first tap, so the list holds both heroes in order; the second entry
    // shows that the tap now goes to hero 120.
    EXPECT_EQ(Opened(), (std::vector<std::int32_t>{110, 120}));
}

} // namespace
