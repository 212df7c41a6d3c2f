#pragma once

namespace engine {

// Registers the render layer's component kinds with the component registry
// ("Camera", "SpriteRenderer", "LineRenderer", "MeshRenderer", "MeshFilter", "SkinnedMeshRenderer",
// "ParticleSystem", "ParticleSystemRenderer", "Animator", the screen effects and
// "Projector").
void RegisterRenderComponents();

} // namespace engine
