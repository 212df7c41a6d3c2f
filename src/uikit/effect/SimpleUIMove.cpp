/*
 * Adds MoveVector times the frame's delta time to the anchored position: (0, 60) over a 0.05 s
 * frame adds 3 to y.
 */
#include "uikit/effect/SimpleUIMove.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"

namespace KV {

void SimpleUIMove::Load(const nlohmann::json& p) {
    MoveVector = engine::json::Get(p, "MoveVector", MoveVector, engine::json::ToVector2);
}

void SimpleUIMove::Update() {
    if (auto* rt = rect_.get()) rt->SetAnchoredPosition(rt->anchoredPosition() + MoveVector * engine::Time::deltaTime());
}

} // namespace KV
