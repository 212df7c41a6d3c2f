/*
 * Collects the positions of ground creatures each frame and uploads them to the grass material. It
 * works only between SetMaterial and Drop, which create and discard the point buffer together with
 * the material.
 */
#include "battle/core/view/GrassPress.h"

#include <vector>

#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleManager.h"
#include "engine/resources/Material.h"

namespace KV {

void GrassPress::SetMaterial(std::shared_ptr<engine::Material> material) {
    GrassMaterial_ = std::move(material);
    GrassPressPoints_.emplace();
    GrassPressPoints_->fill(glm::vec4(0.f));
    if (GrassMaterial_) GrassMaterial_->SetInt("_ObsPosCount", 0);
}

void GrassPress::Drop() {
    if (GrassMaterial_) GrassMaterial_->SetInt("_ObsPosCount", 0);
    GrassMaterial_.reset();
    GrassPressPoints_.reset();
}

void GrassPress::Update(const IBattleManager& manager) {
    if (!GrassMaterial_ || !GrassPressPoints_) return;
    std::size_t count = 0;
    for (const auto& [id, unit] : manager.ActiveUnits()) {
        if (count >= MaxPoints) break;
        if (!unit || unit->UType() != UnitType::Creature) continue;
        const auto* creature = dynamic_cast<const ACreature*>(unit);
        if (!creature || creature->IsFlyCreature()) continue;
        // A radius of exactly 0.6 takes the lower lift. A creature at (4, 0, 7) with radius 0.5
        // yields the point (4, 1.65, 6.7).
        const float lift = unit->VO().HitRadius < 0.6f ? 1.65f : 1.3f;
        const glm::vec3 at = creature->Position() - glm::vec3(0.f, 0.f, 0.3f) + glm::vec3(0.f, lift, 0.f);
        (*GrassPressPoints_)[count++] = glm::vec4(at, 0.f);
    }
    if (count == 0) return;
    // All 30 entries are sent; those past the count are zeros or leftovers from earlier frames,
    // and the count set below marks where the current ones end.
    GrassMaterial_->SetVectorArray("_ObsPoses",
                                   std::vector<glm::vec4>(GrassPressPoints_->begin(), GrassPressPoints_->end()));
    GrassMaterial_->SetInt("_ObsPosCount", static_cast<int>(count));
}

} // namespace KV
