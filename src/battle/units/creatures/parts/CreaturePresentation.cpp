/*
 * Shows a creature's condition through the HUD and by tweening its body transform. Init and
 * Release frame one use of the creature; between them the bar and the badge share one HUD entry,
 * tracked by two flags. The entry drop stores the body's resting scale and position, animates
 * towards them and puts them back when it ends or is cut short. Entering and leaving water share
 * one tween, finished before the next begins, and a frame-driven timer sets the footprints.
 */
#include "battle/units/creatures/parts/CreaturePresentation.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

namespace {

// The bar and the level badge use the same tag, so whichever comes first attaches the entry and
// one recycle removes both.
constexpr const char* HpTag = "HudHp";

bool InChallenge(const AUnit& unit) {
    const IBattleModel* battle = unit.FightRun();
    return battle && battle->BattleType() == BattleType::ChallengeBattle;
}

} // namespace

// --- lifecycle share ------------------------------------------------------------

void CreaturePresentation::Init() {
    HudShow_ = false;
    isShowLevel_ = false;
    skinFlash_.Reset();
    footType = false;
    footSetTime = 0.f;
    // Far from any HUD point: the first update places the bar or badge.
    LastPivotPos = glm::vec3(AUnit::FarParking);
    footSetInterval = 0.2f;
    widthOffset = 1.f;
    footSize = 1.f;
    // The entries are interval, side offset and size, in that order. A shorter list keeps the
    // defaults for the rest: a single 0.3 changes only the interval.
    const std::vector<float>& print = owner_.VO().FootPrint;
    if (!print.empty()) {
        footSetInterval = print[0];
        if (print.size() > 1) widthOffset = print[1];
        if (print.size() > 2) footSize = print[2];
    }
}

void CreaturePresentation::Release() {
    skinFlash_.Release(body_);
    if (HudShow_ || isShowLevel_)
        Services::Get<IBattlePresentation>().RecycleBar(owner_.UniqueID(), HpTag);
    HudShow_ = isShowLevel_ = false;
}

// --- HP bar and level badge -------------------------------------------------------

IBattlePresentation::Badge CreaturePresentation::LevelBadge() const {
    return {InChallenge(owner_), owner_.Side(), owner_.StarLevel};
}

void CreaturePresentation::OnHpChanged() {
    if (!owner_.HasAttributes()) return;
    const std::int32_t maximum = owner_.CurAttr().HP();
    const std::int32_t hp = owner_.CurAttr().CurHP();
    IBattlePresentation& hud = Services::Get<IBattlePresentation>();
    const std::uint64_t id = owner_.UniqueID();
    // The flag stays up once set, so a creature healed to full keeps its bar until Release.
    if (!HudShow_ && hp < maximum) {
        HudShow_ = true;
        // A badge already shown has attached and placed the entry; attaching is needed only
        // without it.
        if (!isShowLevel_) {
            hud.AttachBar(id, HpTag, "Face", false);
            if (engine::Transform* anchor = owner_.HudPoint()) {
                hud.PlaceBar(id, HpTag, anchor->position());
                LastPivotPos = anchor->position();
            }
        }
        SetUpHpBar();
    }
    if (!HudShow_) return;
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float ratio = maximum > 0 ? static_cast<float>(hp) / static_cast<float>(maximum) : 0.f;
    hud.FillBar(id, HpTag, ratio);
    if (owner_.Side() == Combater::Player) hud.RaiseBar(id, HpTag);
}

void CreaturePresentation::SetUpHpBar() {
    const IBattlePresentation::Badge badge = LevelBadge();
    // In a challenge battle the badge depends on the side alone; elsewhere it stays lit only if
    // ShowLevelHead has shown it before.
    const bool badgeActive = badge.challenge ? badge.side != Combater::Third : isShowLevel_;
    Services::Get<IBattlePresentation>().DressCreatureBar(owner_.UniqueID(), HpTag, owner_.GetHPIconSize(), badge,
                                                          badgeActive);
}

void CreaturePresentation::ShowLevelHead() {
    if (isShowLevel_) return;
    IBattlePresentation& hud = Services::Get<IBattlePresentation>();
    hud.AttachBar(owner_.UniqueID(), HpTag, "Face", false);
    hud.DressLevelHead(owner_.UniqueID(), HpTag, LevelBadge(), owner_.Side() != Combater::Third);
    isShowLevel_ = true;
}

void CreaturePresentation::PlaceHpBar() {
    engine::Transform* anchor = owner_.HudPoint();
    if (!anchor || !(HudShow_ || isShowLevel_)) return;
    IBattleBody* fight = owner_.Fight();
    const glm::vec3 at = anchor->position();
    const glm::vec3 moved = at - LastPivotPos;
    // Once the fight has started, a move of 0.01 or less (0.0001 squared) is skipped. Before that
    // the bar is placed on each call.
    if (fight && fight->Life().IsStartFight() && glm::dot(moved, moved) <= 0.0001f) return;
    Services::Get<IBattlePresentation>().PlaceBar(owner_.UniqueID(), HpTag, at);
    LastPivotPos = at;
}

// --- entry drop ---------------------------------------------------------------------

void CreaturePresentation::StartBornAnimation() {
    if (!body_) return;
    // A drop still running must be ended before the scale is read, or a half-grown scale would be
    // stored as the resting one.
    KillBornAnimation();
    bodyBurnOScale = body_->localScale();
    body_->SetLocalScale(glm::vec3(0.f));
    auto scale = engine::Tweens::Scale(*body_, bodyBurnOScale, 0.3f);
    scale->SetEase(engine::Ease::OutBack, 1.5f);
    bodyBornScaleTween = scale;
    bodyBurnOLocalPos = body_->localPosition();
    body_->SetLocalPosition(bodyBurnOLocalPos + glm::vec3(0.f, 1.5f, 0.f));
    auto move = engine::Tweens::LocalMoveY(*body_, bodyBurnOLocalPos.y, 0.3f);
    move->SetEase(engine::Ease::InQuint);
    // Both tweens last 0.3 seconds; the end of the drop hangs on the move alone.
    move->OnComplete([this] { EndBornAnimation(); });
    bodyBornMoveTween = move;
}

