/*
 * Binds the render layer's component classes to the names by which the component registry knows
 * them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// A name must be registered before a lookup can find it, so this has to run ahead of loading
// anything that uses these components. A new kind needs its own line here. The Renderer base is
// left out: its constructors are protected, and the kinds derived from it are registered instead.
void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<MeshFilter>("MeshFilter");
    r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    r.Register<Animator>("Animator");
    r.Register<BloomEffect>("BloomEffect");
    r.Register<VignetteEffect>("VignetteEffect");
    r.Register<OutlineEffect>("OutlineEffect");
    r.Register<DistortEffect>("DistortEffect");
    r.Register<Projector>("Projector");
}

} // namespace engine
