/*
 * Drives what the player sees of a creature: health bar and level badge, the entry drop,
 * footprints, and the vertical moves for flying and wading. Bar and badge share one HUD entry,
 * tracked by HudShow_ and isShowLevel_, which PlaceHpBar keeps at the HUD point and
 * ReleasePresentation gives back. The entry drop ends in EndBornAnimation, which puts up the star
 * or level head. Water moves are held in waterMoveTween so that a new one can finish the old.
 */
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/units/base/IUnitHud.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

namespace {

constexpr const char* HpTag = "HudHp";

bool InChallenge() {
    const IBattleModel* battle = Model::Battle();
    return battle && battle->BattleType() == BattleType::ChallengeBattle;
}

} // namespace

// --- lifecycle share ------------------------------------------------------------

void ACreature::InitPresentation() {
    HudShow_ = false;
    isShowLevel_ = false;
    skinFlash_.Reset();
    footType = false;
    footSetTime = 0.f;
    // Far from any HUD point: the first update places the bar or badge.
    LastPivotPos = glm::vec3(FarParking);
    footSetInterval = 0.2f;
    widthOffset = 1.f;
    footSize = 1.f;
    const std::vector<float>& print = VO().FootPrint;
    // Read as interval, width offset and size in that order; a shorter list keeps the defaults, so
    // {0.3} changes only the interval.
    if (!print.empty()) {
        footSetInterval = print[0];
        if (print.size() > 1) widthOffset = print[1];
        if (print.size() > 2) footSize = print[2];
    }
}

void ACreature::ReleasePresentation() {
    skinFlash_.Release(Body);
    // Bar and badge use one tag, so a single recycle covers both flags.
    if (HudShow_ || isShowLevel_)
        if (IUnitHud* hud = IUnitHud::Installed()) hud->RecycleBar(UniqueID(), HpTag);
    HudShow_ = isShowLevel_ = false;
}

// --- HP bar and level badge -------------------------------------------------------

IUnitHud::Badge ACreature::LevelBadge() const { return {InChallenge(), Side(), StarLevel}; }

// The argument is ignored and health is read from the attributes. The bar first appears when
// health falls below the maximum and then stays until release, so healing back to full only
// refills it.
void ACreature::OnHpChanged(std::int32_t /*hp*/) {
    if (!HasAttributes()) return;
    const std::int32_t maximum = CurAttr().HP();
    const std::int32_t hp = CurAttr().CurHP();
    IUnitHud* hud = IUnitHud::Installed();
    if (!HudShow_ && hp < maximum) {
        HudShow_ = true;
        // A level badge has already attached the shared HUD entry, so only its dressing changes.
        if (!isShowLevel_) {
            if (hud) hud->AttachBar(UniqueID(), HpTag, "Face", false);
            if (engine::Transform* anchor = HudPoint()) {
                if (hud) hud->PlaceBar(UniqueID(), HpTag, anchor->position());
                LastPivotPos = anchor->position();
            }
        }
        SetUpHpBar();
    }
    if (!HudShow_ || !hud) return;
    // Health 30 of 120 fills a quarter; a maximum of zero gives an empty bar instead of a division
    // by zero.
    const float ratio = maximum > 0 ? static_cast<float>(hp) / static_cast<float>(maximum) : 0.f;
    hud->FillBar(UniqueID(), HpTag, ratio);
    if (Side() == Combater::Player) hud->RaiseBar(UniqueID(), HpTag);
}

void ACreature::SetUpHpBar() {
    IUnitHud* hud = IUnitHud::Installed();
    if (!hud) return;
    const IUnitHud::Badge badge = LevelBadge();
    // In a challenge the badge depends on side alone; elsewhere it stays only if ShowLevelHead put
    // it up before.
    const bool badgeActive = badge.challenge ? badge.side != Combater::Third : isShowLevel_;
    hud->DressCreatureBar(UniqueID(), HpTag, GetHPIconSize(), badge, badgeActive);
}

void ACreature::ShowLevelHead() {
    if (isShowLevel_) return;
    if (IUnitHud* hud = IUnitHud::Installed()) {
        hud->AttachBar(UniqueID(), HpTag, "Face", false);
        hud->DressLevelHead(UniqueID(), HpTag, LevelBadge(), Side() != Combater::Third);
    }
    isShowLevel_ = true;
}

void ACreature::PlaceHpBar() {
    engine::Transform* anchor = HudPoint();
    if (!anchor || !(HudShow_ || isShowLevel_)) return;
    IBattleManager* manager = CombatBattle::Manager();
    const glm::vec3 at = anchor->position();
    const glm::vec3 moved = at - LastPivotPos;
    // Once the fight has started, a shift of 0.01 units or less is skipped; before that the bar is
    // placed on each call. LastPivotPos moves only with a placement, so slow drift adds up until
    // it passes the limit.
    if (manager && manager->IsStartFight() && glm::dot(moved, moved) <= 0.0001f) return;
    if (IUnitHud* hud = IUnitHud::Installed()) hud->PlaceBar(UniqueID(), HpTag, at);
    LastPivotPos = at;
}

// --- entry drop ---------------------------------------------------------------------

