/*
 * Stores a rectangle's size and centre, tests points against the edges derived from them, and
 * recentres on the parent.
 */
#include "core/ecs/RectComponent.h"

namespace KV {

void RectComponent::Init(float _width, float _height, float centerX, float centerY) {
    width = _width;
    height = _height;
    center = {centerX, centerY};
}

void RectComponent::Reset() {
    width = 0.f;
    height = 0.f;
    center = {0.f, 0.f};
}

// Width 4 around x 10 accepts x from 8 to 12.
bool RectComponent::IsContain(glm::vec2 pos) const {
    return Left() <= pos.x && pos.x <= Right() && Down() <= pos.y && pos.y <= Up();
}

void RectComponent::OnUpdate() {
    AComponent* p = Parent();
    // Otherwise the last centre stays.
    if (!p || !p->TF()) return;
    const auto world = p->TF()->position();
    center = {world.x, world.y};
}

} // namespace KV
