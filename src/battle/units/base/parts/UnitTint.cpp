/*
 * Writes a unit's tint and rim light to its skin material. Material finds and caches that material
 * and reads its initial colours, and the colour methods go through it or through RimMaterial
 * before they write. Each of the two lights has an original colour, a default one derived from its
 * stack, and a current one that was last written. A Turn call changes only the current colour, so
 * a Reset call can return to the default or original.
 */
#include "battle/units/base/parts/UnitTint.h"

#include "battle/units/base/AUnit.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
// Looked up in the material by these exact spellings. If either of the first two differed from the
// shader's, HasProperty would fail and the tint or the rim light would be ignored.
constexpr const char* TintProperty = "_ColorMultiply";
constexpr const char* RimProperty = "_EmminsionColor";
constexpr const char* RimPowerProperty = "_FrenelPower";
constexpr float RimFactor = 3.f;
} // namespace

engine::Material* UnitTint::Material() {
    // Only a success is cached; while no fitting material is found, each call searches again.
    if (material_) return material_.get();
    engine::Transform* root = unit_.TF();
    engine::Transform* skin = root ? root->FindDeep("skin") : nullptr;
    auto* renderer = skin ? skin->gameObject().GetComponent<engine::Renderer>() : nullptr;
    std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    if (!material || !material->HasProperty(TintProperty)) return nullptr;
    material_ = std::move(material);
    // Read before anything is written, because these values are what every later restore goes back
    // to.
    originalColor_ = defaultColor_ = material_->GetColor(TintProperty);
    canBeChangeFresnelColor_ = material_->HasProperty(RimProperty);
    originalFresnelColor_ = canBeChangeFresnelColor_ ? material_->GetColor(RimProperty) : glm::vec4(0.f, 0.f, 0.f, 1.f);
    // Grows with the unit's size: a hit radius of 0.5 gives 1.5, and 1 gives 2.5.
    if (canBeChangeFresnelColor_) material_->SetFloat(RimPowerProperty, 2.f * unit_.VO().HitRadius + 0.5f);
    defaultFresnelColor_ = originalFresnelColor_;
    return material_.get();
}

void UnitTint::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) {
        // Both resets write to the old material, so they run before it is replaced, and before the
        // rim flag is cleared, since RimMaterial gives none without it.
        ResetDefaultColorToOriginalColor();
        ResetDefaultFresnelColorToOriginalFresnelColor();
        canBeChangeFresnelColor_ = false;
    }
    material_ = std::move(material);
}

void UnitTint::Release() {
    // Without this test, SetMaterial would look up a material only to restore and drop it.
    if (material_) SetMaterial(nullptr);
    originalColor_ = defaultColor_ = currentColor_ = glm::vec4(1.f);
    // Cleared here as well, since the resets above are skipped when no material is held.
    DefaultColors_.Clear();
    FresnelColors_.Clear();
}

// --- tint ---

void UnitTint::TurnColor(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m) return;
    m->SetColor(TintProperty, color);
    currentColor_ = color;
}

void UnitTint::SetDefaultColor(const glm::vec4& color) {
    if (!Material()) return;
    defaultColor_ = DefaultColors_.Push(color);
    // The stacked result is shown at once, replacing any passing TurnColor.
    TurnColor(defaultColor_);
}

void UnitTint::ResetDefaultColorToRemoveColor(const glm::vec4& color) {
    if (!Material()) return;
    defaultColor_ = DefaultColors_.Pop(color, originalColor_);
    TurnColor(defaultColor_);
}

void UnitTint::ResetDefaultColorToOriginalColor() {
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

engine::Material* UnitTint::RimMaterial() {
    engine::Material* m = Material();
    // Material has to come first: on first use it is the call that sets the rim flag read after
    // it.
    return m && canBeChangeFresnelColor_ ? m : nullptr;
}

void UnitTint::TurnFresnel(const glm::vec4& color) {
    engine::Material* m = RimMaterial();
    if (!m) return;
    // Alpha is scaled too: (0.2, 0.1, 0, 1) is written as (0.6, 0.3, 0, 3), and
    // CurrentFresnelColor returns that scaled value.
    WriteRim(*m, currentFresnelColor_, color * RimFactor);
}

void UnitTint::ResetToDefaultFresnelColor() {
    engine::Material* m = RimMaterial();
    if (!m) return;
    // The initial rim colour is written unscaled; a stacked one three times as bright.
    const bool stacked = !FresnelColors_.Colors().empty();
    WriteRim(*m, currentFresnelColor_, stacked ? defaultFresnelColor_ * RimFactor : defaultFresnelColor_);
}

// Leaves the stack and the default colour alone, so ResetToDefaultFresnelColor can bring the
// stacked light back.
void UnitTint::ResetToOriginalFresnelColor() {
    engine::Material* m = RimMaterial();
    if (!m) return;
    WriteRim(*m, currentFresnelColor_, originalFresnelColor_);
}

void UnitTint::SetDefaultFresnelColor(const glm::vec4& color) {
    engine::Material* m = RimMaterial();
    if (!m) return;
    // The default is kept unscaled and multiplied only when written, so repeated writes do not
    // brighten it further.
    defaultFresnelColor_ = FresnelColors_.Push(color);
    WriteRim(*m, currentFresnelColor_, defaultFresnelColor_ * RimFactor);
}

void UnitTint::ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color) {
    engine::Material* m = RimMaterial();
    if (!m) return;
    defaultFresnelColor_ = FresnelColors_.Pop(color, originalFresnelColor_);
    // Read after Pop, so removing the last colour writes the initial rim light without the factor
    // of 3.
    const bool stacked = !FresnelColors_.Colors().empty();
    WriteRim(*m, currentFresnelColor_, stacked ? defaultFresnelColor_ * RimFactor : defaultFresnelColor_);
}

void UnitTint::ResetDefaultFresnelColorToOriginalFresnelColor() {
    engine::Material* m = RimMaterial();
    if (!m) return;
    // Drops the stack together with the default; otherwise the next Push would mix with the old
    // colours.
    FresnelColors_.Clear();
    defaultFresnelColor_ = originalFresnelColor_;
    WriteRim(*m, currentFresnelColor_, originalFresnelColor_);
}

} // namespace KV
