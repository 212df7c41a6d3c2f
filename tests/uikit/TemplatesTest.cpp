/*
 * Loads each page template the UI framework uses and checks that loading logs nothing and that the
 * listed child paths exist. A renamed part thus fails here by name, before it turns up as a null
 * lookup in a page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "uikit/UiFrameworkFixture.h"

namespace {

class TemplatesTest : public ui_framework_test::UiFrameworkTest {};

// The framework's page templates load without complaint and have the parts the code
// looks up by name.
TEST_F(TemplatesTest, PageTemplatesHaveTheirNamedParts) {
    struct Case {
        const char* name;
        // Paths from the template's root, with a slash for each level down.
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"UIPrefab/UIRoot",
         {"CircleGuidance_Panel", "RectGuidance_Panel", "FixedRoot", "NormalRoot", "PopupRoot", "UICamera",
          "UIModelRenderCamera", "Transmit"}},
        {"UIPrefab/UIPopUp",
         {"BG", "Waiting", "PopFrame", "PopFrame/Text01", "PopFrame/Option01_PopFrame_UIPopUp",
          "PopFrame/Option02_PopFrame_UIPopUp", "Tips", "BubbleMessageLeft", "BubbleMessageRight", "Buffers",
          "Buffers/Name", "Buffers/info", "ContextTips", "ContextTips/Context", "LanguageChanging"}},
        {"UIPrefab/UIHud",
         {"MonsterDamage/MonsterDamageText", "MasterDamage/MasterDamageText", "TowerRecovery/TowerRecoveryHPText",
          "HeroSkillDamage/Text", "Hp/HpSlider", "Hp/HpSlider/Face", "CampClock", "CampClock/Face", "DebugID",
          "UnAttackableSign/Sign", "UnReachableSign/Sign", "HeroLevelUpSign/HeroLevelUpSignText",
          "StarView/StarViewFace", "ComponentFace/ComponentView", "Slot/CompSlotView"}},
        {"UIPrefab/UILanguageChange", {"Bg", "Panel/LanguageList", "Panel/LanguageList/EN", "Panel/LanguageList/CH",
                                       "Panel/LanguageList/CN", "Panel/LanguageList/EN/Text"}},
    };
    for (const Case& c : cases) {
        // Has to exist before the load, so that it catches what the loading itself logs.
        engine::log::Capture log;
        auto prefab = engine::Resources::Load<engine::GameObject>(c.name);
        ASSERT_NE(prefab, nullptr) << c.name;
        // The message after the macro is evaluated only on failure, so front() is not called on an
        // empty list.
        EXPECT_TRUE(log.Lines().empty()) << c.name << ": " << log.Lines().front();
        // A missing part does not stop the loop, so one run reports all the gaps of a template. A
        // template that fails to load ends the whole test instead.
        for (const auto& part : c.parts) EXPECT_NE(prefab->transform().Find(part), nullptr) << c.name << " " << part;
    }
}

} // namespace
