/*
 * Generates one small class for each name in a list, deriving it from the base effect and passing
 * it the matching enumerator and type id. The list macro takes another macro and applies it to
 * each name, so a new kind needs one more list line and an enumerator of the same name in
 * KV::EffectType. The list stays defined for includers, while the macro that writes a class is
 * undefined after use.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"

// The effect kinds that add nothing to the base effect: the template plays by itself
// when shown, and the life time ends it.
#define BASTION_PLAIN_EFFECT_KINDS(X) \
    X(ElectricBoomEffect) \
    X(IceBoomEffect) \
    X(FireBoomEffect) \
    X(ElectricBoomDeathEffect) \
    X(IceBoomDeathEffect) \
    X(FireBoomDeathEffect) \
    X(Tower1_SustainEffect) \
    X(Tower1_DeathEffect) \
    X(Tower2_SustainEffect) \
    X(Tower2_DeathEffect) \
    X(Tower_DeathEffect) \
    X(HealFeedBackEffect) \
    X(WinFireWorksEffect) \
    X(FX_UI_Chest_Light) \
    X(StarExplosion) \
    X(RespawnExplosion) \
    X(Monster_Hit) \
    X(Monster_9_Hit) \
    X(Monster_Hit_2) \
    X(Monster_8_Freeze) \
    X(Monster_9_Hit_2) \
    X(FX_Bonfire_Short_Disappear) \
    X(FX_Death_Boss) \
    X(FX_Death_Soldier) \
    X(FX_Ice_Impact) \
    X(FX_Buff_Sword) \
    X(FX_Fortress_Explosion) \
    X(FX_Universal_Hit) \
    X(FX_Accumulate) \
    X(MagicEnchantBlue) \
    X(SwordHitYellow) \
    X(MagicEnchantYellow) \
    X(MagicChargeYellow) \
    X(ItemSparkleBlue) \
    X(SmokeExplosionWhite) \
    X(CartoonyBodySlam) \
    X(FX_Bonfire_Short_Red_Disappear) \
    X(FX_BirthMark_Enemy_Circle_Big) \
    X(FX_BirthMark_Enemy_Circle_Small) \
    X(MagicBuffYellow) \
    X(PowerOrbYellow) \
    X(PowerOrbStormElemental) \
    X(PowerOrbSmallRed) \
    X(EmojiDerpGasp) \
    X(MagicPillarBlastBlue) \
    X(FlashExplosion)

// The same token serves as class name and enumerator, so a name missing from the enum fails to
// compile.
#define BASTION_PLAIN_EFFECT_KIND(name)                                         \
    class name : public KV::AEffect {                                           \
    public:                                                                     \
        KV_FRAMEWORK_PARENT(name, KV::AEffect)                                  \
        name() : KV::AEffect(KV::EffectType::name, typeid(name)) {}             \
    };
BASTION_PLAIN_EFFECT_KINDS(BASTION_PLAIN_EFFECT_KIND)
#undef BASTION_PLAIN_EFFECT_KIND
