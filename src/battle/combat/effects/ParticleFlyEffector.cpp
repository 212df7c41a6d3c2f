/*
 * Runs flights of particles toward a target by moving the particles itself. Set takes two marker
 * objects from a shared static pool, places them at the source and the target and makes the target
 * marker the simulation origin, so Update only has to pull positions toward zero. Particles that
 * arrive are aged to their end and reported through the end action. Disabling, or a new Set, gives
 * the markers back to the pool, and Update does nothing while either marker is missing.
 */
#include "battle/combat/effects/ParticleFlyEffector.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "core/helpers/CosmeticRandom.h"
#include "core/media/GOPool.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

ParticleFlyEffector::ParticleFlyEffector() { WantUpdate(); }

// A copy starts without a flight: only the settings are copied.
ParticleFlyEffector::ParticleFlyEffector(const ParticleFlyEffector& o)
    : engine::ComponentOf<ParticleFlyEffector>(o), time(o.time) {}

// A missing key keeps the present value. Update divides by it, so a larger time makes the homing
// slower.
void ParticleFlyEffector::Load(const nlohmann::json& p) { time = p.value("time", time); }

std::vector<engine::Ref<engine::GameObject>>& ParticleFlyEffector::tempGOs() {
    static std::vector<engine::Ref<engine::GameObject>> parked;
    return parked;
}

// Reuses the marker parked last, skipping those whose object is gone, and creates one only when
// none is left. The caller must place it, since a reused marker has an old position.
engine::GameObject* ParticleFlyEffector::GetTempGO(const std::string& name) {
    auto& parked = tempGOs();
    while (!parked.empty()) {
        engine::GameObject* go = parked.back().get();
        parked.pop_back();
        if (go) {
            go->SetName(name);
            return go;
        }
    }
    return engine::GameObject::Create(name, &GOPool::PoolParentTF());
}

void ParticleFlyEffector::RecycleTempGO(engine::GameObject* marker) {
    if (!marker) return;
    auto& parked = tempGOs();
    // Dead references are dropped first so that they do not count against the limit; with 7 live
    // markers parked, an eighth is destroyed instead.
    std::erase_if(parked, [](const engine::Ref<engine::GameObject>& r) { return !r.Exists(); });
    if (static_cast<int>(parked.size()) < MaxTempGOs)
        parked.emplace_back(marker);
    else
        GameObjectExtension::Destroy(marker, -1.f);
}

int ParticleFlyEffector::ParkedTempGOs() {
    auto& parked = tempGOs();
    std::erase_if(parked, [](const engine::Ref<engine::GameObject>& r) { return !r.Exists(); });
    return static_cast<int>(parked.size());
}

void ParticleFlyEffector::Awake() {
    particleSys = GetComponent<engine::ParticleSystem>();
    if (particleSys) particleSys->simulationSpeed = 2.f;
    m_pStarter.clear();
    m_pLerp.clear();
}

void ParticleFlyEffector::OnEnable() {
    if (particleSys) particleSys->Play();
}

void ParticleFlyEffector::OnDisable() {
    if (engine::Transform* f = f_pos.get()) RecycleTempGO(&f->gameObject());
    if (engine::Transform* t = t_pos.get()) RecycleTempGO(&t->gameObject());
    // Cleared so that a later Set cannot park the same markers a second time.
    f_pos.reset();
    t_pos.reset();
    m_pStarter.clear();
    m_pLerp.clear();
}

