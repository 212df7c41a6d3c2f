/*
 * Simulates particles on the CPU: Update passes the frame time to Step, which ages and moves the
 * live particles, drops expired ones and then has Spawn add new ones. Play, Stop and Pause set the
 * flags that Update and Step read, for one system or for its children too, while Simulate calls
 * Step directly. Restart must run before anything is spawned, as it seeds the random generator and
 * sorts the bursts. Enabled systems register in one static list.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Accepts a two-element array as a range and a plain number as a constant.
MinMaxCurve ReadCurve(const nlohmann::json& v) {
    if (v.is_array() && v.size() == 2) return MinMaxCurve::Between(v[0].get<float>(), v[1].get<float>());
    return MinMaxCurve(v.get<float>());
}

// Yields 0 to 1, both ends included.
float Uniform(std::minstd_rand& rng) {
    return static_cast<float>(rng() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

constexpr float Gravity = 9.81f;

std::vector<ParticleSystem*>& Live() {
    static std::vector<ParticleSystem*> live;
    return live;
}

} // namespace

// A constant draws nothing from rng, so turning a curve into a range shifts the random values that
// follow. Between 2 and 4, a draw of 0.25 gives 2.5.
float MinMaxCurve::Sample(std::minstd_rand& rng) const {
    if (!twoConstants) return constantMax;
    return constantMin + (constantMax - constantMin) * Uniform(rng);
}

ParticleSystem::ParticleSystem() { WantUpdate(); }

// Copies the settings only. Particles, clock, flags and generator start fresh, so a copy with
// randomSeed 0 seeds itself from its own id. A new setting must be added to this list by hand.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : ComponentOf<ParticleSystem>(o),
      duration(o.duration),
      loop(o.loop),
      startDelay(o.startDelay),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      simulationSpeed(o.simulationSpeed),
      startSize3D(o.startSize3D),
      startSizeYMultiplier(o.startSizeYMultiplier),
      startSizeMultiplier(o.startSizeMultiplier),
      simulationSpace(o.simulationSpace),
      customSimulationSpace(o.customSimulationSpace),
      maxParticles(o.maxParticles),
      playOnAwake(o.playOnAwake),
      useUnscaledTime(o.useUnscaledTime),
      emissionEnabled(o.emissionEnabled),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      shapeRadius(o.shapeRadius),
      shapeSkinnedMeshRenderer(o.shapeSkinnedMeshRenderer),
      randomSeed(o.randomSeed) {}

void ParticleSystem::Load(const nlohmann::json& p) {
    duration = json::Get(p, "duration", duration);
    loop = json::Get(p, "loop", loop);
    startDelay = json::Get(p, "startDelay", startDelay);
    startLifetime = json::Get(p, "startLifetime", startLifetime, ReadCurve);
    startSpeed = json::Get(p, "startSpeed", startSpeed, ReadCurve);
    startSize = json::Get(p, "startSize", startSize, ReadCurve);
    startColor = json::Get(p, "startColor", startColor, json::ToColor);
    gravityModifier = json::Get(p, "gravityModifier", gravityModifier);
    simulationSpeed = json::Get(p, "simulationSpeed", simulationSpeed);
    maxParticles = json::Get(p, "maxParticles", maxParticles);
    playOnAwake = json::Get(p, "playOnAwake", playOnAwake);
    useUnscaledTime = json::Get(p, "useUnscaledTime", useUnscaledTime);
    emissionEnabled = json::Get(p, "emission", emissionEnabled);
    rateOverTime = json::Get(p, "rateOverTime", rateOverTime);
    shapeRadius = json::Get(p, "shapeRadius", shapeRadius);
    randomSeed = json::Get(p, "randomSeed", randomSeed);
    if (auto it = p.find("bursts"); it != p.end()) {
        bursts.clear();
        for (const auto& b : *it) bursts.push_back({b.at("time").get<float>(), b.at("count").get<int>()});
    }
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Restart() {
    // Seeding happens once, so a replay continues the random sequence, and a randomSeed changed
    // afterwards has no effect.
    if (!seeded_) {
        rng_.seed(randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(GetInstanceID() * 2654435761u + 1u));
        seeded_ = true;
    }
    time_ = 0.f;
    delayLeft_ = startDelay;
    emitCarry_ = 0.f;
    nextBurst_ = 0;
    // Step walks the bursts with one forward index, so an early burst listed behind a later one
    // would be held back.
    std::sort(bursts.begin(), bursts.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // A paused system resumes where it was, without a restart.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        // A system that no longer emits but still has live particles does restart, and keeps those
        // particles.
        if (ps->playing_ && ps->emitting_) continue;
        ps->Restart();
        ps->playing_ = true;
        ps->emitting_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->emitting_ = false;
        ps->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
        // Live particles run out; the system counts as stopped once they are gone.
        if (ps->particles_.empty()) ps->playing_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->playing_) ps->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->particles_.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->Restart();
        }
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->paused_ = false;
        const float step = 1.f / 60.f;
        // Runs in steps of at most 1/60 s, the last one shortened to fit: 0.04 s becomes two full
        // steps and one of about 0.0067 s.
        for (float done = 0.f; done < t; done += step) ps->Step(std::min(step, t - done));
        // A system that ran out during the steps has already stopped and must not be marked as
        // paused.
        ps->paused_ = ps->playing_;
    }
}

void ParticleSystem::Emit(int count) {
    // The generator needs its seed even when Play was never called.
    if (!seeded_) Restart();
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    Vector3 origin = transform().position();
    Transform* space = simulationSpace == ParticleSystemSimulationSpace::Custom ? customSimulationSpace.get() : nullptr;
    // Particles in a custom space are stored relative to that transform, so the emission point is
    // converted once, before the loop.
    if (space) origin = space->InverseTransformPoint(origin);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 dir(Uniform(rng_) * 2.f - 1.f, Uniform(rng_) * 2.f - 1.f, Uniform(rng_) * 2.f - 1.f);
        float len = glm::length(dir);
        // A vector too short to normalise is replaced by straight up.
        dir = len > 1e-4f ? dir / len : Vector3(0.f, 1.f, 0.f);
        Particle p;
        p.position = origin + dir * shapeRadius * Uniform(rng_);
        p.velocity = dir * startSpeed.Sample(rng_);
        p.lifetime = startLifetime.Sample(rng_);
        p.size = startSize.Sample(rng_) * startSizeMultiplier;
        p.color = startColor;
        // A lifetime of zero or less adds no particle, but still uses up one of the count.
        if (p.lifetime > 0.f) particles_.push_back(p);
    }
}

// Existing particles are advanced before new ones are spawned, so a new particle starts at age 0
// and first moves in the next step. A simulationSpeed of zero freezes everything, including the
// start delay.
void ParticleSystem::Step(float dt) {
    dt *= simulationSpeed;
    if (dt <= 0.f) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= Gravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (emitting_) {
        if (delayLeft_ > 0.f) {
            delayLeft_ -= dt;
            if (delayLeft_ > 0.f) return;
            // The time left over after the delay counts as emission time: with 0.01 s of delay
            // left and a step of 0.016 s, emission runs for 0.006 s.
            dt = -delayLeft_;
            delayLeft_ = 0.f;
        }
        float before = time_;
        time_ += dt;
        // The index advances even while emission is disabled, so a burst that comes due then is
        // not made up for later in the cycle.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
            if (emissionEnabled && bursts[nextBurst_].time >= before) Spawn(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        if (emissionEnabled && rateOverTime > 0.f) {
            // Fractions of a particle carry over between steps. At rate 10 and steps of 0.04 s the
            // carry grows to 0.4, 0.8 and 1.2, so the third step spawns one and keeps 0.2.
            emitCarry_ += rateOverTime * dt;
            int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(n);
            Spawn(n);
        }
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot, so a 5 s cycle that reaches 5.01 continues at 0.01. The
                // lower bound prevents fmod by zero, which gives NaN.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    // The system keeps playing after emission ends until the last particle has expired.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

// The vector is never shrunk, so entries past the returned count are leftovers and must be
// ignored.
int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    if (out.size() < particles_.size()) out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count clears the particles, and one beyond the input is cut to its size.
    count = std::clamp(count, 0, static_cast<int>(in.size()));
    particles_.assign(in.begin(), in.begin() + count);
}

// Refers to the live list itself: enabling or disabling a system while iterating over it can
// invalidate the iterators.
const std::vector<ParticleSystem*>& ParticleSystem::All() { return Live(); }

void ParticleSystem::OnEnable() {
    // The search keeps a system from being listed twice.
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // The list holds plain pointers, so a system has to leave it here. Erasing this way keeps the
    // others in enabling order.
    Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end());
    particles_.clear();
    playing_ = emitting_ = paused_ = false;
}

void ParticleSystem::Update() {
    if (!playing_ || paused_) return;
    Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

} // namespace engine
