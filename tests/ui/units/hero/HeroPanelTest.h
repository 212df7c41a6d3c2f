/*
 * Builds the ground the hero tests stand on: the data tables, the battle systems and the unit
 * factory come first, then a popup, a mount under the UI root and a fresh panel bound to both. The
 * static helpers change the save and the tables in place through their singletons, and Open then
 * shows the hero as those tables describe it. Rule and table changes therefore belong before Open.
 * The remaining helpers click objects and read back how they look.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/CombatSystems.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitSystems.h"
#include "battle/units/creatures/CreatureKinds.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "support/HeroCardUnlock.h"
#include "support/NullServices.h"
#include "support/battle/FixtureUnits.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/hero/HeroPanel.h"

namespace hero_panel_test {

using namespace KV;
using namespace testing_support::probe;

// The packaged hero.
constexpr std::int32_t kHero = 110;

// The hero panel over the packaged content with the English texts, built from its own
// template under a full-screen mount of the UI root; heroes are built by the game's
// own creature factory on a plain body template.
class HeroPanelTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        // The tables are docked first and two frames run before anything reads or changes their
        // rows.
        Singleton<UnitVODictionary>::Dock();
        Singleton<LevelUpVODictionary>::Dock();
        Singleton<LevelVODictionary>::Dock();
        Singleton<WorldVODictionary>::Dock();
        Singleton<HeroSkillVODictionary>::Dock();
        Singleton<ComponentVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Frames(2);
        CombatSystems::Register();
        UnitSystems::Register();
        CreatureKinds::Register();
        doubles::AddUnitTemplate("Unit_110", glm::vec3(0.8f), Source::Battle::UnitMonsterPrefabs);
        // World 1 becomes the furthest world, which makes the first value of SetHeroCaps the cap
        // in force until a test raises MaxMap.
        Model::NormalSave().MaxMap = 1;
        // The hero opens by its paid entry here (the packaged one opens in world 2).
        testing_support::UnlockHeroByCards(kHero);
        // Active comes after the unlock rule was changed, so that the level entries are made from
        // the new rule.
        Singleton<LevelSystem>::Dock().Active();
        Singleton<EquipSystem>::Dock();
        popup = WQUIPage::ShowPage<UIPopUp>();
        // A failed assertion here ends SetUp, and the test framework then skips the test body but
        // still runs TearDown, which copes with a panel that was not made yet.
        ASSERT_NE(popup, nullptr);
        engine::Transform* layer = WQUIRoot::Instance()->normalRoot.get();
        ASSERT_NE(layer, nullptr);
        mount = engine::GameObject::Create("HeroFit", layer);
        auto* rect = mount->AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with no size difference stretch the mount over its whole parent.
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
        panel = std::make_unique<HeroPanel>();
        panel->Bind(*popup, mount->transform());
    }
    void TearDown() override {
        // The order is the reverse of SetUp: the panel goes while the units and the scene it works
        // on still exist, then the factory's units, then their body templates, and the lobby last.
        panel.reset();
        UnitFactory::Release();
        Source::Battle::UnitMonsterPrefabs.reset();
        LobbyScreenTest::TearDown();
    }

    // The hero's evolution entry.
    static LevelStruct& Evolution(std::int32_t hero = kHero) {
        // The reference leads to the live entry, so writing to it changes what the panel reads,
        // and one held across a click shows the click's effect. Fetch it again after
        // SetUnlockRule, which makes the entries anew.
        LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(hero, LevelStruct::EvolutionLevel);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    // A reference into the table itself: changes count from the next Open, which takes its copy
    // from there. It can also be assigned to, as is done to place a second hero under id 120.
    static UnitVO& Record(std::int32_t id = kHero) { return Singleton<UnitVODictionary>::Dock().m_MapUnitVO[id]; }
    // The hero's unlock rule replaced; the level entries made anew from the rules.
    static void SetUnlockRule(std::int32_t type, std::int32_t value) {
        LevelUpVODictionary& rows = Singleton<LevelUpVODictionary>::Dock();
        // The rows are changed in a copy, and a new map built from that copy replaces the table.
        // Only the hero's evolution row is touched.
        std::vector<LevelUpVO> records = rows.m_MapLevelUpVO.Records();
        for (LevelUpVO& row : records)
            if (row.Value == kHero && row.Type == LevelStruct::EvolutionLevel) {
                row.UnLockType = type;
                row.UnLockValue = value;
            }
        rows.m_MapLevelUpVO = FileOrderMap<LevelUpVO>(std::move(records));
        Singleton<LevelSystem>::Dock().Active();
    }
    // The hero caps of worlds 1 and 2.
    static void SetHeroCaps(std::int32_t first, std::int32_t second) {
        WorldVODictionary& worlds = Singleton<WorldVODictionary>::Dock();
        std::vector<WorldVO> records = worlds.m_MapWorldVO.Records();
        for (WorldVO& world : records) {
            // World 1 gets the first cap and all later worlds the second, so a call with (1, 5)
            // means that world 2 is the first to lift the cap.
            if (world.ID == 1) world.MaxHeroLv = first;
            if (world.ID >= 2) world.MaxHeroLv = second;
        }
        worlds.m_MapWorldVO = FileOrderMap<WorldVO>(std::move(records));
    }
    // Level rows of a group put into the level table.
    static void AddLevelRows(std::vector<LevelVO> rows) {
        LevelVODictionary& levels = Singleton<LevelVODictionary>::Dock();
        std::vector<LevelVO> records = levels.m_MapLevelVO.Records();
        // Numbering starts at 900001 in each call and overwrites the ID of the row. Two calls in
        // one test would repeat ids, so pass all rows of a test together.
        std::int32_t id = 900000;
        for (LevelVO& row : rows) {
            row.ID = ++id;
            records.push_back(std::move(row));
        }
        levels.m_MapLevelVO = FileOrderMap<LevelVO>(std::move(records));
    }
    // Without further arguments a row has no function groups and costs one card and 10 coin.
    static LevelVO LevelRow(std::int32_t group, std::int32_t level, std::vector<BuffGroup> functions = {},
                            std::int32_t card = 1, std::int32_t coin = 10) {
        LevelVO row;
        row.LevelGroup = group;
        row.Level = level;
        row.Card = card;
        row.Coin = coin;
        row.Function = std::move(functions);
        return row;
    }
    static BuffGroup Group(std::int32_t type, std::vector<std::int32_t> values, std::int32_t describe = 0) {
        BuffGroup g;
        g.Type = type;
        g.Values = std::move(values);
        g.Describe = describe;
        return g;
    }

    // The identity is set on a copy, so the table's record stays as it is. Half a second lets the
    // panel grow to full size before a test looks at it. The copy is returned for tests that hand
    // the same hero to the sheet again.
    UnitVO Open() {
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(kHero);
        vo.CombaterIdentity = 1;
        panel->SetShowHeroFit(vo);
        Seconds(0.5f);
        return vo;
    }
    // The click goes to the object's own trigger and not to a place on the screen. On a null
    // object the assertion leaves only this helper; the calling test runs on. The last frame lets
    // the click take effect.
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Away(1);
        testing_support::SingleClick(*UIBaseTrigger::Get(go));
        Frames(1);
    }
    engine::GameObject* Info(const std::string& path) { return At(panel->heroInformationTF.get(), path); }
    engine::GameObject* Evo(const std::string& path) { return At(panel->heroEvolutionTF.get(), path); }
    // Grey is told by the name of the image's material. A null object, or one without an image or
    // a material, counts as not grey.
    static bool Grey(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->material() && image->material()->name() == "UIGray";
    }
    static std::int32_t Coin() { return RecordCentre::CheckRecord(RecordType::Coin, 0); }

    // The popup and the mount are plain pointers into the UI scene and are not deleted here; the
    // fixture owns only the panel.
    UIPopUp* popup = nullptr;
    engine::GameObject* mount = nullptr;
    std::unique_ptr<HeroPanel> panel;
};

} // namespace hero_panel_test