void ACreature::StartBornAnimation() {
    if (!Body) return;
    // Ending a running drop first restores the body, so the scale and position saved below are the
    // resting ones, not mid-tween values.
    KillBornAnimation();
    bodyBurnOScale = Body->localScale();
    Body->SetLocalScale(glm::vec3(0.f));
    auto scale = engine::Tweens::Scale(*Body, bodyBurnOScale, 0.3f);
    scale->SetEase(engine::Ease::OutBack, 1.5f);
    bodyBornScaleTween = scale;
    bodyBurnOLocalPos = Body->localPosition();
    Body->SetLocalPosition(bodyBurnOLocalPos + glm::vec3(0.f, 1.5f, 0.f));
    auto move = engine::Tweens::LocalMoveY(*Body, bodyBurnOLocalPos.y, 0.3f);
    move->SetEase(engine::Ease::InQuint);
    move->OnComplete([this] { EndBornAnimation(); });
    bodyBornMoveTween = move;
}

void ACreature::EndBornAnimation() {
    const bool challenge = InChallenge();
    if (!challenge && VO().isWarriorUnitVO() && !VO().isHeroCreatureUnitVO()) {
        if (Side() == Combater::Enemy) ShowStarUI();
        if (Side() == Combater::Player) ShowLevelHead();
    } else if (challenge && Side() == Combater::Enemy) {
        ShowLevelHead();
    }
    if (SingletonHub::Instance().Find<AudioSystem>())
        Singleton<AudioSystem>::Dock().PlayAudio("SE_EnterTheArena", false, 0.f, AudioType::AE);
    EffectFactory::BuildEffect(EffectType::CartoonyBodySlam, PivotPosition(), 5.f);
    // Also lands the body exactly on its saved scale and position.
    KillBornAnimation();
}

void ACreature::KillBornAnimation() {
    // Read before the pointers are moved out, since they are empty afterwards and the restore
    // below depends on it.
    const bool running = bodyBornScaleTween || bodyBornMoveTween;
    // Killing from the completion callback must not run it again.
    std::shared_ptr<engine::Tween> scale = std::move(bodyBornScaleTween);
    std::shared_ptr<engine::Tween> move = std::move(bodyBornMoveTween);
    bodyBornScaleTween.reset();
    bodyBornMoveTween.reset();
    if (scale) scale->Kill();
    if (move) move->Kill();
    if (running && Body) {
        Body->SetLocalScale(bodyBurnOScale);
        Body->SetLocalPosition(bodyBurnOLocalPos);
    }
}

// --- flash and shine -------------------------------------------------------------

void ACreature::SetFlush(bool flag) { skinFlash_.SetFlush(Body, flag); }

void ACreature::SetShining(bool flag) { skinFlash_.SetShining(Body, flag); }

// --- footprints, flying and wading ---------------------------------------------------

void ACreature::SetFootSteps() {
    if (isUnderWater || VO().FootPrint.empty() || IsFlyCreature() || MoveAnimSpeed_ <= 0.001f) return;
    // A faster walk shortens the wait: interval 0.2 at rate 2 gives 0.1 seconds. The early return
    // above keeps the divisor over 0.001.
    if (footSetTime > footSetInterval / MoveAnimSpeed_) {
        IBattleManager* manager = CombatBattle::Manager();
        engine::Transform* tf = TF();
        if (manager && tf) {
            const glm::vec3 side = tf->right() * VO().HitRadius * widthOffset;
            const glm::vec3 at = footType ? PivotPosition() - side : PivotPosition() + side;
            manager->SetFoodSteps(footShape, at, tf->rotation(), footSize, 1.f);
        }
        footType = !footType;
        footSetTime = 0.f;
    }
    footSetTime += engine::Time::deltaTime();
}

void ACreature::FlyToFall() {
    if (!Body || !IsFlyCreature()) return;
    auto move = engine::Tweens::LocalMoveY(*Body, -2.f, 0.3f);
    // Relative to the current height; FallToFly adds the same 2 back.
    move->SetRelative().SetEase(engine::Ease::OutQuart);
}

void ACreature::FallToFly() {
    if (!Body || !IsFlyCreature()) return;
    auto move = engine::Tweens::LocalMoveY(*Body, 2.f, 0.3f);
    move->SetRelative().SetEase(engine::Ease::InOutBack);
}

void ACreature::InWaterMapEffect() {
    if (isUnderWater) return;
    isUnderWater = true;
    // The flag is set before this return, so a flier counts as under water without sinking or
    // touching the magic object.
    if (IsFlyCreature()) return;
    IBattleModel* battle = Model::Battle();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->WadeInWater(*this, true);
    if (Body) {
        FinishWaterMove();
        // Relative to the current height, so an unfinished rise has to be completed first or the
        // sink would start from a halfway point.
        auto sink = engine::Tweens::MoveY(*Body, -0.4f, 0.4f);
        sink->SetRelative().SetEase(engine::Ease::InCubic);
        waterMoveTween = sink;
    }
    AUnit::InWaterMapEffect();
}

void ACreature::OutWaterMapEffect() {
    if (!isUnderWater) return;
    isUnderWater = false;
    if (IsFlyCreature()) return;
    IBattleModel* battle = Model::Battle();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->WadeInWater(*this, false);
    if (Body) {
        FinishWaterMove();
        // An absolute height of 0, unlike the relative sink, so the body returns to that level
        // whatever height it had.
        auto rise = engine::Tweens::MoveY(*Body, 0.f, 0.5f);
        rise->SetEase(engine::Ease::InOutQuad);
        waterMoveTween = rise;
    }
    AUnit::OutWaterMapEffect();
}

void ACreature::FinishWaterMove() {
    std::shared_ptr<engine::Tween> move = std::move(waterMoveTween);
    waterMoveTween.reset();
    // Completing it now keeps a body handed back from being moved after its object is parked.
    if (move) move->Kill(true);
}

} // namespace KV
