#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// A number that is either one constant or drawn between two constants per particle.
struct MinMaxCurve {
    float constantMin = 0.f;
    float constantMax = 0.f;
    bool twoConstants = false;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    static MinMaxCurve Between(float a, float b) {
        MinMaxCurve c;
        c.constantMin = a;
        c.constantMax = b;
        c.twoConstants = true;
        return c;
    }
    float constant() const { return constantMax; }
    float Sample(std::minstd_rand& rng) const;
};

// A timed group of particles emitted at once.
struct ParticleBurst {
    float time = 0.f;
    int count = 0;
};

struct Particle {
    Vector3 position{0.f};
    Vector3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Vector4 color{1.f};
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Where particle positions are kept: the world, or the space of a chosen transform
// (positions relative to it, so that transform is the origin).
enum class ParticleSystemSimulationSpace { World, Custom };

// Particles emitted from the object's place in random directions within a sphere of
// `shapeRadius`, moving at their start speed under gravity, until their life ends. The
// settings are the ones the game changes; the window draws the live particles as dots.
// Simulated on game time (or unscaled time) each frame while playing.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    void Load(const nlohmann::json& properties) override;

    // Main settings.
    float duration = 5.f;
    bool loop = true;
    float startDelay = 0.f;
    MinMaxCurve startLifetime{5.f};
    MinMaxCurve startSpeed{5.f};
    MinMaxCurve startSize{1.f};
    Vector4 startColor{1.f};
    float gravityModifier = 0.f;
    float simulationSpeed = 1.f;
    // Per-axis start size: the vertical size is the start size times the y multiplier.
    bool startSize3D = false;
    float startSizeYMultiplier = 1.f;
    // Scales every start size.
    float startSizeMultiplier = 1.f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;
    Ref<Transform> customSimulationSpace;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.f;
    std::vector<ParticleBurst> bursts;
    // Shape.
    float shapeRadius = 1.f;
    // Emission from a skinned mesh instead of the sphere (kept for the view).
    Ref<SkinnedMeshRenderer> shapeSkinnedMeshRenderer;
    // 0: derived from the object's id.
    std::uint32_t randomSeed = 0;

    // Each also acts on the particle systems below this object when `withChildren`.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Fast-forwards by `t` seconds (from the start with `restart`), then pauses.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits now, whatever the emission settings.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies the live particles into `out` (resized to fit at least them); their count.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `in`.
    void SetParticles(const std::vector<Particle>& in, int count);
    // Systems on active objects, in enabling order.
    static const std::vector<ParticleSystem*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Step(float dt);
    void Spawn(int count);
    void Restart();

    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.f;
    float delayLeft_ = 0.f;
    float emitCarry_ = 0.f;
    std::size_t nextBurst_ = 0;
};

// The drawing settings (materials) of a particle system on the same object.
class ParticleSystemRenderer : public ComponentOf<ParticleSystemRenderer, Renderer> {};

} // namespace engine
