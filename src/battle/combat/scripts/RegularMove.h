#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace KV {

// Wanders its object between world points: from a random start it waits a random
// time, moves to the next point over a random time, and so on round the points.
class RegularMove : public engine::ComponentOf<RegularMove> {
public:
    RegularMove() { WantUpdate(); }
    RegularMove(const RegularMove& other);
    void Load(const nlohmann::json& properties) override;

    std::vector<engine::Vector3> movePoints;
    // Multiplies the drawn times.
    float moveSpeed = 1.f;
    int curPoint = 0;
    int nextPoint = 1;
    float waitTime = 0.f;
    float doTime = 0.f;
    // Waiting to start the next leg.
    bool Procedure = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawTimes();
    std::shared_ptr<engine::Tween> move_;
};

} // namespace KV
