#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Moves its UI element at a constant velocity (canvas units per second).
class SimpleUIMove : public engine::ComponentOf<SimpleUIMove, engine::UIBehaviour> {
public:
    SimpleUIMove() { WantUpdate(); }
    SimpleUIMove(const SimpleUIMove& other) : ComponentOf(other), MoveVector(other.MoveVector) {}
    void Load(const nlohmann::json& properties) override;

    engine::Vector2 MoveVector{0.f};

protected:
    void Awake() override { rect_ = rectTransform(); }
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

} // namespace KV
