/*
 * Follows the effects a buff shows on its unit, from AddBuff to EndBuff. The buff's record lists
 * effect records, each of which picks a place on the unit, and the buff keeps a handle for each so
 * that it can hand the effects back when it ends. Effects are pooled, so a handle may outlive its
 * effect, and the second test covers that case.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectKinds.h"
#include "contracts/IEffectHolder.h"
#include "core/ecs/Hub.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"

using namespace KV;
using namespace KV::doubles;

namespace {

// Buff 1: a tag showing a portal (sized by the hit radius), a flash on the ground at the
// pivot, and a record that does not exist.
constexpr const char* kBuffs = R"({"Data": [
    {"ID": 1, "Type": 0, "CoexistNum": 0, "Tag": 1, "MaxStack": 1, "Time": 1000, "Effect": [3011, 3019, 9999]}]})";
// StartPos decides the anchor: 2 attaches the portal to the hit transform and 1 attaches the flash
// to the pivot.
constexpr const char* kEffects = R"({"Data": [
    {"ID": 3011, "EffectID": 3011, "Life": -1, "TimePoint": 0, "StartPos": 2, "OffsetY": 0.0, "Plug": 0},
    {"ID": 3019, "EffectID": 3019, "Life": -1, "TimePoint": 0, "StartPos": 1, "OffsetY": 0.5, "Plug": 0}]})";

// A unit with real pivot and hit objects to attach to. PivotPosition returns a point that neither
// transform is given, so an effect placed from it would show up at once in the position checks.
class EffectHoldingUnit : public FakeCombatUnit, public IEffectHolder {
public:
    using FakeCombatUnit::FakeCombatUnit;
    engine::Transform* PivotTF() const override { return &pivot->transform(); }
    engine::Transform* HitTF() const override { return &hit->transform(); }
    engine::Transform* FireTF1() const override { return nullptr; }
    engine::Transform* HudTF() const override { return nullptr; }
    glm::vec3 PivotPosition() const override { return {9.f, 9.f, 9.f}; }
    IUnit* AsEffectUnit() override { return this; }
    engine::GameObject* pivot = engine::GameObject::Create("Pivot");
    engine::GameObject* hit = engine::GameObject::Create("Hit");
};

class EffectBuffTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        engine::RegisterRenderComponents();
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        Write("Buff.json", kBuffs);
        Write("Effect.json", kEffects);
        Singleton<BuffVODictionary>::Dock();
        Singleton<EffectVODictionary>::Dock();
        Settle();
    }
    static int Live() { return Singleton<Hub<AEffect>>::Dock().GetAllHubCount(); }
};

TEST_F(EffectBuffTest, BuffShowsItsViewEffectsWhileItLasts) {
    UnitVO vo = Record();
    vo.HitRadius = 2.f;
    EffectHoldingUnit u(vo);
    u.pivot->transform().SetPosition({1.f, 3.f, 2.f});
    u.hit->transform().SetPosition({1.f, 1.f, 2.f});
    u.AddBuff(1, nullptr);
    ASSERT_EQ(u.Buffs().size(), 1u);
    ABuff* buff = u.Buffs()[0];
    // The missing record 9999 still takes a slot, so the handles keep the order of the record's
    // list: three slots, two live effects.
    ASSERT_EQ(buff->buffEffects.size(), 3u);
    EXPECT_EQ(Live(), 2);

    AEffect* portal = buff->buffEffects[0].Get();
    ASSERT_NE(dynamic_cast<VortexPortalRed*>(portal), nullptr);
    EXPECT_EQ(portal->TF()->localScale(), glm::vec3(2.f));
    EXPECT_EQ(portal->AttachedPosTF(), &u.hit->transform());
    AEffect* flash = buff->buffEffects[1].Get();
    ASSERT_NE(dynamic_cast<FlashExplosion*>(flash), nullptr);
    // x and z come from the pivot, but its height of 3 does not: 0.65 is the record's offset of
    // 0.5 plus 0.15.
    EXPECT_EQ(flash->TF()->position(), glm::vec3(1.f, 0.65f, 2.f));
    EXPECT_EQ(flash->AttachedPosTF(), &u.pivot->transform());
    EXPECT_TRUE(buff->buffEffects[2].IsEmpty());

    buff->EndBuff();
    EXPECT_TRUE(buff->buffEffects.empty());
    EXPECT_EQ(Live(), 0);
}

TEST_F(EffectBuffTest, AnEffectThatEndedFirstIsNotHandedBackAgain) {
    EffectHoldingUnit u(Record());
    u.AddBuff(1, nullptr);
    ABuff* buff = u.Buffs()[0];
    AEffect* flash = buff->buffEffects[1].Get();
    flash->Terminate();
    // The pooled flash now serves someone else.
    AEffect* other = EffectFactory::BuildEffect(EffectType::FlashExplosion, {}, -1.f);
    // The rest means something only if the pool gave out the very object that the buff's handle
    // was made for.
    ASSERT_EQ(other, flash);
    // Two effects are live here, the portal and the reused flash. The buff may end just the
    // portal; trusting its old handle would also take the flash from its new owner and leave 0.
    buff->EndBuff();
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(other->curState(), EffectState::Start);
}

} // namespace
