/*
 * Steps an object round its points in list order, one tween per leg. OnEnable places it at a
 * random point; Update then alternates between counting waitTime down and waiting for the tween to
 * bring the object to nextPoint. Procedure tells the two phases apart: true while the wait runs,
 * false once a leg has started.
 */
#include "battle/combat/scripts/RegularMove.h"

#include <nlohmann/json.hpp>

#include "core/helpers/CosmeticRandom.h"
#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

// The copy takes the settings alone; OnEnable draws its own start point and times.
RegularMove::RegularMove(const RegularMove& other)
    : ComponentOf(other), movePoints(other.movePoints), moveSpeed(other.moveSpeed) {}

void RegularMove::Load(const nlohmann::json& p) {
    moveSpeed = engine::json::Get(p, "moveSpeed", moveSpeed);
    if (auto it = p.find("movePoints"); it != p.end()) {
        movePoints.clear();
        for (const auto& point : *it) movePoints.push_back(engine::json::ToVector3(point));
    }
}

void RegularMove::DrawTimes() {
    doTime = CosmeticRandom::Stream().Range(5.f * moveSpeed, 20.f * moveSpeed);
    // Half of this range lies below zero, and such a draw lets the leg start without a pause.
    waitTime = CosmeticRandom::Stream().Range(-5.f * moveSpeed, 5.f * moveSpeed);
}

void RegularMove::OnEnable() {
    if (movePoints.empty()) {
        SetEnabled(false);
        return;
    }
    const int count = static_cast<int>(movePoints.size());
    curPoint = CosmeticRandom::Stream().Range(0, count);
    nextPoint = (curPoint + 1) % count;
    transform().SetPosition(movePoints[static_cast<std::size_t>(curPoint)]);
    DrawTimes();
    Procedure = true;
}

void RegularMove::OnDisable() {
    // A leg under way does not go on dragging the object while it is off.
    if (move_) move_->Kill();
    move_.reset();
}

void RegularMove::Update() {
    if (movePoints.empty()) return;
    const int count = static_cast<int>(movePoints.size());
    const engine::Vector3& next = movePoints[static_cast<std::size_t>(nextPoint % count)];
    // Arrival is read from the position, not from the tween: within 0.01 of the point the indices
    // move on and new times are drawn.
    if (glm::distance(transform().position(), next) < 0.01f) {
        curPoint = nextPoint % count;
        nextPoint = (curPoint + 1) % count;
        DrawTimes();
        Procedure = true;
    } else if (!Procedure) {
        return;
    }
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.f) {
        move_ = engine::Tweens::Move(transform(), movePoints[static_cast<std::size_t>(nextPoint)], doTime);
        Procedure = false;
    }
}

} // namespace KV
