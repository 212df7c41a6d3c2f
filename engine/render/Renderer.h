#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Material.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of everything drawn in the world: materials and draw order. The shared
// materials are the assets themselves; `material()` makes the renderer its own copy on
// first use so that changes touch only this renderer.
class Renderer : public Component {
public:
    void Load(const nlohmann::json& properties) override;

    std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of the first material (made on first call); null
    // without materials.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool receiveShadows = true;
    bool castShadows = true;

    // Drawn at all: enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }
    // The world box the renderer covers (its object's position and scale by default).
    virtual Bounds bounds() const;

    // Live renderers in the order they were enabled (backends draw from this).
    static std::vector<Renderer*> All();

protected:
    Renderer() = default;
    Renderer(const Renderer& other);
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<bool> owned_;
    std::uint64_t order_ = 0;
};

// A renderer of a mesh; the view draws it as a box of its object's scale.
class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {};

// A mesh bent by bones (characters); drawn like a mesh.
class SkinnedMeshRenderer : public ComponentOf<SkinnedMeshRenderer, Renderer> {};

} // namespace engine
