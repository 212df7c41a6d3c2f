/*
 * Builds effects by kind and by record, and checks which class, template, scale and life time they
 * get and how they return to their pools. Live counts the effects in use and Parked those waiting
 * in the pool of one class, so a recycled effect moves from the first count to the second.
 * Recycled pointers are still read in places, since a parked effect keeps its object. The last two
 * tests build the template table from a temporary folder instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/battle/combat/EffectTestSupport.h"
#include "battle/combat/effects/EffectGOPrefDictionary.h"
#include "battle/combat/effects/EffectKinds.h"
#include "engine/core/Log.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class EffectFactoryTest : public EffectTest {};

TEST_F(EffectFactoryTest, EveryBuiltKindComesAsItsOwnClassWithItsTemplate) {
    int built = 0;
    for (const auto& [type, name] : EnumNames<EffectType>::Values()) {
        AEffect* e = EffectFactory::BuildEffect(type, {0.f, 1.f, 0.f}, -1.f);
        // IsBuilt and BuildEffect must agree for each value of the enum, so a kind added to one
        // but not the other fails here under its name.
        EXPECT_EQ(e != nullptr, EffectFactory::IsBuilt(type)) << name;
        if (!e) continue;
        ++built;
        EXPECT_EQ(e->GetEffectType(), type) << name;
        EXPECT_EQ(e->ObjType(), name) << name;
        ASSERT_NE(e->GO(), nullptr) << name;
        // rfind with position 0 can match at the start alone, so this is a prefix test: the
        // object's name may carry a suffix after the kind.
        EXPECT_EQ(e->GO()->name().rfind(name, 0), 0u) << name;
        EXPECT_EQ(e->VO(), nullptr) << name;
    }
    // The fixed count catches a kind dropped from both IsBuilt and BuildEffect, which the
    // comparison in the loop would let pass.
    EXPECT_EQ(built, 65);
    EXPECT_EQ(Live(), 65);
}

TEST_F(EffectFactoryTest, KindsWithoutABranchGiveNoEffect) {
    for (EffectType t : {EffectType::None, static_cast<EffectType>(12), EffectType::FX_Arc_Line,
                         EffectType::FX_Arc_Wave, EffectType::FreezeMeshEffect, EffectType::Monster_Hit_2})
        EXPECT_EQ(EffectFactory::BuildEffect(t, {}, 1.f), nullptr) << static_cast<int>(t);
    // The same refusal has to hold on the record path.
    EffectVO vo;
    vo.EffectID = 217;
    EXPECT_EQ(EffectFactory::BuildEffect(vo, {}), nullptr);
    EXPECT_EQ(Live(), 0);
}

TEST_F(EffectFactoryTest, RecordBuildKeepsTheRecordAndItsLifeTime) {
    EffectVO vo;
    vo.ID = 9;
    vo.EffectID = 3018;
    vo.Life = 3.f;
    vo.OffsetY = 0.5f;
    AEffect* e = EffectFactory::BuildEffect(vo, {2.f, 0.f, 4.f});
    ASSERT_NE(dynamic_cast<MagicPillarBlastBlue*>(e), nullptr);
    ASSERT_NE(e->VO(), nullptr);
    EXPECT_EQ(e->VO()->ID, 9);
    EXPECT_EQ(e->LifeTime(), 3.f);
    EXPECT_EQ(e->TF()->position(), glm::vec3(2.f, 0.f, 4.f));  // the caller adds the offset
    // 29 steps of 0.1 s are 2.9 s, just short of the life of 3 s; two more make 3.1 s. The effect
    // then recycles itself and lets go of its record.
    Frames(29, 0.1f);
    EXPECT_EQ(Live(), 1);
    Frames(2, 0.1f);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(e->VO(), nullptr);
}

TEST_F(EffectFactoryTest, RecordBuildRestoresTheTemplateScaleByKindBuildDoesNot) {
    AEffect* e = EffectFactory::BuildEffect(EffectType::VortexPortalRed, {}, -1.f);
    e->SetRange(3.f);
    EffectFactory::Recycle(e);
    // Dormancy restores the scale; a by-kind build keeps what the pooled object has.
    e = EffectFactory::BuildEffect(EffectType::VortexPortalRed, {}, -1.f);
    EXPECT_EQ(e->TF()->localScale(), glm::vec3(1.f));
    e->SetRange(3.f);
    EffectVO vo;
    vo.EffectID = 3011;
    EffectFactory::Recycle(e);
    AEffect* r = EffectFactory::BuildEffect(vo, {});
    // A new object would have the template's scale anyway, so the check counts only if the pool
    // returned the one that was scaled to 3.
    ASSERT_EQ(r, e);
    EXPECT_EQ(r->TF()->localScale(), r->OriginalScale());
}

TEST_F(EffectFactoryTest, ReleaseEndsEveryEffectWithoutTerminateHandlers) {
    int ended = 0;
    for (EffectType t : {EffectType::StarExplosion, EffectType::StarExplosion, EffectType::NovaFrost,
                         EffectType::HealField}) {
        AEffect* e = EffectFactory::BuildEffect(t, {}, 5.f);
        // The handler counts normal endings. Release must not run it, so the count has to stay 0.
        e->OnTerminate.Add([&](AEffect&) { ++ended; });
    }
    AEffect* parked = EffectFactory::BuildEffect(EffectType::FlashExplosion, {}, -1.f);
    EffectFactory::Recycle(parked);
    EXPECT_EQ(Parked<FlashExplosion>(), 1);

    EffectFactory::Release();
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(ended, 0);
    // Release empties the pools too, whether their effects were live or parked before. A pool that
    // does not exist counts as empty.
    for (IPool* pool : {static_cast<IPool*>(Singleton<ObjectPool>::Dock().FindPool<StarExplosion>()),
                        static_cast<IPool*>(Singleton<ObjectPool>::Dock().FindPool<FlashExplosion>())})
        EXPECT_EQ(pool ? pool->Count() : 0, 0);
    // 6 s outlast the life of 5 s given to the four effects.
    Frames(60, 0.1f);  // no pending life timer fires on a released effect
    EXPECT_EQ(ended, 0);
}

TEST_F(EffectFactoryTest, ReleaseCacheDropsParkedEffectsOnly) {
    AEffect* live = EffectFactory::BuildEffect(EffectType::StarExplosion, {}, -1.f);
    AEffect* gone = EffectFactory::BuildEffect(EffectType::StarExplosion, {}, -1.f);
    EffectFactory::Recycle(gone);
    EXPECT_EQ(Parked<StarExplosion>(), 1);
    EffectFactory::ReleaseCache();
    EXPECT_EQ(Parked<StarExplosion>(), 0);
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(live->curState(), EffectState::Start);
}

TEST_F(EffectFactoryTest, PoolKeepsTwentyParkedPerKind) {
    std::vector<AEffect*> made;
    // The 25 are built before the first is recycled; recycling inside the loop would reuse one
    // object and never fill the pool. The five above the limit of 20 are not parked.
    for (int i = 0; i < 25; ++i) made.push_back(EffectFactory::BuildEffect(EffectType::Monster_Hit, {}, -1.f));
    for (AEffect* e : made) EffectFactory::Recycle(e);
    EXPECT_EQ(Parked<Monster_Hit>(), 20);
}

// The template table from a folder of its own.
class EffectTemplateTableTest : public testing_support::FrameworkTest {
protected:
    // Writes the smallest template there is, an object with nothing but a name, where the table
    // looks for effects.
    void Write(const std::string& name) {
        std::filesystem::create_directories(dir.Path() / "Effects");
        std::ofstream(dir.Path() / "Effects" / (name + ".prefab.json")) << R"({"name": ")" << name << R"("})";
    }
    testing_support::TempDir dir;
};

TEST_F(EffectTemplateTableTest, OnlyTemplatesNamedAfterAKindCount) {
    // Of the four files one counts: the second is no kind, None is a kind that takes no template,
    // and the last differs from a kind in its case.
    Write("StarFlyEffect");
    Write("NotAnEffect");
    Write("None");
    Write("starflyeffect");
    engine::Resources::SetRoot(dir.Path());
    CombatSystems::Register();
    const auto& table = Singleton<EffectGOPrefDictionary>::Dock().effectGODic();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.begin()->first, EffectType::StarFlyEffect);
}

TEST_F(EffectTemplateTableTest, KindWithoutTemplateGivesNoEffectAndALogLine) {
    Write("StarExplosion");
    // The root is set before Register, so that the table is filled from this folder and knows
    // StarExplosion alone.
    engine::Resources::SetRoot(dir.Path());
    CombatSystems::Register();
    engine::log::Capture capture;
    EXPECT_NE(EffectFactory::BuildEffect(EffectType::StarExplosion, {}, -1.f), nullptr);
    EXPECT_EQ(EffectFactory::BuildEffect(EffectType::FlashExplosion, {}, -1.f), nullptr);
    EXPECT_TRUE(capture.Contains("no template for effect FlashExplosion"));
}

} // namespace
