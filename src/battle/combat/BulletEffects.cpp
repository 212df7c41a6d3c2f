/*
 * Puts a bullet effect's call off by a timer and checks the game state when it comes due, since
 * the battle flow may have ended meanwhile.
 */
#include "battle/combat/BulletEffects.h"

#include "battle/combat/ABullet.h"
#include "battle/combat/BulletFactory.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/qo_Timer.h"

namespace KV {

void BulletEffects::Schedule(const BulletEffectPlacement::Call& call, float delay, std::uint64_t bulletUniqueId) {
    // The call is captured by value because the timer runs it after this function has returned,
    // when the caller's reference may be gone.
    qo_Timer::In(delay, [call, bulletUniqueId] { Build(call, bulletUniqueId); });
}

void BulletEffects::Build(const BulletEffectPlacement::Call& call, std::uint64_t bulletUniqueId) {
    if (!FlowProcess::IsIn(GameState::BattleFlow)) return;
    (void)call;
    (void)bulletUniqueId;
}

void BulletEffects::PlayFromTo(ABullet& bullet, const glm::vec3& to) {
    (void)bullet;
    (void)to;
}

} // namespace KV
