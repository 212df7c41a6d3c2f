/*
 * Checks what the hero sheet puts into the panel: quality frames, strengthen buffs, skill icons,
 * attribute rows and weapon slots, and then the read interfaces that give a unit's values to the
 * pages. The pure helpers of HeroSheet are called directly with made-up rows, while the other
 * tests open the panel or build units with the factory and read the widgets. Records, equipment
 * and level rows are prepared before Open, and where something changes later the test calls the
 * sheet again itself. Units a test builds on its own are also handed back by it.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "HeroPanelTest.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/IHeroReadout.h"
#include "battle/units/base/IUnitReadout.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "uikit/page/WQUIPage.h"
#include "ui/units/equip/BagRowView.h"
#include "ui/units/equip/EquipBagRegistration.h"
#include "ui/units/equip/UIEquipDoom.h"
#include "ui/units/hero/HeroSheet.h"
#include "ui/units/levelup/LevelUpPagesRegistration.h"
#include "ui/units/levelup/UILevelUp.h"
#include "ui/units/weapon/UIEquipInfo.h"
#include "ui/units/weapon/WeaponPagesRegistration.h"

using namespace KV;
using namespace hero_panel_test;

namespace {

using Slots = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST_F(HeroPanelTest, QualityFramesCountFromOneInTwoDigits) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "equitBg_01"}, {1, "equitBg_02"}, {8, "equitBg_09"}, {9, "equitBg_10"}, {12, "equitBg_13"}};
    // The number is the quality plus one, filled up to two digits: 0 gives 01, 8 gives 09, and 9
    // gives 10 with no extra zero.
    for (const auto& [quality, frame] : cases) EXPECT_EQ(HeroSheet::QualityFrame(quality), frame) << quality;
}

// Each component-list group takes a row as wide as the longest group: groups never
// share a slot, and equal groups fill the slots without a gap.
TEST_F(HeroPanelTest, StrengthenBuffGroupsNeverShareASlot) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::int32_t>> groups;
        Slots slots;
    };
    // The second group starts at the length of the longest one. With 2 and 3 items that is slot 3,
    // so slot 2 stays free; with 3 and 2 it is also slot 3, and the gap would come only after the
    // last item.
    const std::vector<Case> cases = {
        {"2 and 2", {{11, 12}, {21, 22}}, {{0, 11}, {1, 12}, {2, 21}, {3, 22}}},
        {"2 and 3", {{11, 12}, {21, 22, 23}}, {{0, 11}, {1, 12}, {3, 21}, {4, 22}, {5, 23}}},
        {"3 and 2", {{11, 12, 13}, {21, 22}}, {{0, 11}, {1, 12}, {2, 13}, {3, 21}, {4, 22}}},
        {"one group", {{11, 12, 13}}, {{0, 11}, {1, 12}, {2, 13}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<BuffGroup> groups;
        for (const auto& values : c.groups) groups.push_back(Group(2, values));
        // The pointers are taken in a second loop, after the groups are complete, because a
        // growing vector may move its elements and leave earlier pointers dangling.
        std::vector<const BuffGroup*> pointers;
        for (const BuffGroup& g : groups) pointers.push_back(&g);
        EXPECT_EQ(HeroSheet::BuffSlots(pointers), c.slots) << c.what;
    }
}

TEST_F(HeroPanelTest, StrengthenBuffsComeFromTheHighestLevelThatHasAny) {
    constexpr std::int32_t group = 99130;
    // Groups of type 2 are the ones looked for. Level 3 has only type 0, so asking for level 3
    // falls back to level 2, and there the type 0 group is left out: both questions give {2, 3}.
    AddLevelRows({LevelRow(group, 1, {Group(2, {1})}), LevelRow(group, 2, {Group(0, {1, 5}), Group(2, {2, 3})}),
                  LevelRow(group, 3, {Group(0, {1, 5})})});
    for (std::int32_t level : {3, 2}) {
        const std::vector<const BuffGroup*> groups = HeroSheet::StrengthenGroups(group, level);
        ASSERT_EQ(groups.size(), 1u) << level;
        EXPECT_EQ(groups[0]->Values, (std::vector<std::int32_t>{2, 3})) << level;
    }
    // Levels above the one asked for do not count: level 1 finds its own group although level 2
    // has one too, and level 0 finds nothing at or below it.
    ASSERT_EQ(HeroSheet::StrengthenGroups(group, 1).size(), 1u);
    EXPECT_TRUE(HeroSheet::StrengthenGroups(group, 0).empty());
}

TEST_F(HeroPanelTest, StrengthenBuffSlotsShowTheirComponentsAndExplainThem) {
    constexpr std::int32_t group = 99140;
    Record().EvolutionLevelGroup = group;
    // The hero is at level 2, whose row has no groups, so the two groups of level 1 are shown.
    // Their lengths are 2 and 3, which puts the second group at slot 3.
    AddLevelRows({LevelRow(group, 1, {Group(2, {1, 2}), Group(2, {3, 4, 5})}), LevelRow(group, 2)});
    Evolution().Level = 2;
    const UnitVO hero = Open();
    engine::GameObject* buffers = Info("strengthen/contentItem/strengthen/Buffer/Buffers");
    // The view has four slots while the groups would reach up to slot 5, so the last two
    // components have no place and must be left out without trouble.
    ASSERT_EQ(buffers->transform().childCount(), 4);
    std::vector<std::string> faces;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* face = At(&buffers->transform().GetChild(i)->gameObject(), "Face");
        faces.push_back(Shown(face) ? SpriteOf(face) : "-");
    }
    // Slots 0 and 1 take the first group, slot 3 the first of the second; slots 4 and 5 do not exist.
    EXPECT_EQ(faces, (std::vector<std::string>{"comp1", "comp2", "-", "comp3"}));

    // The slot behind the gap is clicked, which shows that a slot explains its own component and
    // not the one with the same count in the list.
    Click(At(&buffers->transform().GetChild(3)->gameObject(), "Face"));
    engine::GameObject* info = At(panel->root.get(), "Info");
    EXPECT_TRUE(Shown(info));
    EXPECT_TRUE(Shown(At(info, "bufferInfo")));
    EXPECT_FALSE(Shown(At(info, "skillInfo")));
    EXPECT_EQ(TextOf(At(info, "bufferInfo/bufferInfo/name")), "Strengthen buff");
    LanguageVODictionary& texts = Singleton<LanguageVODictionary>::Dock();
    // The expected text is put together from the language table, so the check covers the layout
    // and the colour and does not depend on the wording.
    EXPECT_EQ(TextOf(At(info, "bufferInfo/bufferInfo/Text")),
              "<color=#E99400> 【" + texts.GetLanguageByTextID(14000031) + "】</color>" +
                  texts.GetLanguageByTextID(14000032));
    // A click on the bubble itself closes it.
    Click(info);
    EXPECT_FALSE(Shown(info));
}

TEST_F(HeroPanelTest, SkillIconsAreReusedInOrderAndTheBubbleShowsWholeSeconds) {
    HeroSkillVODictionary& skills = Singleton<HeroSkillVODictionary>::Dock();
    for (std::int32_t id : {1, 2, 3, 4}) {
        // The skill is copied before it is changed, so the packaged one keeps its values, and four
        // entries with the same content stand under the ids 1 to 4.
        UnitSkillVO skill = skills.m_MapSkillVO.at(500110);
        skill.ID = id;
        skill.Cooldown = 7.9f;
        skills.m_MapSkillVO[id] = skill;
    }
    Open();
    UnitVO four = Record();
    four.UnitSkill = {1, 2, 3, 4};
    // The sheet is called directly with a changed copy of the record, so the icons can be filled
    // twice without opening the panel again.
    panel->sheet.SetHeroBufferGroup(four);
    ASSERT_EQ(panel->sheet.heroSkillGoes.size(), 4u);
    std::vector<engine::GameObject*> made;
    for (const auto& icon : panel->sheet.heroSkillGoes) made.push_back(icon.get());
    UnitVO two = Record();
    two.UnitSkill = {1, 2};
    panel->sheet.SetHeroBufferGroup(two);
    // Fewer skills do not shorten the list: the four icons stay the same objects in the same
    // order, and the two not needed are only hidden. Code that counts the skills shown must
    // therefore look at visibility and not at the size of this list.
    ASSERT_EQ(panel->sheet.heroSkillGoes.size(), 4u);
    std::vector<bool> shown;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(panel->sheet.heroSkillGoes[i].get(), made[i]);
        shown.push_back(Shown(made[i]));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(Shown(At(made[0], "mark")));

    Click(made[0]);
    engine::GameObject* info = At(panel->root.get(), "Info");
    EXPECT_TRUE(Shown(At(made[0], "mark")));
    // The mark on the icon is there right after the click, while the bubble is looked for two
    // frames later.
    Frames(2);
    EXPECT_TRUE(Shown(info));
    EXPECT_TRUE(Shown(At(info, "skillInfo")));
    // Seconds are cut off and not rounded: 7.9 shows as 7.
    EXPECT_EQ(TextOf(At(info, "skillInfo/skillInfo/name/condown")), "Cooldown: 7 s");
    Click(info);
    EXPECT_FALSE(Shown(info));
    EXPECT_FALSE(Shown(At(made[0], "mark"))) << "closing tells the icon";
}

TEST_F(HeroPanelTest, AttributeRowsShowTheBuiltHerosStats) {
    struct Case {
        float rangeMin, rangeMax;
        std::string range;
    };
    // A minimum above 0 gives a span such as 1.5-4.5, and a minimum of 0 leaves only the maximum.
    // The record is written before Open in each round, because Open takes its copy from the table.
    for (const Case& c : {Case{1.5f, 4.5f, "1.5-4.5"}, Case{0.f, 4.5f, "4.5"}}) {
        UnitVO& record = Record();
        record.AttributeShow = {3, 5, 9};
        record.RangeMin = c.rangeMin;
        record.RangeMax = c.rangeMax;
        Open();
        engine::GameObject* rows = Info("information/view/Content");
        std::vector<std::string> shown;
        for (int i = 0; i < rows->transform().childCount(); ++i)
            if (Shown(&rows->transform().GetChild(i)->gameObject()))
                shown.push_back(rows->transform().GetChild(i)->gameObject().name());
        // Three attributes are asked for and two rows are expected. The names come in the order of
        // the rows in the grid, so the check also holds that order.
        EXPECT_EQ(shown, (std::vector<std::string>{"RangeMax", "MoveSpeed"})) << c.range;
        EXPECT_EQ(TextOf(At(rows, "RangeMax/Content/Detail/Value")), c.range);
        EXPECT_EQ(TextOf(At(rows, "MoveSpeed/Content/Detail/Value")), "1.4");
        EXPECT_FALSE(Shown(At(rows, "RangeMax/Content/Detail/Arow")));
        // The rows shown close up into the grid's first row, the range on the left.
        Frames(1);
        // Positions are compared only after a further frame. Equal heights mean the two rows share
        // a line, so hidden rows between them take up no room.
        auto place = [&](const char* row) {
            return dynamic_cast<engine::RectTransform&>(At(rows, row)->transform()).anchoredPosition();
        };
        EXPECT_FLOAT_EQ(place("RangeMax").y, place("MoveSpeed").y) << c.range;
        EXPECT_LT(place("RangeMax").x, place("MoveSpeed").x) << c.range;
        panel->Hide();
    }
}

// Weapon slots named by their equip point: the worn item with its frame, a red dot for
// a better unworn item (or, on an empty slot, any item of the point), and the way to
// the weapon popup, the bag or the tip.
TEST_F(HeroPanelTest, WeaponSlotsShowTheWornItemAndTheWayToABetterOne) {
    // The hero's kind is set to match the items made below, and a copy of the record under id 120
    // gives a second hero who can wear one of them.
    Record().EquipType = 1;
    UnitVO other = Record();
    other.ID = 120;
    Record(120) = other;
    EquipSystem& equips = Singleton<EquipSystem>::Dock();
    const EquipSystem::Item worn = equips.PushNewWeapon(1, 1, 1);
    const EquipSystem::Item better = equips.PushNewWeapon(1, 2, 1);
    equips.EquipHero(kHero, worn, false);
    // The slots open the real weapon popup and bag of the unit screens.
    RegisterWeaponPages();
    RegisterEquipBagPages();
    Evolution().Lock = 0;
    const UnitVO hero = Open();
    engine::GameObject* row = At(panel->heroHeadTF.get(), "weaponry");
    engine::GameObject* slot0 = At(row, "0");
    engine::GameObject* slot1 = At(row, "1");
    // The sheet fills the slots again before each look, since the equipment is changed behind its
    // back. The result lists the frame, the icon, the level, the empty-slot background and the
    // dot, with a dash for a part that is hidden.
    auto look = [&](engine::GameObject* slot) {
        panel->sheet.SetHeroWeapons(hero);
        return std::vector<std::string>{SpriteOf(slot), Shown(At(slot, "Icon")) ? SpriteOf(At(slot, "Icon")) : "-",
                                        Shown(At(slot, "level")) ? TextOf(At(slot, "level/level")) : "-",
                                        Shown(At(slot, "bg")) ? "bg" : "-", Shown(At(slot, "Dot")) ? "dot" : "-"};
    };
    EXPECT_EQ(look(slot1), (std::vector<std::string>{"equitBg_02", "equip_11", "LV.1", "-", "dot"}));
    // Once hero 120 wears the better item, it is no longer free, and the dot on the first hero's
    // slot goes out while the worn item stays in place.
    equips.EquipHero(120, better, false);
    EXPECT_EQ(look(slot1), (std::vector<std::string>{"equitBg_02", "equip_11", "LV.1", "-", "-"}))
        << "an item another hero wears does not count";
    // No item was made for slot 0, so it has the first frame, the background and no dot, and
    // clicking it can only give the tip.
    EXPECT_EQ(look(slot0), (std::vector<std::string>{"equitBg_01", "-", "-", "bg", "-"}));

    Click(slot0);
    EXPECT_EQ(TakeTip(), "No equipment for this slot");
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIEquipInfo>());
    Click(slot1);
    EXPECT_TRUE(WQUIPage::GetPageStatus<UIEquipInfo>()) << "the worn item's slot opens the weapon popup";
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIEquipDoom>());
    // The popup is closed before the next step, so that the later check of the bag starts without
    // an open page.
    WQUIPage::ClosePage<UIEquipInfo>();
    // The item just taken off is what lights the dot now: the better one is still worn by hero 120
    // and does not count.
    equips.UnPlugEquip(kHero, worn);
    EXPECT_EQ(look(slot1), (std::vector<std::string>{"equitBg_01", "-", "-", "bg", "dot"}))
        << "an empty slot shows the dot for any item of its point";
    Click(slot1);
    EXPECT_TRUE(WQUIPage::GetPageStatus<UIEquipDoom>()) << "an empty slot with items for it opens the bag";
    EXPECT_EQ(TakeTip(), "");
    WQUIPage::ClosePage<UIEquipDoom>();
}

// The shipped hero is of every kind (7) and the shipped items each of one (the sword 1,
// the shield 2, the helmet 4): an empty slot offers the item of its point the hero can
// put on, the bag opened from it lists that item, and a tap on it puts it on the hero.
TEST_F(HeroPanelTest, AHeroOfSeveralKindsIsOfferedAndPutsOnTheItemsOfEach) {
    // The kinds add up as bits, 1 + 2 + 4 = 7, so the shield's kind 2 is contained in 7. A test
    // for equal numbers would refuse it.
    Record().EquipType = 7;
    EquipSystem& equips = Singleton<EquipSystem>::Dock();
    const EquipSystem::Item shield = equips.PushNewWeapon(2, 1, 1);
    ASSERT_TRUE(shield->GetVO());
    ASSERT_EQ(shield->GetVO()->EquipType, 2);
    // The slot is found by the item's own equip point, which is also the name of the slot object
    // and the index in the hero's list of worn items.
    const std::int32_t point = shield->GetVO()->EquipPoint;
    RegisterWeaponPages();
    RegisterEquipBagPages();
    Evolution().Lock = 0;
    const UnitVO hero = Open();
    engine::GameObject* slot = At(At(panel->heroHeadTF.get(), "weaponry"), std::to_string(point).c_str());
    panel->sheet.SetHeroWeapons(hero);
    EXPECT_TRUE(Shown(At(slot, "Dot"))) << "the empty slot has an item the hero can put on";
    Click(slot);
    ASSERT_TRUE(WQUIPage::GetPageStatus<UIEquipDoom>()) << "the tip instead of the bag: " << TakeTip();
    UIEquipDoom* bag = WQUIPage::GetPage<UIEquipDoom>();
    // Two frames pass before the rows of the bag are searched.
    Frames(2);
    engine::GameObject* face = nullptr;
    // The item is looked up by its instance, since other entries may be of the same sort. Entries
    // without data, inactive ones and cells without a child are passed over, as there is nothing
    // in them to click.
    for (BagRowView* row : bag->gameObject()->GetComponentsInChildren<BagRowView>())
        for (const auto& [index, entry] : row->views())
            if (entry.data && entry.data->IsActivated && entry.data->EquipInstanceID == shield->InstanceID &&
                entry.cell && entry.cell->transform().childCount() > 0)
                face = At(&entry.cell->transform().GetChild(0)->gameObject(), "Face");
    ASSERT_NE(face, nullptr) << "the bag lists the shield for the hero";
    Click(face);
    const EquipSystem::Slots* worn = equips.GetHeroWeaponedWeapons(kHero);
    ASSERT_NE(worn, nullptr);
    // The slot must hold the very item that was made, and the item itself must know that it is
    // worn.
    EXPECT_EQ((*worn)[static_cast<std::size_t>(point)], shield);
    EXPECT_TRUE(shield->isEquipped());
}

// The unit sheet's skill list, on the skill panel of the level-up popup's template
// (the same row layout).
TEST_F(HeroPanelTest, TheUnitSheetListsTheSkillsOfAHeroOnly) {
    RegisterUnitLevelUpPages();
    // The popup only lends its list and its row template; the sheet fills them for a unit built
    // here and not for one the popup chose.
    UILevelUp* host = WQUIPage::ShowPage<UILevelUp>();
    ASSERT_NE(host, nullptr);
    engine::GameObject* list = host->heroSkillPanel.get();
    engine::GameObject* pref = host->heroSkillPref.get();
    UnitVO vo = Record();
    vo.CombaterIdentity = 1;
    AUnit* hero = UnitFactory::BuildUnit(vo);
    ASSERT_NE(hero, nullptr);
    // The test owns the rows and passes the same vector each time, which lets the sheet remove the
    // rows of the call before.
    std::vector<engine::Ref<engine::GameObject>> rows;
    // The second pass shows that old rows are really gone: the list still has two children, the
    // template and one row, and not three.
    for (int pass = 0; pass < 2; ++pass) {
        HeroSheet::ShowHeroSkillInfo(*hero, list, pref, rows);
        EXPECT_TRUE(Shown(list));
        ASSERT_EQ(rows.size(), 1u) << "rows are made anew, pass " << pass;
        EXPECT_EQ(list->transform().childCount(), 2) << "the template and one row, pass " << pass;
        EXPECT_EQ(TextOf(At(rows[0].get(), "Context/Contenxt/CountDown")), "Cooldown: 12 s");
        EXPECT_EQ(TextOf(At(rows[0].get(), "Context/Contenxt/Name")),
                  Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(20001101));
        EXPECT_EQ(SpriteOf(At(rows[0].get(), "Face")), "UnitSkill_500110");
    }
    // The troop's body template has to be in place before the factory builds it; the fixture adds
    // only the hero's.
    doubles::AddUnitTemplate("Unit_1010", glm::vec3(0.8f), Source::Battle::UnitMonsterPrefabs);
    UnitVO troopVo = Record(1010);
    troopVo.CombaterIdentity = 1;
    AUnit* troop = UnitFactory::BuildUnit(troopVo);
    ASSERT_NE(troop, nullptr);
    // For a troop the whole list is switched off, although it was filled and visible for the hero
    // a moment ago.
    HeroSheet::ShowHeroSkillInfo(*troop, list, pref, rows);
    EXPECT_FALSE(list->activeSelf());
    // The panel does not know these two units, so the test hands them back to the factory itself.
    UnitFactory::Recycle(hero);
    UnitFactory::Recycle(troop);
}

// The hero read the skill pages use, on a hero and a troop the factory built from the
// packaged records: the hero learns its record's skills, reads each one's record and
// tells a bound view of the skill's cool-down; a troop has no hero read.
TEST_F(HeroPanelTest, TheHeroReadoutListsTheLearntSkillsAndTellsABoundCoolDownView) {
    UnitVO vo = Record();
    vo.CombaterIdentity = 1;
    AUnit* built = UnitFactory::BuildUnit(vo);
    ASSERT_NE(built, nullptr);
    // The hero read is reached in two ways, from the unit interface and from the unit read, and
    // both must lead to the same object.
    IHeroReadout* hero = IHeroReadout::Of(IUnitReadout::UnitOf(built));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(IHeroReadout::Of(IUnitReadout::Of(built)), hero);
    ASSERT_FALSE(vo.UnitSkill.empty()) << "the packaged hero has a skill";
    // Learning runs through the record's skills twice, and the list must still equal the record's:
    // same order, no doubles.
    for (int pass = 0; pass < 2; ++pass)
        for (std::int32_t id : vo.UnitSkill) hero->LearnSkill(id);
    EXPECT_EQ(hero->ReadSkillList(), vo.UnitSkill) << "a skill is learnt once";
    const UnitSkillVO* skill = hero->ReadSkill(vo.UnitSkill.front());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Icon, 500110);
    EXPECT_EQ(static_cast<std::int32_t>(skill->Cooldown), 12);
    // An id that was not learnt gives null, so callers have to check the result before they use
    // it.
    EXPECT_EQ(hero->ReadSkill(-1), nullptr);

    struct Told {
        std::int32_t unit;
        float seconds;
        float part;
    };
    // The view writes into this list through a reference, so the list has to live as long as the
    // view may be called; the hero is recycled before it goes out of scope.
    std::vector<Told> told;
    auto view = [&told](std::int32_t unit, float seconds, float part) { told.push_back({unit, seconds, part}); };
    // The index counts the learnt skills from 0. With a single skill, index 1 has nothing behind
    // it, and binding there tells the view nothing.
    hero->BindCoolDownView(view, 1);
    EXPECT_TRUE(told.empty()) << "no skill under that index";
    hero->BindCoolDownView(view, 0);
    ASSERT_EQ(told.size(), 1u) << "a bound view is told the cool-down at once";
    EXPECT_EQ(told[0].unit, kHero);
    EXPECT_EQ(told[0].seconds, 0.f) << "a learnt skill is ready";
    EXPECT_EQ(told[0].part, 0.f);

    doubles::AddUnitTemplate("Unit_1010", glm::vec3(0.8f), Source::Battle::UnitMonsterPrefabs);
    UnitVO troopVo = Record(1010);
    troopVo.CombaterIdentity = 1;
    AUnit* troop = UnitFactory::BuildUnit(troopVo);
    ASSERT_NE(troop, nullptr);
    // A troop gives null by both ways, which is how a page can tell a hero from a troop without
    // asking for its type.
    EXPECT_EQ(IHeroReadout::Of(IUnitReadout::UnitOf(troop)), nullptr);
    EXPECT_EQ(IHeroReadout::Of(IUnitReadout::Of(troop)), nullptr);
    // A null unit is passed through as null. The cast chooses the overload, as a bare nullptr
    // would fit both pointer types.
    EXPECT_EQ(IHeroReadout::Of(static_cast<IUnit*>(nullptr)), nullptr);
    UnitFactory::Recycle(built);
    UnitFactory::Recycle(troop);
}

// The hero the panel built, read through the read interface the unit pages use, gives
// the unit's own values, and the attribute rows show what the interface reads.
TEST_F(HeroPanelTest, TheUnitReadoutGivesTheBuiltHerosOwnValues) {
    Record().AttributeShow = {1, 2, 4, 6};
    Open();
    ASSERT_NE(panel->hero, nullptr);
    AUnit& unit = *panel->hero;
    const IUnitReadout& read = *IUnitReadout::Of(&unit);
    // Starting from the unit class or from its interface must give the same read object, so the
    // addresses are compared and not the values.
    EXPECT_EQ(IUnitReadout::Of(static_cast<IUnit*>(&unit)), &read);
    EXPECT_EQ(IUnitReadout::UnitOf(&unit), static_cast<IUnit*>(&unit));

    EXPECT_EQ(read.ReadRecord().ID, kHero);
    EXPECT_EQ(read.ReadType(), UnitType::Creature);
    EXPECT_EQ(read.ReadSide(), unit.Side());
    // The side is the record's identity as a number; Open sets it to 1 on the copy that the hero
    // is built from.
    EXPECT_EQ(static_cast<std::int32_t>(read.ReadSide()), read.ReadRecord().CombaterIdentity);
    EXPECT_EQ(read.ReadStarLevel(), unit.StarLevel);
    EXPECT_EQ(read.ReadHudAnchor(), unit.HudPoint());
    EXPECT_EQ(read.ReadPivotPosition(), unit.PivotPosition());
    // The addresses are compared to show that the read hands out the unit's own list and not a
    // copy of it.
    EXPECT_EQ(&read.ReadMountedComponents(), &unit.PickedUnitComponents());
    EXPECT_EQ(read.ReadPresetComponentCount(), unit.OwnBattleManagerPreSetComponentsCount());

    AttributeCurVO& own = unit.CurAttr();
    const IUnitReadout::Attributes values = read.ReadAttributes();
    // Each read against the unit's own current attributes.
    EXPECT_EQ(values.HP, own.HP());
    EXPECT_EQ(values.CurHP, own.CurHP());
    EXPECT_EQ(values.Atk, own.Atk());
    EXPECT_EQ(values.AtkCount, own.AtkCount());
    EXPECT_EQ(values.MoveSpeed, own.MoveSpeed());
    EXPECT_EQ(values.MaxComponentNum, own.MaxComponentNum());
    // The number of component slots is a second way to the same attribute, so the two must agree.
    EXPECT_EQ(read.ReadComponentSlots(), own.MaxComponentNum());
    EXPECT_EQ(values.RangeMin, own.RangeMin());
    EXPECT_EQ(values.RangeMax, own.RangeMax());
    EXPECT_EQ(values.RangeValue, own.RangeValue());
    EXPECT_EQ(values.AtkCD, own.AtkCD());
    EXPECT_GT(values.HP, 0) << "the packaged hero has hit points";
    EXPECT_GT(values.Atk, 0) << "and an attack";

    engine::GameObject* rows = Info("information/view/Content");
    EXPECT_EQ(TextOf(At(rows, "HP/Content/Detail/Value")), std::to_string(values.HP));
    // The attack row shows the strength of a whole strike: an attack of 10 with a count of 3 would
    // show 30, while a count of 0 or 1 leaves it at 10.
    const std::int32_t power = values.AtkCount > 1 ? values.Atk * values.AtkCount : values.Atk;
    EXPECT_EQ(TextOf(At(rows, "AttakPower/Content/Detail/Value")), std::to_string(power));
}

} // namespace
