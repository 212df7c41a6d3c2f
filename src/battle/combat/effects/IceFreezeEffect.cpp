#include "battle/combat/effects/IceFreezeEffect.h"

void IceFreezeEffect::OnAwake() {
    effector = GO() ? GO()->GetComponent<KV::FX_Freeze>() : nullptr;
    // Shown first, so the shatter it schedules is not dropped by the activation.
    KV::AEffect::OnAwake();
    if (effector) effector->Play(0.5f);
}
