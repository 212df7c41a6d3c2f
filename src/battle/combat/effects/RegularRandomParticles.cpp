/*
 * Replays a particle system on a timer that renews itself: StartLoop schedules PlayOnce after a
 * random wait, and PlayOnce plays, may set a new particle limit and calls StartLoop again. One
 * handle holds the pending wait.
 */
#include "battle/combat/effects/RegularRandomParticles.h"

#include <nlohmann/json.hpp>

#include "core/helpers/CosmeticRandom.h"
#include "engine/scene/JsonValues.h"

namespace KV {

RegularRandomParticles::RegularRandomParticles(const RegularRandomParticles& other)
    : ComponentOf(other), minNum(other.minNum), maxNum(other.maxNum), minTime(other.minTime), maxTime(other.maxTime) {}

void RegularRandomParticles::Load(const nlohmann::json& p) {
    minNum = engine::json::Get(p, "minNub", minNum);
    maxNum = engine::json::Get(p, "maxNub", maxNum);
    minTime = engine::json::Get(p, "minTime", minTime);
    maxTime = engine::json::Get(p, "maxTime", maxTime);
}

void RegularRandomParticles::OnDisable() {
    startHandle.Cancel();
    startHandle = {};
}

void RegularRandomParticles::StartLoop() {
    // Drops a wait still pending, so two loops cannot run at once.
    startHandle.Cancel();
    if (!ParticleSystem.get()) return;
    // The callback captures a bare this, so the handle must be cancelled before the object goes.
    qo_Timer::In(CosmeticRandom::Stream().Range(minTime, maxTime), [this] { PlayOnce(); }, &startHandle);
}

void RegularRandomParticles::PlayOnce() {
    engine::ParticleSystem* ps = ParticleSystem.get();
    if (!ps) return;
    ps->Play();
    if (minNum != 0 && minNum < maxNum) ps->maxParticles = CosmeticRandom::Stream().Range(minNum, maxNum + 1);
    StartLoop();
}

} // namespace KV
