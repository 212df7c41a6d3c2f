/*
 * Defines the effect kinds through two macro lists that other code expands with its own X. The
 * first gives every kind its number and drives both the enum and its name table. The second picks
 * the kinds the factory builds, and the factory shares expand it into builders, which needs a
 * class of the same name in the global namespace. A kind to be built therefore has to stand in
 * both lists; one that is only in the first, such as Monster_Hit_2, has a name and a number but
 * BuildEffect returns null for it without logging.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/helpers/EnumHelper.h"

// Every effect kind by name and value, in ascending order of value. The name is also
// the name of the kind's class and of its template in the folder "Effects".
#define BASTION_EFFECT_TYPES(X) \
    X(ElectricBoomEffect, 4) \
    X(IceBoomEffect, 5) \
    X(FireBoomEffect, 6) \
    X(ElectricBoomDeathEffect, 7) \
    X(IceBoomDeathEffect, 8) \
    X(FireBoomDeathEffect, 9) \
    X(Tower1_SustainEffect, 10) \
    X(Tower1_DeathEffect, 11) \
    X(Tower2_SustainEffect, 13) \
    X(Tower2_DeathEffect, 14) \
    X(Tower_DeathEffect, 15) \
    X(HealFeedBackEffect, 16) \
    X(MortarBoomEffect, 17) \
    X(IceFreezeEffect, 18) \
    X(StarFlyEffect, 100) \
    X(ObjFlyEffect, 101) \
    X(WinFireWorksEffect, 102) \
    X(FX_UI_Chest_Light, 103) \
    X(StarExplosion, 104) \
    X(RespawnExplosion, 105) \
    X(Monster_Hit, 201) \
    X(Monster_8_Boom, 202) \
    X(Monster_9_Hit, 203) \
    X(Monster_10_Boom, 204) \
    X(Monster_Hit_2, 205) \
    X(Monster_8_Freeze, 206) \
    X(Monster_9_Hit_2, 207) \
    X(FreezeMeshEffect, 208) \
    X(FX_Bonfire_Short_Disappear, 209) \
    X(FX_Death_Boss, 210) \
    X(FX_Death_Soldier, 211) \
    X(FX_Ice_Impact, 212) \
    X(FX_Buff_Sword, 213) \
    X(FX_Fortress_Explosion, 214) \
    X(FX_Universal_Hit, 215) \
    X(FX_Accumulate, 216) \
    X(FX_Arc_Line, 217) \
    X(FX_Arc_Wave, 218) \
    X(HealField, 219) \
    X(MagicEnchantBlue, 220) \
    X(MagicNovaYellow, 221) \
    X(NovaFireRed, 222) \
    X(NovaFrost, 223) \
    X(SwordHitYellow, 224) \
    X(SwordSpinRed, 225) \
    X(SwordSpinYellow, 226) \
    X(MagicEnchantYellow, 227) \
    X(MagicChargeYellow, 228) \
    X(ItemSparkleBlue, 229) \
    X(SmokeExplosionWhite, 230) \
    X(CartoonyBodySlam, 231) \
    X(NovaFirePink, 232) \
    X(FX_Bonfire_Short_Red_Disappear, 2091) \
    X(FX_BirthMark_Enemy_Circle_Big, 3001) \
    X(FX_BirthMark_Enemy_Circle_Small, 3002) \
    X(MagicBuffYellow, 3003) \
    X(PowerOrbYellow, 3004) \
    X(PowerOrbStormElemental, 3005) \
    X(PowerOrbSmallRed, 3006) \
    X(SwordSlashThickYellow, 3007) \
    X(SwordSlashThickBlue, 3008) \
    X(SwordSlashThickRed, 3009) \
    X(VortexPortalPurple, 3010) \
    X(VortexPortalRed, 3011) \
    X(ShieldSoftYellow, 3012) \
    X(SwordHitMagicYellow, 3013) \
    X(MagicSoftExplosionFire, 3014) \
    X(GrenadeExplosionFire, 3015) \
    X(EmojiDerpGasp, 3016) \
    X(SwordWaveYellow, 3017) \
    X(MagicPillarBlastBlue, 3018) \
    X(FlashExplosion, 3019) \
    X(NovaPink, 3020)

// The kinds the effect factory builds.
#define BASTION_BUILT_EFFECT_TYPES(X) \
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
    X(MortarBoomEffect) \
    X(IceFreezeEffect) \
    X(StarFlyEffect) \
    X(ObjFlyEffect) \
    X(WinFireWorksEffect) \
    X(FX_UI_Chest_Light) \
    X(StarExplosion) \
    X(RespawnExplosion) \
    X(Monster_Hit) \
    X(Monster_8_Boom) \
    X(Monster_9_Hit) \
    X(Monster_10_Boom) \
    X(FX_Bonfire_Short_Disappear) \
    X(FX_Death_Boss) \
    X(FX_Death_Soldier) \
    X(FX_Ice_Impact) \
    X(FX_Buff_Sword) \
    X(FX_Fortress_Explosion) \
    X(FX_Universal_Hit) \
    X(HealField) \
    X(MagicEnchantBlue) \
    X(MagicNovaYellow) \
    X(NovaFireRed) \
    X(NovaFrost) \
    X(SwordHitYellow) \
    X(SwordSpinRed) \
    X(SwordSpinYellow) \
    X(MagicEnchantYellow) \
    X(MagicChargeYellow) \
    X(ItemSparkleBlue) \
    X(SmokeExplosionWhite) \
    X(CartoonyBodySlam) \
    X(NovaFirePink) \
    X(FX_BirthMark_Enemy_Circle_Big) \
    X(FX_BirthMark_Enemy_Circle_Small) \
    X(MagicBuffYellow) \
    X(PowerOrbYellow) \
    X(PowerOrbStormElemental) \
    X(PowerOrbSmallRed) \
    X(SwordSlashThickYellow) \
    X(SwordSlashThickBlue) \
    X(SwordSlashThickRed) \
    X(VortexPortalPurple) \
    X(VortexPortalRed) \
    X(ShieldSoftYellow) \
    X(SwordHitMagicYellow) \
    X(MagicSoftExplosionFire) \
    X(GrenadeExplosionFire) \
    X(EmojiDerpGasp) \
    X(SwordWaveYellow) \
    X(MagicPillarBlastBlue) \
    X(FlashExplosion) \
    X(NovaPink)

namespace KV {

// The kind of a visual effect and the effect id of effect records.
enum class EffectType : std::int32_t {
    // Stands for no kind: it is in neither list, so it has no builder, and the template dictionary
    // skips templates that resolve to it.
    None = 0,
// An entry such as X(ElectricBoomEffect, 4) becomes the member ElectricBoomEffect = 4. The numbers
// are also the ids in effect records, so changing one makes existing records point to another kind
// or to none. They have gaps, for example 12 and 19 to 99, so they can't serve as array indexes or
// be looped over.
#define BASTION_EFFECT_TYPE_MEMBER(name, value) name = value,
    BASTION_EFFECT_TYPES(BASTION_EFFECT_TYPE_MEMBER)
#undef BASTION_EFFECT_TYPE_MEMBER
};

// Supplies the names for EnumHelper, which the factory uses to print a kind and the template
// dictionary to turn a template's name into one. Renaming a kind thus also changes which template
// it finds.
template <>
struct EnumNames<EffectType> {
    // Returns a reference to one table that lives until the program ends.
    static const std::vector<std::pair<EffectType, const char*>>& Values();
};

} // namespace KV
