#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace KV {

// Wanders a UI element between anchored positions like RegularMove, with the times
// drawn from two ranges, and counts laps: without `Loop` it stops at the last point
// once `loopTimes` laps are done.
class RegularUIMove : public engine::ComponentOf<RegularUIMove> {
public:
    RegularUIMove() { WantUpdate(); }
    RegularUIMove(const RegularUIMove& other);
    void Load(const nlohmann::json& properties) override;

    std::vector<engine::Vector2> movePoints;
    engine::Ref<engine::RectTransform> RectTransform;
    float moveSpeed = 1.f;
    bool Loop = true;
    int loopTimes = 1;
    bool StartIndexRandom = true;
    // Used without a random start; below 0 counts as 0, past the last point as the last.
    int StartIndex = 0;
    engine::Vector2 DoTimeRange{5.f, 20.f};
    engine::Vector2 WaitTimeRange{-5.f, 5.f};
    int loopCount = 0;
    int curPoint = 0;
    int nextPoint = 1;
    float waitTime = 0.f;
    float doTime = 0.f;
    bool Procedure = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawTimes();
    bool Running() const { return Loop || loopCount < loopTimes; }
    std::shared_ptr<engine::Tween> move_;
};

} // namespace KV
