#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Sprite;
} // namespace engine

namespace KV {

// Particles that appear at a source and, after a short random delay each, home in on
// a target; each arriving particle dies and is reported once.
class ParticleFlyEffector : public engine::ComponentOf<ParticleFlyEffector> {
public:
    using EndAction = std::function<void(const engine::Particle&)>;
    // Parked marker objects at most.
    static constexpr int MaxTempGOs = 7;

    ParticleFlyEffector();
    ParticleFlyEffector(const ParticleFlyEffector& other);
    void Load(const nlohmann::json& p) override;

    // Starts a flight of at most `_MaxSize` particles from `_from` to `_to` (their places
    // now, plus the offsets); `WHrate` is each particle's height over its width, `size`
    // its size factor. Null when there is no particle system.
    ParticleFlyEffector* Set(const engine::Transform& _from, const engine::Transform& _to, const glm::vec3& _fromOffset,
                             const glm::vec3& _toOffset, int _MaxSize, float WHrate, EndAction _p_EndAction,
                             float size);

    // The particles drawn with the sprite's part of its texture; none keeps the look.
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);

    // The marker pool shared by every flight.
    static engine::GameObject* GetTempGO(const std::string& name);
    static void RecycleTempGO(engine::GameObject* marker);
    static int ParkedTempGOs();

    engine::Ref<engine::Transform> f_pos;
    engine::Ref<engine::Transform> t_pos;
    // Homing time scale.
    float time = 50.f;
    engine::ParticleSystem* particleSys = nullptr;
    std::vector<engine::Particle> particles;
    std::vector<float> m_pStarter;
    std::vector<float> m_pLerp;
    EndAction p_EndAction;
    glm::vec3 fromOffset{0.f};
    glm::vec3 toOffset{0.f};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static std::vector<engine::Ref<engine::GameObject>>& tempGOs();
};

} // namespace KV
