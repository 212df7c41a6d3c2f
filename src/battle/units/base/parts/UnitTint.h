#pragma once
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "battle/units/base/TintStack.h"

namespace engine {
class Material;
} // namespace engine

namespace KV {

class AUnit;

// A unit's tint and rim light on its skin material. The material is the renderer's on
// the unit's descendant "skin", found on first use and driven only when it has
// "_ColorMultiply"; without one every change is ignored. Buff colours stack: the
// resting tint is the normalised sum of the stack, the resting rim light the same,
// written three times as bright.
class UnitTint {
public:
    explicit UnitTint(const AUnit& unit) : unit_(unit) {}

    engine::Material* Material();
    // None restores the initial tint and rim light first and drops every stacked colour.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // Restores and drops the material and whitens the tint.
    void Release();
    // The scene object is gone: the material goes with it.
    void Forget() { material_.reset(); }
    bool HasMaterial() const { return material_ != nullptr; }

    void TurnColor(const glm::vec4& color);
    void ResetToDefaultColor() { TurnColor(defaultColor_); }
    void ResetToOriginalColor() { TurnColor(originalColor_); }
    void SetDefaultColor(const glm::vec4& color);
    void ResetDefaultColorToRemoveColor(const glm::vec4& color);
    void ResetDefaultColorToOriginalColor();

    void TurnFresnel(const glm::vec4& color);
    void ResetToDefaultFresnelColor();
    void ResetToOriginalFresnelColor();
    void SetDefaultFresnelColor(const glm::vec4& color);
    void ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color);
    void ResetDefaultFresnelColorToOriginalFresnelColor();

    const glm::vec4& CurrentColor() const { return currentColor_; }
    const glm::vec4& DefaultColor() const { return defaultColor_; }
    const glm::vec4& CurrentFresnelColor() const { return currentFresnelColor_; }
    const glm::vec4& DefaultFresnelColor() const { return defaultFresnelColor_; }
    bool CanBeChangeFresnelColor() const { return canBeChangeFresnelColor_; }
    const std::vector<glm::vec4>& DefaultColors() const { return DefaultColors_.Colors(); }
    const std::vector<glm::vec4>& FresnelColors() const { return FresnelColors_.Colors(); }

private:
    // The rim-light material, or none when the material has no rim light.
    engine::Material* RimMaterial();

    const AUnit& unit_;
    std::shared_ptr<engine::Material> material_;
    glm::vec4 originalColor_{1.f};
    glm::vec4 defaultColor_{1.f};
    glm::vec4 currentColor_{1.f};
    TintStack DefaultColors_;
    bool canBeChangeFresnelColor_ = false;
    glm::vec4 originalFresnelColor_{0.f, 0.f, 0.f, 1.f};
    glm::vec4 defaultFresnelColor_{0.f, 0.f, 0.f, 1.f};
    glm::vec4 currentFresnelColor_{0.f, 0.f, 0.f, 1.f};
    TintStack FresnelColors_;
};

} // namespace KV
