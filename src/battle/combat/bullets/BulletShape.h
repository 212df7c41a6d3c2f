#pragma once
#include <cstdint>
#include <string>

namespace KV {

// The look of a bullet (the record's Appearance); a member's name is the name of its
// bullet template.
enum class BulletShape : std::int32_t {
    None = 0,
    ElectricTower_Bullet = 1,
    FireTower_Bullet = 2,
    IceTower_Bullet = 3,
    Cannon_Bullet = 4,
    Mortar_Bullet = 5,
    RestorationCrystal_Bullet = 6,
    Monster_Bullet = 7,
    Monster_2_Bullet = 8,
    Monster_4_Bullet = 9,
    Monster_6_Attack = 10,
    Monster_7_Attack = 11,
    Monster_9_Bullet = 12,
    IceTower_Bullet_2 = 301,
    Monster_Bullet_2 = 701,
    Monster_2_Bullet2 = 801,
    Monster_6_Attack_2 = 1001,
    Monster_7_Attack_2 = 1101,
    Monster_9_Bullet_2 = 1201,
    FX_Ice_Bullet1 = 2250,
    FX_RocketProjectile_0 = 2251,
    FX_RocketProjectile_1 = 2252,
    FX_Arrow_Bullet = 2253,
    FireballMissileFire = 981,
    FrostMissileBlue = 982,
    LaserMissileFire = 983,
    LaserMissileGreen = 984,
    LaserMissilePink = 985,
    LaserMissileRed = 986,
    MagicMissileSoftFire = 987,
    ShadowMissile = 988,
    NovaMissilePink = 9210,
    LaserExplosionPink = 9211,
    MagicMissileSoftGreen = 9212,
    FireballMissilePink = 9291,
};

// The template name of an appearance: its member name, or its decimal digits when
// the value names no member.
std::string BulletShapeName(std::int32_t appearance);

} // namespace KV
