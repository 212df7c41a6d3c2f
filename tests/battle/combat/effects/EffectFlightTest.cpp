/*
 * Flies particles from a chest to a counter and checks when they set off, when they arrive and
 * what happens to the two marker objects that fix the ends of the flight. Set copies both
 * positions to markers taken from a shared pool, prepares the particle system and gives each
 * particle a random delay; the frames then do the rest. The system simulates at double speed, so
 * delays are in simulated seconds while an effect's life is in real ones. Markers go back to the
 * pool when the effect ends.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tests/battle/combat/EffectTestSupport.h"
#include "battle/combat/effects/ParticleFlyEffect.h"
#include "core/media/GOPool.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class EffectFlightTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        source = engine::GameObject::Create("Chest");
        target = engine::GameObject::Create("GoldCounter");
        target->transform().SetPosition({3.f, 0.f, 0.f});
    }
    // Builds the effect at the source and starts its flight, with the start raised by 1. Set
    // returns the effector itself on success, which is checked here for each flight. The default
    // life of 5 s is long enough for the particles to arrive.
    StarFlyEffect* Fly(int count, const ParticleFlyEffector::EndAction& arrived, float WHrate = 1.f, float size = 1.8f,
                       float life = 5.f) {
        auto* e = dynamic_cast<StarFlyEffect*>(
            EffectFactory::BuildEffect(EffectType::StarFlyEffect, source->transform().position(), life));
        EXPECT_NE(e, nullptr);
        EXPECT_NE(e->Effector(), nullptr);
        EXPECT_EQ(e->Effector()->Set(source->transform(), target->transform(), {0.f, 1.f, 0.f}, {}, count, WHrate,
                                     arrived, size),
                  e->Effector());
        return e;
    }
    engine::GameObject* source = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(EffectFlightTest, EveryParticleHomesInAndReportsItsArrivalOnce) {
    int arrivals = 0;
    StarFlyEffect* e = Fly(4, [&](const engine::Particle& p) {
        ++arrivals;
        // Positions are relative to the target marker, so a length near 0 means that the particle
        // is there.
        EXPECT_LT(glm::length(p.position), 0.1f);
    });
    ParticleFlyEffector* fly = e->Effector();
    engine::ParticleSystem* ps = fly->particleSys;
    EXPECT_EQ(ps->maxParticles, 4);
    EXPECT_FALSE(ps->startSize3D);
    EXPECT_FLOAT_EQ(ps->startSizeMultiplier, 1.8f);
    EXPECT_FLOAT_EQ(ps->simulationSpeed, 2.f);
    EXPECT_EQ(ps->customSimulationSpace.get(), fly->t_pos.get());
    EXPECT_EQ(fly->f_pos->position(), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(fly->t_pos->position(), glm::vec3(3.f, 0.f, 0.f));
    EXPECT_EQ(e->TF()->position(), glm::vec3(0.f, 1.f, 0.f));
    ASSERT_EQ(fly->m_pStarter.size(), 4u);
    for (float delay : fly->m_pStarter) {
        EXPECT_GE(delay, 1.f);
        EXPECT_LE(delay, 2.f);
    }

    // Half a second of frames is one simulated second: no particle homes yet.
    Frames(30, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 4);
    for (float lerp : fly->m_pLerp) EXPECT_EQ(lerp, 0.f);
    // Particles are kept relative to the target marker: they start about 3.2 away.
    for (const auto& p : ps->particles()) EXPECT_GT(glm::length(p.position), 2.f);

    // Together with the first 30 this makes 290 frames, 4.83 s, so the arrivals happen within the
    // life of 5 s. The 20 frames after it pass that end, and no arrival may be reported twice.
    Frames(260, 1.f / 60.f);
    EXPECT_EQ(arrivals, 4);
    EXPECT_EQ(ps->particleCount(), 0);
    Frames(20, 1.f / 60.f);
    EXPECT_EQ(arrivals, 4);
}

TEST_F(EffectFlightTest, ParticlesNotArrivedWhenTheEffectEndsAreNotReported) {
    int arrivals = 0;
    // 1.2 s of life are 2.4 simulated seconds, of which the delay alone takes 1 to 2. The 90
    // frames, 1.5 s, run past the end, and the particles cut off must stay unreported.
    Fly(4, [&](const engine::Particle&) { ++arrivals; }, 1.f, 1.f, 1.2f);
    Frames(90, 1.f / 60.f);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(arrivals, 0);

    // The markers are placed once: a target that moves on is not followed.
    Fly(4, [&](const engine::Particle&) { ++arrivals; });
    target->transform().SetPosition({40.f, 0.f, 0.f});
    Frames(310, 1.f / 60.f);
    EXPECT_EQ(arrivals, 4);
}

TEST_F(EffectFlightTest, TallParticlesUsePerAxisSize) {
    // A rate other than 1 switches to sizes per axis, with the height at 1 * 1.5 = 1.5. At rate 1,
    // as in the first test, one size serves all axes.
    StarFlyEffect* e = Fly(3, {}, 1.5f, 1.f);
    EXPECT_TRUE(e->Effector()->particleSys->startSize3D);
    EXPECT_FLOAT_EQ(e->Effector()->particleSys->startSizeYMultiplier, 1.5f);
    Frames(330, 1.f / 60.f);  // arrivals without a callback are fine
}

TEST_F(EffectFlightTest, MarkersArePooledAcrossFlights) {
    const int before = ParticleFlyEffector::ParkedTempGOs();
    StarFlyEffect* a = Fly(2, {});
    StarFlyEffect* b = Fly(2, {});
    std::set<engine::Transform*> markers{a->Effector()->f_pos.get(), a->Effector()->t_pos.get(),
                                         b->Effector()->f_pos.get(), b->Effector()->t_pos.get()};
    EXPECT_EQ(markers.size(), 4u);
    EXPECT_EQ(a->Effector()->f_pos->gameObject().name(), "Fly_Particle_From");
    EXPECT_EQ(a->Effector()->t_pos->gameObject().name(), "Fly_Particle_Target");
    EXPECT_EQ(a->Effector()->f_pos->parent(), &GOPool::PoolParentTF());
    // 51 steps of 0.1 s outlast the life of 5 s, so both flights end and give back two markers
    // each.
    Frames(51, 0.1f);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(ParticleFlyEffector::ParkedTempGOs(), std::min(before + 4, 7));
    EXPECT_EQ(a->Effector()->f_pos.get(), nullptr);
    EXPECT_TRUE(a->Effector()->m_pStarter.empty());

    // A new flight reuses parked markers, renamed after their new role.
    StarFlyEffect* c = Fly(1, {});
    // Starting from an empty pool, four markers were parked and the new flight took two of them.
    EXPECT_EQ(ParticleFlyEffector::ParkedTempGOs(), 2);
    EXPECT_TRUE(markers.count(c->Effector()->f_pos.get()));
}

TEST_F(EffectFlightTest, MarkerPoolParksSevenAtMost) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 8; ++i) made.push_back(engine::GameObject::Create("Marker"));
    // The eighth marker finds the pool full and is not parked, and the null after the loop must
    // not be counted.
    for (engine::GameObject* m : made) ParticleFlyEffector::RecycleTempGO(m);
    ParticleFlyEffector::RecycleTempGO(nullptr);
    EXPECT_EQ(ParticleFlyEffector::ParkedTempGOs(), 7);
    EXPECT_EQ(engine::GameObject::Find("Marker") != nullptr, true);
    int left = 0;
    for (int i = 0; i < 8; ++i)
        if (ParticleFlyEffector::GetTempGO("Again")) ++left;
    EXPECT_EQ(left, 8);  // seven parked ones, then a new one
    EXPECT_EQ(ParticleFlyEffector::ParkedTempGOs(), 0);
}

TEST_F(EffectFlightTest, EffectorWithoutParticleSystemRefusesTheFlight) {
    engine::GameObject* go = engine::GameObject::Create("Bare");
    auto* fly = go->AddComponent<ParticleFlyEffector>();
    // Without a particle system Set returns null before it takes markers or draws delays, so a
    // refused flight has nothing to give back.
    EXPECT_EQ(fly->Set(source->transform(), target->transform(), {}, {}, 3, 1.f, {}, 1.f), nullptr);
    EXPECT_EQ(fly->f_pos.get(), nullptr);
    EXPECT_TRUE(fly->m_pStarter.empty());
}

} // namespace
