/*
 * Tints a unit and colours its rim light by writing colour properties on the material of its
 * "skin" child. Material() finds that material on first use and records its starting colours; the
 * tint and rim methods go through it and do nothing while there is none. Two stacks hold the
 * colours that are in force, and their result is the resting colour to which the unit returns
 * after a passing TurnColor or TurnFresnel.
 */
#include "battle/units/base/AUnit.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
constexpr const char* TintProperty = "_ColorMultiply";
constexpr const char* RimProperty = "_EmminsionColor";
constexpr const char* RimPowerProperty = "_FrenelPower";
constexpr float RimFactor = 3.f;
} // namespace

engine::Material* AUnit::Material() {
    if (material_) return material_.get();
    engine::Transform* skin = tf_ ? tf_->FindDeep("skin") : nullptr;
    auto* renderer = skin ? skin->gameObject().GetComponent<engine::Renderer>() : nullptr;
    std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    // A material without the tint property is not kept, so the tint methods have nothing to write
    // to. As material_ then stays empty, the next call searches again.
    if (!material || !material->HasProperty(TintProperty)) return nullptr;
    material_ = std::move(material);
    // The original colour is what remains when the stack is empty; the default colour is the
    // present resting colour. They start out equal and part at the first push.
    originalColor_ = defaultColor_ = material_->GetColor(TintProperty);
    canBeChangeFresnelColor_ = material_->HasProperty(RimProperty);
    originalFresnelColor_ = canBeChangeFresnelColor_ ? material_->GetColor(RimProperty) : glm::vec4(0.f, 0.f, 0.f, 1.f);
    // The power grows with the unit's hit radius: 0.5 gives 1.5 and 1 gives 2.5.
    if (canBeChangeFresnelColor_) material_->SetFloat(RimPowerProperty, 2.f * vo_.HitRadius + 0.5f);
    defaultFresnelColor_ = originalFresnelColor_;
    return material_.get();
}

void AUnit::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) {
        // The resets run first because they write to the material still held, giving it back its
        // starting colours and emptying both stacks. The rim flag is cleared after them, since the
        // rim reset returns early once it is false.
        ResetDefaultColorToOriginalColor();
        ResetDefaultFresnelColorToOriginalFresnelColor();
        canBeChangeFresnelColor_ = false;
    }
    material_ = std::move(material);
}

// --- tint ---

void AUnit::TurnColor(const glm::vec4& color) {
    // Changes the shown colour alone. The stack and defaultColor_ stay, so ResetToDefaultColor can
    // undo it.
    engine::Material* m = Material();
    if (!m) return;
    m->SetColor(TintProperty, color);
    currentColor_ = color;
}

void AUnit::ResetToDefaultColor() { TurnColor(defaultColor_); }

// Shows the starting colour but leaves the stack and the resting colour untouched, unlike
// ResetDefaultColorToOriginalColor, which clears both.
void AUnit::ResetToOriginalColor() { TurnColor(originalColor_); }

void AUnit::SetDefaultColor(const glm::vec4& color) {
    if (!Material()) return;
    // The starting colour is not part of the sum: the first stacked colour replaces it.
    defaultColor_ = DefaultColors_.Push(color);
    TurnColor(defaultColor_);
}

void AUnit::ResetDefaultColorToRemoveColor(const glm::vec4& color) {
    if (!Material()) return;
    // Passing originalColor_ makes the starting colour come back when the last stacked colour is
    // taken off.
    defaultColor_ = DefaultColors_.Pop(color, originalColor_);
    TurnColor(defaultColor_);
}

void AUnit::ResetDefaultColorToOriginalColor() {
    if (!Material()) return;
    DefaultColors_.Clear();
    defaultColor_ = originalColor_;
    TurnColor(defaultColor_);
}

// --- rim light ---

namespace {
void WriteRim(engine::Material& m, glm::vec4& current, const glm::vec4& color) {
    m.SetColor(RimProperty, color);
    current = color;
}
} // namespace

void AUnit::TurnFresnel(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m || !canBeChangeFresnelColor_) return;
    // The factor scales all four channels, alpha included: (0.5, 0.2, 0, 1) is written as (1.5,
    // 0.6, 0, 3).
    WriteRim(*m, currentFresnelColor_, color * RimFactor);
}

void AUnit::ResetToDefaultFresnelColor() {
    engine::Material* m = Material();
    if (!m || !canBeChangeFresnelColor_) return;
    // The initial rim colour is written unscaled; a stacked one three times as bright.
    const bool stacked = !FresnelColors_.Colors().empty();
    WriteRim(*m, currentFresnelColor_, stacked ? defaultFresnelColor_ * RimFactor : defaultFresnelColor_);
}

void AUnit::ResetToOriginalFresnelColor() {
    engine::Material* m = Material();
    if (!m || !canBeChangeFresnelColor_) return;
    WriteRim(*m, currentFresnelColor_, originalFresnelColor_);
}

void AUnit::SetDefaultFresnelColor(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m || !canBeChangeFresnelColor_) return;
    // The resting rim colour is stored unscaled and multiplied only when written, so repeated
    // resets do not brighten it further.
    defaultFresnelColor_ = FresnelColors_.Push(color);
    WriteRim(*m, currentFresnelColor_, defaultFresnelColor_ * RimFactor);
}

void AUnit::ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m || !canBeChangeFresnelColor_) return;
    defaultFresnelColor_ = FresnelColors_.Pop(color, originalFresnelColor_);
    // Tested after the pop, so that taking off the last colour counts as unstacked and the
    // starting rim colour is written without the factor.
    const bool stacked = !FresnelColors_.Colors().empty();
    WriteRim(*m, currentFresnelColor_, stacked ? defaultFresnelColor_ * RimFactor : defaultFresnelColor_);
}

void AUnit::ResetDefaultFresnelColorToOriginalFresnelColor() {
    engine::Material* m = Material();
    if (!m || !canBeChangeFresnelColor_) return;
    FresnelColors_.Clear();
    defaultFresnelColor_ = originalFresnelColor_;
    WriteRim(*m, currentFresnelColor_, originalFresnelColor_);
}

} // namespace KV