void CreaturePresentation::EndBornAnimation() {
    const bool challenge = InChallenge(owner_);
    const UnitVO& vo = owner_.VO();
    // Outside a challenge, warriors that are not heroes get stars on the enemy side and a badge on
    // the player's. In a challenge only enemies get the badge here.
    if (!challenge && vo.isWarriorUnitVO() && !vo.isHeroCreatureUnitVO()) {
        if (owner_.Side() == Combater::Enemy) owner_.ShowStarUI();
        if (owner_.Side() == Combater::Player) ShowLevelHead();
    } else if (challenge && owner_.Side() == Combater::Enemy) {
        ShowLevelHead();
    }
    if (SingletonHub::Instance().Find<AudioSystem>())
        Singleton<AudioSystem>::Dock().PlayAudio("SE_EnterTheArena", false, 0.f, AudioType::AE);
    EffectFactory::BuildEffect(EffectType::CartoonyBodySlam, owner_.PivotPosition(), 5.f);
    KillBornAnimation();
}

void CreaturePresentation::KillBornAnimation() {
    // Must be read before the pointers are moved out below, which leaves both members empty.
    const bool running = bodyBornScaleTween || bodyBornMoveTween;
    // Killing from the completion callback must not run it again.
    std::shared_ptr<engine::Tween> scale = std::move(bodyBornScaleTween);
    std::shared_ptr<engine::Tween> move = std::move(bodyBornMoveTween);
    bodyBornScaleTween.reset();
    bodyBornMoveTween.reset();
    if (scale) scale->Kill();
    if (move) move->Kill();
    // The stored pose is valid only if a drop was running; otherwise it may be a default or come
    // from an earlier drop and would misplace the body.
    if (running && body_) {
        body_->SetLocalScale(bodyBurnOScale);
        body_->SetLocalPosition(bodyBurnOLocalPos);
    }
}

// --- footprints, flying and wading ---------------------------------------------------

void CreaturePresentation::SetFootSteps() {
    const float animSpeed = owner_.MoveAnimSpeed();
    // The lower limit on the speed also protects the division in the next test.
    if (isUnderWater || owner_.VO().FootPrint.empty() || owner_.IsFlyCreature() || animSpeed <= 0.001f) return;
    // Faster walking shortens the gap: an interval of 0.2 at animation speed 2 gives a print about
    // every 0.1 seconds.
    if (footSetTime > footSetInterval / animSpeed) {
        IBattleBody* fight = owner_.Fight();
        engine::Transform* tf = owner_.TF();
        if (fight && tf) {
            const glm::vec3 side = tf->right() * owner_.VO().HitRadius * widthOffset;
            const glm::vec3 pivot = owner_.PivotPosition();
            const glm::vec3 at = footType ? pivot - side : pivot + side;
            fight->MapView().SetFoodSteps(footShape, at, tf->rotation(), footSize, 1.f);
        }
        // The side changes even when no print could be drawn, so the rhythm does not depend on the
        // map.
        footType = !footType;
        footSetTime = 0.f;
    }
    footSetTime += engine::Time::deltaTime();
}

void CreaturePresentation::FlyToFall() {
    if (!body_ || !owner_.IsFlyCreature()) return;
    // A relative move, undone by the equal rise in FallToFly; the two must be called in pairs or
    // the body's height drifts.
    auto move = engine::Tweens::LocalMoveY(*body_, -2.f, 0.3f);
    move->SetRelative().SetEase(engine::Ease::OutQuart);
}

void CreaturePresentation::FallToFly() {
    if (!body_ || !owner_.IsFlyCreature()) return;
    auto move = engine::Tweens::LocalMoveY(*body_, 2.f, 0.3f);
    move->SetRelative().SetEase(engine::Ease::InOutBack);
}

bool CreaturePresentation::InWater() {
    if (isUnderWater) return false;
    // Set for flying creatures too, so OutWater finds a matching state, but they neither sink nor
    // report a change.
    isUnderWater = true;
    if (owner_.IsFlyCreature()) return false;
    IBattleModel* battle = owner_.FightRun();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->WadeInWater(owner_, true);
    if (body_) {
        // The sink is relative, so an unfinished rise has to reach its end first or the body would
        // settle at the wrong depth.
        FinishWaterMove();
        auto sink = engine::Tweens::MoveY(*body_, -0.4f, 0.4f);
        sink->SetRelative().SetEase(engine::Ease::InCubic);
        waterMoveTween = sink;
    }
    return true;
}

bool CreaturePresentation::OutWater() {
    if (!isUnderWater) return false;
    isUnderWater = false;
    if (owner_.IsFlyCreature()) return false;
    IBattleModel* battle = owner_.FightRun();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->WadeInWater(owner_, false);
    if (body_) {
        FinishWaterMove();
        // Not relative, unlike the sink: the body ends at height 0 from whatever depth it had.
        auto rise = engine::Tweens::MoveY(*body_, 0.f, 0.5f);
        rise->SetEase(engine::Ease::InOutQuad);
        waterMoveTween = rise;
    }
    return true;
}

void CreaturePresentation::FinishWaterMove() {
    std::shared_ptr<engine::Tween> move = std::move(waterMoveTween);
    waterMoveTween.reset();
    // Completing it now keeps a body handed back from being moved after its object is parked.
    if (move) move->Kill(true);
}

} // namespace KV
