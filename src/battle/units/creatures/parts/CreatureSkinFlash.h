#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace KV {

// The white flash of a creature that is entering or previewed, and the shine of one
// being placed (on the "Bullet" layer). Both swap the "skin" renderers under the
// creature's body to one flash copy of the skin material, made once for the first held
// skin material's shader, and give each renderer its own material (and layer) back.
// Nothing happens without a body. Main thread only.
class CreatureSkinFlash {
public:
    void SetFlush(engine::Transform* body, bool flag);
    void SetShining(engine::Transform* body, bool flag);
    bool IsFlush() const { return isFlush; }
    bool IsShining() const { return isShining; }
    const std::shared_ptr<engine::Material>& FlushMaterial() const { return flushMaterial; }
    // Ends both and forgets every held material (the creature is handed back).
    void Release(engine::Transform* body);
    // Neither on (a fresh creature).
    void Reset() { isFlush = isShining = false; }

private:
    static std::vector<engine::Renderer*> SkinRenderers(engine::Transform* body);
    void MakeFlushMaterial(float timeEffectValue);
    void RestoreSkinMaterials();

    // Each skin renderer's own material and layer, held while flashing or shining.
    std::vector<std::pair<engine::Renderer*, std::shared_ptr<engine::Material>>> originalMaterial;
    std::vector<std::pair<engine::Renderer*, int>> LayerBeforeShining;
    std::shared_ptr<engine::Material> flushMaterial;
    bool isFlush = false;
    bool isShining = false;
};

} // namespace KV
