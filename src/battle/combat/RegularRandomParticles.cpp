/*
 * Replays a particle system at random intervals. StartLoop waits between minTime and maxTime, then
 * PlayOnce plays and calls StartLoop again, so the chain runs until OnDisable cancels it or the
 * particle system is gone.
 */
#include "battle/combat/RegularRandomParticles.h"

#include <nlohmann/json.hpp>

#include "battle/combat/ScriptRandom.h"
#include "engine/scene/JsonValues.h"

namespace KV {

// Copies the settings only, so a clone does not share the source's pending timer.
RegularRandomParticles::RegularRandomParticles(const RegularRandomParticles& other)
    : ComponentOf(other), minNub(other.minNub), maxNub(other.maxNub), minTime(other.minTime), maxTime(other.maxTime) {}

void RegularRandomParticles::Load(const nlohmann::json& p) {
    minNub = engine::json::Get(p, "minNub", minNub);
    maxNub = engine::json::Get(p, "maxNub", maxNub);
    minTime = engine::json::Get(p, "minTime", minTime);
    maxTime = engine::json::Get(p, "maxTime", maxTime);
}

void RegularRandomParticles::OnDisable() {
    startHandle.Cancel();
    startHandle = {};
}

void RegularRandomParticles::StartLoop() {
    startHandle.Cancel();
    if (!ParticleSystem.get()) return;
    qo_Timer::In(ScriptRandom::Range(minTime, maxTime), [this] { PlayOnce(); }, &startHandle);
}

void RegularRandomParticles::PlayOnce() {
    engine::ParticleSystem* ps = ParticleSystem.get();
    if (!ps) return;
    ps->Play();
    // A minNub of 0, or one not below maxNub (5 and 5), leaves the particle cap as it was.
    if (minNub != 0 && minNub < maxNub) ps->maxParticles = ScriptRandom::Range(minNub, maxNub + 1);
    StartLoop();
}

} // namespace KV
