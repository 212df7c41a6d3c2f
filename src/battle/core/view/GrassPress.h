#pragma once
#include <array>
#include <memory>
#include <optional>

#include <glm/vec4.hpp>

namespace engine {
class Material;
}

namespace KV {

class IBattleManager;

// Grass that bends around walking creatures: the combined grass material learns the
// points where up to 30 ground creatures stand ("_ObsPoses", "_ObsPosCount").
class GrassPress {
public:
    static constexpr std::size_t MaxPoints = 30;
    using Points = std::array<glm::vec4, MaxPoints>;

    // A new grass material: new points, its count 0.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // The count set to 0 on the material, material and points dropped.
    void Drop();
    // One frame: the points of the first 30 walking ground creatures met; with none
    // the material keeps the last frame's points.
    void Update(const IBattleManager& manager);

    const std::shared_ptr<engine::Material>& GrassMaterial() const { return GrassMaterial_; }
    const std::optional<Points>& GrassPressPoints() const { return GrassPressPoints_; }

private:
    std::shared_ptr<engine::Material> GrassMaterial_;
    std::optional<Points> GrassPressPoints_;
};

} // namespace KV
