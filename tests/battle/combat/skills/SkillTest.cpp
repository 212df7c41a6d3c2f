/*
 * Checks what skills do to units, when their conditions let them act, how the factories choose
 * what to build, and which cells elemental skills ask to change. SetUp writes small condition and
 * buff tables for the dictionaries and installs a fake cell map. Skills built through the
 * fixture's helper then act on fake units, which record damage and healing, or on the fake map,
 * which records requests. The skills live in a shared hub, so some tests also count what is left
 * there.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/NullScreenServices.h"
#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/skills/AssistantFactory.h"
#include "battle/combat/skills/SkillFactory.h"
#include "battle/combat/skills/SkillKinds.h"
#include "core/define/Define.h"
#include "core/ecs/Hub.h"
#include "engine/core/Log.h"

using namespace KV;
using namespace KV::doubles;

namespace {

// 1: hit below 30 %; 2: attacker's own share at least 50 %; 3: type without bit 4;
// 4: type with bit 4; 5: a buff of tag 1 with 2 or more stacks.
constexpr const char* kConditions = R"({"Data": [
    {"ID": 1, "Type": 1, "Value1": 3, "Value2": 3000, "Target": 1},
    {"ID": 2, "Type": 1, "Value1": 0, "Value2": 5000, "Target": 0},
    {"ID": 3, "Type": 2, "Value1": 1, "Value2": 4, "Target": 1},
    {"ID": 4, "Type": 2, "Value1": 0, "Value2": 4, "Target": 1},
    {"ID": 5, "Type": 0, "Value1": 0, "Value2": 2, "Matching": [1], "Target": 1}]})";
// Up to three stacks are allowed, so the two that condition 5 asks for can be reached.
constexpr const char* kBuffs = R"({"Data": [
    {"ID": 1, "Type": 0, "CoexistNum": 0, "Tag": 1, "MaxStack": 3, "Time": -1}]})";

// The request side of the cell-effect map, recording what skills ask for.
class FakeCellMap : public ICellEffectMap {
public:
    // One area request: what was asked for, and the cells that passed the skill's condition.
    struct Area {
        MapCellEffectType effect;
        float time;
        std::int32_t value;
        std::vector<std::pair<int, int>> cellsSet;
    };
    // Ignores the position and shape it is given; a test decides what is in reach by filling
    // cells.
    std::vector<CellRef> GetCellStates(const glm::vec3&, float, CellAreaShape, const glm::vec3&, float) const override {
        return cells;
    }
    // Only records the request, once per call, so a unit under two cells can appear twice.
    void SetCellState(const ICombatUnit& unit, MapCellEffectType effect, float time, std::int32_t value, Combater,
                      std::int32_t) override {
        unitStates.push_back({unit.UniqueID(), effect, time, value});
    }
    // Plays the real map's part for an area: it asks the skill's condition about each cell in
    // reach, notes those accepted and then calls back for them. An empty condition accepts every
    // cell. It does not write to states, so one cast does not change what the next one sees.
    void SetCellState(const glm::vec3&, float, float, const glm::vec3&, MapCellEffectType effect, float time,
                      std::int32_t value, Combater, std::int32_t, CellAreaShape, const CellCondition& condition,
                      const CellCallback& callback) override {
        Area area{effect, time, value, {}};
        for (const CellRef& c : cells)
            if (!condition || condition(View(c.x, c.y))) {
                area.cellsSet.emplace_back(c.x, c.y);
                if (callback) callback(View(c.x, c.y));
            }
        areas.push_back(area);
    }
    bool HasCellState(std::int32_t x, std::int32_t y, MapCellEffectType effect) const override {
        return states.count({x, y, static_cast<int>(effect)}) > 0;
    }
    // Packs the states of one cell into a bit mask, in which the effect with number n sets bit n.
    // The skill's condition sees the cell only in this form.
    CellView View(std::int32_t x, std::int32_t y) const {
        CellView view{x, y, 0};
        for (const auto& [sx, sy, effect] : states)
            if (sx == x && sy == y) view.states |= 1u << static_cast<std::uint32_t>(effect);
        return view;
    }
    struct UnitState {
        std::uint64_t unit;
        MapCellEffectType effect;
        float time;
        std::int32_t value;
    };
    std::vector<CellRef> cells;
    std::set<std::tuple<int, int, int>> states;
    std::vector<Area> areas;
    std::vector<UnitState> unitStates;
};

class SkillTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The tables are written before the dictionaries are docked, and Settle runs before any
        // test looks up a condition or buff.
        Write("Condition.json", kConditions);
        Write("Buff.json", kBuffs);
        Singleton<ConditionVODictionary>::Dock();
        Singleton<BuffVODictionary>::Dock();
        Settle();
        testing_support::UseCellEffectMap(&cellMap);
    }
    // Builds through the real factory, so a type number picks the skill class just as a record
    // would. The attacker may be null for skills that do not need one.
    ASkill& Skill(std::int32_t type, std::int32_t value, std::vector<std::int32_t> conditions = {},
                  FakeCombatUnit* attacker = nullptr) {
        SkillVO vo;
        vo.ID = 77;
        vo.Type = type;
        vo.Value = value;
        vo.Condition = std::move(conditions);
        ASkill* s = SkillFactory::BuildSkill(&manager.Body(), vo);
        EXPECT_NE(s, nullptr);
        s->Attacker(attacker);
        return *s;
    }
    UnitInterActiveObject Hit(std::int32_t atk, std::int32_t hp = 0) {
        UnitInterActiveObject h;
        h.Atk = atk;
        h.HP = hp;
        return h;
    }
    FakeCellMap cellMap;
};

// Keeps both kinds of call in one list by storing percentages as negative numbers, so the order
// and the method called can be checked together.
struct HeroCD : ICombatHero {
    void HandSkillCD(float t) override { calls.push_back(t); }
    void HandSkillCDPercent(float p) override { calls.push_back(-p); }
    std::vector<float> calls;
};

TEST_F(SkillTest, AmountsOfTheKinds) {
    FakeCombatUnit u(Record());
    u.SetHP(10000);
    auto hit = Hit(35, 800);
    // Values of type 0 are ten-thousandths of the attack: 35 * 12000 / 10000 = 42. The -5000 below
    // gives -17.5 and arrives as a heal of 17, not as damage.
    Skill(0, 12000).CalculateDamage(&u, {}, &hit);
    Skill(0, -5000).CalculateDamage(&u, {}, &hit);
    auto tiny = Hit(50);
    // 50 * 1 / 10000 is less than one point, so it is recorded as a hit of 0. Type 3 then works
    // from the hit's HP: 800 * 1000 / 10000 = 80.
    Skill(0, 1).CalculateDamage(&u, {}, &tiny);
    Skill(3, 1000).CalculateDamage(&u, {}, &hit);
    EXPECT_EQ(u.damages, (std::vector<std::int32_t>{42, 0, 80}));
    EXPECT_EQ(u.heals, (std::vector<std::int32_t>{17}));

    u.CD(1.5f);
    // Taking 2 from 1.5 must stop at 0 and not leave a negative cooldown.
    Skill(5, 2).CalculateDamage(&u, {}, nullptr);  // whole seconds
    EXPECT_FLOAT_EQ(u.CD(), 0.f);
    u.CD(1.f);
    Skill(2, 500).CalculateDamage(&u, {}, nullptr);
    EXPECT_FLOAT_EQ(u.CD(), 1.5f);
    // Type 6 takes a share in thousandths of what is left: 1.5 - 1.5 * 0.2 = 1.2.
    Skill(6, 200).CalculateDamage(&u, {}, nullptr);
    EXPECT_FLOAT_EQ(u.CD(), 1.2f);
    // Raised to info for the messages checked in this test, and set back to warn at its end,
    // because the level is shared with other tests.
    engine::log::SetLevel(spdlog::level::info);
    engine::log::Capture log;
    Skill(6, 1500).CalculateDamage(&u, {}, nullptr);
    EXPECT_FLOAT_EQ(u.CD(), 0.f);
    EXPECT_TRUE(log.Contains("Cooldown not reduced: a share above 1"));

    Skill(7, 500).CalculateDamage(&u, {}, nullptr);  // not a hero: unchanged
    HeroCD hero;
    u.hero = &hero;
    Skill(7, 500).CalculateDamage(&u, {}, nullptr);
    Skill(8, 250).CalculateDamage(&u, {}, nullptr);
    // 500 becomes 0.5 and 250 becomes 0.25, the second negative because it came through the
    // percentage call. The first type 7 skill had no hero to reach and left no entry.
    EXPECT_EQ(hero.calls, (std::vector<float>{0.5f, -0.25f}));

    Skill(1, 1).CalculateDamage(&u, {}, nullptr);
    ASSERT_EQ(u.Buffs().size(), 1u);
    Skill(4, 1).CalculateDamage(&u, {}, nullptr);
    // The removal is carried out by hand here, before the list is checked.
    u.Holder().ExecuteRemoveBuffs();
    EXPECT_TRUE(u.Buffs().empty());

    u.SetHP(0);
    Skill(0, 10000).CalculateDamage(&u, {}, &hit);
    // Still the three entries from above: a unit with no HP takes no further hit.
    EXPECT_EQ(u.damages.size(), 3u);
    EXPECT_TRUE(log.Contains("Single-target damage skill: no target, or the target is dead"));
    engine::log::SetLevel(spdlog::level::warn);
}

TEST_F(SkillTest, ConditionTable) {
    FakeCombatUnit attacker(Record());
    manager.Add(attacker);
    FakeCombatUnit u(Record());
    struct Case {
        const char* name;
        std::vector<std::int32_t> conditions;
        std::int32_t hp;
        std::int32_t attackerHp;
        std::int32_t type;
        int stacks;
        bool passes;
    };
    // The type cases use 2 and 6: 6 is 4 + 2 and so contains bit 4, while 2 does not. The mixed
    // cases show that the list is not a plain "all must hold": with {3, 5} the type check fails
    // and with {5, 1} the HP check would, yet the matching buff lets both pass.
    const std::vector<Case> cases = {
        {"below 30 %", {1}, 29, 100, 0, 0, true},
        {"exactly 30 %", {1}, 30, 100, 0, 0, false},
        {"attacker's own share", {2}, 10, 50, 0, 0, true},
        {"attacker below half", {2}, 100, 49, 0, 0, false},
        {"no bit 4 wanted, has none", {3}, 100, 100, 2, 0, true},
        {"no bit 4 wanted, has it", {3}, 100, 100, 6, 0, false},
        {"bit 4 wanted, has it", {4}, 100, 100, 6, 0, true},
        {"two stacks", {5}, 100, 100, 0, 2, true},
        {"one stack", {5}, 100, 100, 0, 1, false},
        {"type fails, buff decides", {3, 5}, 100, 100, 6, 2, true},
        {"buff decides before hp", {5, 1}, 100, 100, 0, 2, true},
        {"missing condition skipped", {99, 1}, 10, 100, 0, 0, true},
        {"no conditions", {}, 100, 100, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Clears the buffs of the case before, or stacks would add up from one row to the next.
        u.Holder().OnDormancy();
        for (int i = 0; i < c.stacks; ++i) u.AddBuff(1, nullptr);
        u.SetHP(c.hp);
        attacker.SetHP(c.attackerHp);
        u.ChangeAttr().ChangeType(c.type);
        ASkill& s = Skill(0, 0, c.conditions, &attacker);
        EXPECT_EQ(s.JudgeCondition(u), c.passes) << c.name;
        // Each row destroys its own skill, which is what lets the hub count after the loop be
        // zero.
        s.Destroy();
    }
    EXPECT_EQ(Singleton<Hub<ASkill>>::Dock().GetAllHubCount(), 0);
}

TEST_F(SkillTest, FactoryBuildsOneSkillPerRecordAndRejectsUnknownTypes) {
    Skill(0, 1);
    EXPECT_EQ(Singleton<Hub<ASkill>>::Dock().GetCount<DamageTargetSkill>(), 1);
    engine::log::Capture log;
    SkillVO bad;
    // The other tests here build types 0 to 8, so 9 is the first number after them.
    bad.Type = 9;
    EXPECT_EQ(SkillFactory::BuildSkill(&manager.Body(), bad), nullptr);
    EXPECT_TRUE(log.Contains("No skill of this type"));
    // Release must also clear the skill built at the start, which the test never destroyed itself.
    SkillFactory::Release();
    EXPECT_EQ(Singleton<Hub<ASkill>>::Dock().GetAllHubCount(), 0);
}

TEST_F(SkillTest, FireBurnsFreeCellsForItsSustainedTime) {
    FakeCombatUnit attacker(Record());
    // 50 adds half to the record's burning time: 4 * 1.5 = 6, the time checked below.
    attacker.ChangeAttr().StatusSustain(50);
    manager.Add(attacker);
    FakeCombatUnit ice(Record());
    ice.shape = {{1}};
    ice.evaKind = EvaPlusType::Ice;
    FakeCombatUnit grass(Record());
    grass.shape = {{1, 1}, {1, 1}};
    grass.evaKind = EvaPlusType::Grass;
    manager.AddPiece(ice, 0, 0);
    // With its corner at (2,0), the 2 by 2 grass piece covers both (2,0) and (3,1) from the list
    // of cells in reach.
    manager.AddPiece(grass, 2, 0);
    cellMap.cells = {{0, 0, true}, {1, 0, true}, {2, 0, true}, {3, 1, true}};
    // Water on (1,0) is the one reason for that cell to be missing from the cells set.
    cellMap.states = {{1, 0, static_cast<int>(MapCellEffectType::Water)}};
    // Differs from the 3 put back near the end, so the check shows that the value is read when the
    // skill is cast.
    Define::Setting::PlayerFireDamage = 9;

    ASkill& fire = Skill(0, 0, {}, &attacker);
    SkillVO vo = *fire.VO();
    vo.Element = 2;
    vo.ElementValue = 4.f;
    // Calling Init again with a changed copy of the record switches the element of the same skill,
    // so attacker and hub entry stay as they are.
    fire.Init(vo);
    fire.ElementEffect({}, 2.f, {0, 0, 1}, 360.f);
    ASSERT_EQ(cellMap.areas.size(), 1u);
    EXPECT_FLOAT_EQ(cellMap.areas[0].time, 6.f);
    EXPECT_EQ(cellMap.areas[0].value, 9);
    EXPECT_EQ(cellMap.areas[0].cellsSet, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}}));
    EXPECT_EQ(ice.damages, (std::vector<std::int32_t>{1}));
    ASSERT_EQ(cellMap.unitStates.size(), 2u);  // the grass piece under two cells in reach
    EXPECT_EQ(cellMap.unitStates[0].unit, grass.UniqueID());
    EXPECT_FLOAT_EQ(cellMap.unitStates[0].time, -1.f);

    cellMap.unitStates.clear();
    vo.Element = 3;
    fire.Init(vo);
    fire.ElementEffect({}, 2.f, {0, 0, 1}, 360.f);
    ASSERT_EQ(cellMap.unitStates.size(), 2u);
    EXPECT_FLOAT_EQ(cellMap.unitStates[0].time, -10.f);

    cellMap.unitStates.clear();
    // Replaces the whole set: the water is gone and only (3,1) carries grass. Element 4 must
    // therefore set that single cell and reach the grass piece once, though (1,0) is now free.
    cellMap.states = {{3, 1, static_cast<int>(MapCellEffectType::Grass)}};
    vo.Element = 4;
    fire.Init(vo);
    fire.ElementEffect({}, 2.f, {0, 0, 1}, 360.f);
    EXPECT_EQ(cellMap.areas.back().cellsSet, (std::vector<std::pair<int, int>>{{3, 1}}));
    ASSERT_EQ(cellMap.unitStates.size(), 1u);
    EXPECT_EQ(cellMap.unitStates[0].unit, grass.UniqueID());
    Define::Setting::PlayerFireDamage = 3;

    // Skills must cope with there being no map at all, as outside a fight; the cast then returns
    // without asking for anything.
    testing_support::UseCellEffectMap(nullptr);
    cellMap.unitStates.clear();
    fire.ElementEffect({}, 2.f, {0, 0, 1}, 360.f);  // no map: nothing
    EXPECT_TRUE(cellMap.unitStates.empty());
}

TEST_F(SkillTest, AssistantsTakeTheirSideFromTheRecordId) {
    std::vector<std::pair<AssistantType, std::int32_t>> built;
    FakeCombatUnit made(Record());
    // Stands in for the real creation and notes the side as it is at that moment, which shows that
    // the record is corrected before the unit is made.
    Singleton<AssistantFactory>::Dock().CreateKind = [&](AssistantType kind, const UnitVO& vo) -> IUnit* {
        built.emplace_back(kind, vo.CombaterIdentity);
        return &made;
    };
    UnitVO vo;
    vo.ID = 30001;
    vo.CombaterIdentity = 2;
    EXPECT_EQ(AssistantFactory::BuildAssistant(vo), &made);
    // The id overrules the side given: 30001 turns 2 into 1 in the caller's own record, and 30010
    // then turns that 1 into 2.
    EXPECT_EQ(vo.CombaterIdentity, 1);
    vo.ID = 30010;
    AssistantFactory::BuildAssistant(vo);
    EXPECT_EQ(built, (std::vector<std::pair<AssistantType, std::int32_t>>{
                         {AssistantType::FireEffectController, 1}, {AssistantType::FreezeEffectController, 2}}));
    engine::log::SetLevel(spdlog::level::info);
    engine::log::Capture log;
    vo.ID = 30002;
    EXPECT_EQ(AssistantFactory::BuildAssistant(vo), nullptr);
    EXPECT_TRUE(log.Contains("No assistant made: unknown id"));
    engine::log::SetLevel(spdlog::level::warn);
    // Passing null has to be harmless; the test only needs the call to return.
    AssistantFactory::Recycle(nullptr);
}

}  // namespace
