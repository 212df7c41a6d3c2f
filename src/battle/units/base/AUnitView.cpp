/*
 * Gives a unit its scene object and keeps the unit's pointers into it. InitView finds the
 * template, takes a copy from GOPool and hands it to SetGO, which looks up the named children,
 * registers the box colliders and binds the animation. InitView then places the copy and sets its
 * side ring, triggers and shadows. SetGO with null runs the same lookups to clear the pointers and
 * makes the tint, shadow and animation parts let go.
 */
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/parts/UnitViewTemplate.h"
#include "contracts/IBattleBody.h"
#include "contracts/IBattleModel.h"
#include "core/ecs/MonoMap.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GOPool.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
// A null root gives null here, and the fallback in Deep, which lets SetGO(nullptr) clear its
// pointers without a separate path.
engine::Transform* Child(engine::Transform* root, const char* name) { return root ? root->Find(name) : nullptr; }
engine::Transform* Deep(engine::Transform* root, const char* name, engine::Transform* fallback) {
    engine::Transform* found = root ? root->FindDeep(name) : nullptr;
    return found ? found : fallback;
}

// The ring under a unit in its side's colour (the HP bars' colours): blue for the
// player, red for the enemy, yellow for the third side; none for a unit of no side.
void PaintSideRing(engine::Transform* root, Combater side) {
    engine::Transform* ring = Child(root, "SideRing");
    auto* renderer = ring ? ring->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    renderer->color = side == Combater::Player  ? glm::vec4(0.25f, 0.55f, 0.94f, 0.85f)
                      : side == Combater::Enemy ? glm::vec4(0.88f, 0.28f, 0.28f, 0.85f)
                      : side == Combater::Third ? glm::vec4(0.94f, 0.78f, 0.24f, 0.85f)
                                                : glm::vec4(0.f);
}
} // namespace

const engine::GameObject* AUnit::ViewTemplate() const {
    const IBattleModel* run = fight_ ? fight_->Run() : nullptr;
    return UnitViewTemplate::Find(vo_, run ? run->MassifType() : 0);
}

void AUnit::InitView() {
    glm::vec3 placement(0.f, 1000.f, 1000.f);
    if (go_) {
        // The position is read before DropScene, while tf_ still belongs to the old object, so a
        // rebuilt view stands where the last one stood. A first view starts at the point above.
        placement = tf_->position();
        DropScene();
    }
    const engine::GameObject* tmpl = ViewTemplate();
    if (!tmpl) {
        // A unit without an appearance is meant to have no look.
        if (!vo_.Appearance.empty())
            engine::log::Error("AUnit: unit {} (function type {}) has no template \"{}\"; it is built without a look",
                               vo_.ID, vo_.FunctionType, vo_.Appearance);
        return;
    }
    // The factor multiplies the part's present scale: 1 becomes 0.9, and a second run on the same
    // copy would make it 0.81.
    engine::GameObject* go = GOPool::Create(tmpl, false, [](engine::GameObject* copy) {
        for (const char* name : {"Body", "SimpleShadow"})
            if (engine::Transform* part = copy->transform().Find(name)) part->SetLocalScale(part->localScale() * 0.9f);
    });
    SetGO(go);
    if (!go_) return;
    tf_->SetPosition(placement);
    PaintSideRing(tf_, CombatIdentify_);
    // A unit held in the bag has its triggers turned off. This waits for SetGO, which registers
    // the colliders that SetTriggers walks.
    if (Model::BagObj().Have(static_cast<const IUnit*>(this))) SetTriggersOff();
    shadows_.Adopt();
    if (IBattleBody* fight = Fight()) TurnShadowMode(fight->MapView().CurUnitShadowCasterMode());
    RefreshPositions();
}

void AUnit::SetGO(engine::GameObject* go) {
    // Logs off the old object's colliders while go_ still names it; after the assignment below the
    // old object could no longer be reached from here.
    if (go_) Singleton<MonoMap>::Dock().LogOff<engine::BoxCollider>(*this, go_);
    go_ = go;
    tf_ = go ? &go->transform() : nullptr;
    pivot_ = Child(tf_, "Pivot");
    // The pivot falls back to CenterTF and then to the root, so a unit with a scene object has a
    // pivot. It must be settled before the hit and HUD anchors, which fall back to it.
    if (!pivot_) pivot_ = Child(tf_, "CenterTF");
    if (!pivot_) pivot_ = tf_;
    hitTF_ = Deep(tf_, "HitPos", pivot_);
    hudTF_ = Deep(tf_, "Hud", pivot_);
    const char* fires[3] = {"FireTF1", "FireTF2", "FireTF3"};
    // Fire points have no fallback, so FireTF can give null even for an index from 0 to 2.
    for (int i = 0; i < 3; ++i) fireTF_[i] = Child(tf_, fires[i]);
    InitPathFindingPoints();
    if (go_) Singleton<MonoMap>::Dock().Register<engine::BoxCollider>(*this, go_, true);
    if (go_) {
        animation_.Bind(*go_);
        return;
    }
    tint_.Forget();
    shadows_.Forget();
    animation_.Unbind();
    // With no transform left to read, the stored positions are moved to the far parking place
    // rather than left on the field.
    Position_ = PivotPosition_ = glm::vec3(FarParking);
}

engine::Transform* AUnit::FireTF(std::int32_t index) const {
    return index >= 0 && index < 3 ? fireTF_[index] : nullptr;
}

void AUnit::SetTriggers(bool enabled) {
    const auto* boxes = Singleton<MonoMap>::Dock().GetAllMonos<engine::BoxCollider>(*this);
    if (!boxes) return;
    for (const auto& box : *boxes)
        if (engine::BoxCollider* b = box.get()) b->SetEnabled(enabled);
}

void AUnit::InitPathFindingPoints() {
    // Cleared before the lookup, so that no pointer into an earlier scene object stays when the
    // new one has no points.
    PathFindingPoints_.clear();
    engine::Transform* points = tf_ ? tf_->Find("PathFindingPoints") : nullptr;
    if (!points) return;
    for (int i = 0; i < points->childCount(); ++i) {
        engine::Transform* child = points->GetChild(i);
        // Keyed by the child's name: of two children with the same name, the later one is kept.
        PathFindingPoints_[child->gameObject().name()] = child;
    }
}

std::vector<glm::vec3> AUnit::PathFindingPointPositions() const {
    std::vector<glm::vec3> positions;
    // Positions are read from the transforms at each call, so they follow the unit as it moves.
    for (const auto& [name, point] : PathFindingPoints_) positions.push_back(point->position());
    return positions;
}

} // namespace KV
