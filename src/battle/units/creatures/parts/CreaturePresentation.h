#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/creatures/parts/CreatureSkinFlash.h"
#include "contracts/FootStepsShapeType.h"

namespace engine {
class Material;
class Transform;
class Tween;
} // namespace engine

namespace KV {

class ACreature;

// What a creature shows of itself: the HP bar (from the first loss of hit points) and
// the level badge over the head, following the HUD point; the entry drop of the body;
// the white flash and the shine of the skin; footprints while walking; the body's drop
// and rise of a flying creature forced down; the sinking of a wading body. Draws
// through the installed IBattlePresentation and the body transform "Body". Owned by the creature.
// Main thread only.
class CreaturePresentation {
public:
    explicit CreaturePresentation(ACreature& owner) : owner_(owner) {}

    // The creature's set-up (footprint settings from its record) and hand-back.
    void Init();
    void Release();
    void SetBody(engine::Transform* body) { body_ = body; }
    engine::Transform* Body() const { return body_; }

    void OnHpChanged();
    void ShowLevelHead();
    void PlaceHpBar();
    bool HudShow() const { return HudShow_; }
    bool IsShowLevel() const { return isShowLevel_; }

    void StartBornAnimation();
    void KillBornAnimation();
    bool IsBornAnimating() const { return bodyBornScaleTween || bodyBornMoveTween; }

    void SetFlush(bool flag) { skinFlash_.SetFlush(body_, flag); }
    void SetShining(bool flag) { skinFlash_.SetShining(body_, flag); }
    bool IsFlush() const { return skinFlash_.IsFlush(); }
    bool IsShining() const { return skinFlash_.IsShining(); }
    const std::shared_ptr<engine::Material>& FlushMaterial() const { return skinFlash_.FlushMaterial(); }

    void SetFootSteps();
    bool NextFootOnLeft() const { return footType; }
    void FlyToFall();
    void FallToFly();
    // Each answers whether the body changed medium (a walking creature entering or
    // leaving water), so that the unit's own share runs.
    bool InWater();
    bool OutWater();
    bool IsUnderWater() const { return isUnderWater; }
    // Ends a running wade move at once (the body stands where it leads).
    void FinishWaterMove();

private:
    void SetUpHpBar();
    // The look of the level badge beside the bar.
    IBattlePresentation::Badge LevelBadge() const;
    void EndBornAnimation();

    ACreature& owner_;
    engine::Transform* body_ = nullptr;
    bool HudShow_ = false;
    bool isShowLevel_ = false;
    bool isUnderWater = false;
    glm::vec3 LastPivotPos{0.f};
    glm::vec3 bodyBurnOScale{1.f};
    glm::vec3 bodyBurnOLocalPos{0.f};
    std::shared_ptr<engine::Tween> bodyBornScaleTween;
    std::shared_ptr<engine::Tween> bodyBornMoveTween;
    std::shared_ptr<engine::Tween> waterMoveTween;
    CreatureSkinFlash skinFlash_;
    float footSetInterval = 0.2f;
    float widthOffset = 1.f;
    float footSize = 1.f;
    FootStepsShapeType footShape = FootStepsShapeType::Foot;
    bool footType = false;
    float footSetTime = 0.f;
};

} // namespace KV