ParticleFlyEffector* ParticleFlyEffector::Set(const engine::Transform& _from, const engine::Transform& _to,
                                              const glm::vec3& _fromOffset, const glm::vec3& _toOffset, int _MaxSize,
                                              float WHrate, EndAction _p_EndAction, float size) {
    // Returns before anything is changed, so a former flight and its end action stay as they were.
    if (!particleSys) return nullptr;
    _MaxSize = std::max(_MaxSize, 0);
    fromOffset = _fromOffset;
    toOffset = _toOffset;
    p_EndAction = std::move(_p_EndAction);
    // A second flight of the same effect hands its former markers back first.
    if (engine::Transform* f = f_pos.get()) RecycleTempGO(&f->gameObject());
    if (engine::Transform* t = t_pos.get()) RecycleTempGO(&t->gameObject());
    engine::GameObject* from = GetTempGO("Fly_Particle_From");
    from->transform().SetPosition(_from.position() + fromOffset);
    f_pos = &from->transform();
    engine::GameObject* to = GetTempGO("Fly_Particle_Target");
    to->transform().SetPosition(_to.position() + toOffset);
    t_pos = &to->transform();
    transform().SetPosition(from->transform().position());

    particleSys->simulationSpace = engine::ParticleSystemSimulationSpace::Custom;
    // Particle positions are now relative to the target marker, so zero is the target; the homing
    // in Update rests on this.
    particleSys->customSimulationSpace = t_pos.get();
    particleSys->maxParticles = _MaxSize;
    if (WHrate != 1.f) {
        particleSys->startSize3D = true;
        particleSys->startSizeYMultiplier = WHrate;
    } else {
        particleSys->startSize3D = false;
    }
    particleSys->startSizeMultiplier = size;
    particles.assign(static_cast<std::size_t>(_MaxSize), engine::Particle{});
    for (int i = 0; i < _MaxSize; ++i) {
        m_pStarter.push_back(CosmeticRandom::Stream().Range(1.f, 2.f));
        m_pLerp.push_back(0.f);
    }
    return this;
}

void ParticleFlyEffector::Update() {
    if (!f_pos.get() || !t_pos.get() || !particleSys) return;
    const int n = particleSys->GetParticles(particles);
    const float L = particleSys->startLifetime.constantMax;
    const float dt = engine::Time::deltaTime();
    const std::size_t slots = std::min(m_pStarter.size(), m_pLerp.size());
    for (int i = 0; i < n; ++i) {
        engine::Particle& p = particles[static_cast<std::size_t>(i)];
        const std::size_t s = static_cast<std::size_t>(i);
        // A particle waits for its random start: with both lifetimes at 5 and a start of 1.5, it
        // homes once less than 3.5 remains, that is, past age 1.5.
        if (s < slots && p.lifetime - p.age < L - m_pStarter[s]) {
            m_pLerp[s] += dt;
            // The share of the remaining way covered in one update grows with the time spent
            // homing: at time 50, one second gives 1 x 2 / 50 = 0.04, and 25 seconds give the
            // whole way.
            const float k = std::clamp(m_pLerp[s] * 2.f / time, 0.f, 1.f);
            p.position = p.position + (glm::vec3(0.f) - p.position) * k;
        }
        // The age test keeps a particle already at its end from being reported again.
        if (glm::length(p.position) < 0.1f && p.age < p.lifetime) {
            p.age = p.lifetime;
            if (p_EndAction) p_EndAction(p);
        }
    }
    // The loop changed copies, so nothing moves until they are written back.
    particleSys->SetParticles(particles, n);
}

void ParticleFlyEffector::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture) return;
    engine::ParticleSystemRenderer* renderer =
        particleSys ? particleSys->gameObject().GetComponent<engine::ParticleSystemRenderer>() : nullptr;
    if (!renderer) renderer = gameObject().GetComponentInChildren<engine::ParticleSystemRenderer>(true);
    auto material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    const float w = static_cast<float>(sprite->texture->width());
    const float h = static_cast<float>(sprite->texture->height());
    material->SetMainTexture(sprite->texture);
    if (w > 0.f && h > 0.f) {
        // A rect at (128, 64) of 64 by 64 in a 512 by 256 texture gives scale (0.125, 0.25) and
        // offset (0.25, 0.25).
        material->SetTextureScale("_MainTex", {sprite->rect.z / w, sprite->rect.w / h});
        material->SetTextureOffset("_MainTex", {sprite->rect.x / w, sprite->rect.y / h});
    }
}

} // namespace KV
