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
    if (!material || !material->HasProperty(TintProperty)) return nullptr;
    material_ = std::move(material);
    oringalColor_ = defaultColor_ = material_->GetColor(TintProperty);
    canBeChangeFreneslColor_ = material_->HasProperty(RimProperty);
    oringalFreneslColor_ = canBeChangeFreneslColor_ ? material_->GetColor(RimProperty) : glm::vec4(0.f, 0.f, 0.f, 1.f);
    if (canBeChangeFreneslColor_) material_->SetFloat(RimPowerProperty, 2.f * vo_.HitRadius + 0.5f);
    defaultFreneslColor_ = oringalFreneslColor_;
    return material_.get();
}

void AUnit::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) {
        ResetDefaultColorToOriginalColor();
        ResetDefaultFreneslColorToOriginalFreneslColor();
        canBeChangeFreneslColor_ = false;
    }
    material_ = std::move(material);
}

// --- tint ---

void AUnit::TurnColor(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m) return;
    m->SetColor(TintProperty, color);
    currentColor_ = color;
}

void AUnit::ResetToDefaultColor() { TurnColor(defaultColor_); }

void AUnit::ResetToOriginalColor() { TurnColor(oringalColor_); }

void AUnit::SetDefaultColor(const glm::vec4& color) {
    if (!Material()) return;
    defaultColor_ = DefaultColors_.Push(color);
    TurnColor(defaultColor_);
}

void AUnit::ResetDefaultColorToRemoveColor(const glm::vec4& color) {
    if (!Material()) return;
    defaultColor_ = DefaultColors_.Pop(color, oringalColor_);
    TurnColor(defaultColor_);
}

void AUnit::ResetDefaultColorToOriginalColor() {
    if (!Material()) return;
    DefaultColors_.Clear();
    defaultColor_ = oringalColor_;
    TurnColor(defaultColor_);
}

// --- rim light ---

namespace {
void WriteRim(engine::Material& m, glm::vec4& current, const glm::vec4& color) {
    m.SetColor(RimProperty, color);
    current = color;
}
} // namespace

void AUnit::TurnFrenesl(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m || !canBeChangeFreneslColor_) return;
    WriteRim(*m, currentFreneslColor_, color * RimFactor);
}

void AUnit::ResetToDefaultFreneslColor() {
    engine::Material* m = Material();
    if (!m || !canBeChangeFreneslColor_) return;
    // The initial rim colour is written unscaled; a stacked one three times as bright.
    const bool stacked = !FreneslColors_.Colors().empty();
    WriteRim(*m, currentFreneslColor_, stacked ? defaultFreneslColor_ * RimFactor : defaultFreneslColor_);
}

void AUnit::ResetToOriginalFreneslColor() {
    engine::Material* m = Material();
    if (!m || !canBeChangeFreneslColor_) return;
    WriteRim(*m, currentFreneslColor_, oringalFreneslColor_);
}

void AUnit::SetDefaultFresnelColor(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m || !canBeChangeFreneslColor_) return;
    defaultFreneslColor_ = FreneslColors_.Push(color);
    WriteRim(*m, currentFreneslColor_, defaultFreneslColor_ * RimFactor);
}

void AUnit::ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color) {
    engine::Material* m = Material();
    if (!m || !canBeChangeFreneslColor_) return;
    defaultFreneslColor_ = FreneslColors_.Pop(color, oringalFreneslColor_);
    const bool stacked = !FreneslColors_.Colors().empty();
    WriteRim(*m, currentFreneslColor_, stacked ? defaultFreneslColor_ * RimFactor : defaultFreneslColor_);
}

void AUnit::ResetDefaultFreneslColorToOriginalFreneslColor() {
    engine::Material* m = Material();
    if (!m || !canBeChangeFreneslColor_) return;
    FreneslColors_.Clear();
    defaultFreneslColor_ = oringalFreneslColor_;
    WriteRim(*m, currentFreneslColor_, oringalFreneslColor_);
}

} // namespace KV
