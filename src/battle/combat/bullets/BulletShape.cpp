/*
 * Turns an appearance number into the name of its bullet template through a fixed lookup table,
 * falling back to the number's digits.
 */
#include "battle/combat/bullets/BulletShape.h"

#include <map>

namespace KV {

std::string BulletShapeName(std::int32_t appearance) {
    // Built once, on the first call, and shared by later ones. The rows repeat the members of
    // BulletShape by hand, so a member added there without a row here comes out as digits instead
    // of its name.
    static const std::map<std::int32_t, const char*> names = {
        {0, "None"},
        {1, "ElectricTower_Bullet"},
        {2, "FireTower_Bullet"},
        {3, "IceTower_Bullet"},
        {4, "Cannon_Bullet"},
        {5, "Mortar_Bullet"},
        {6, "RestorationCrystal_Bullet"},
        {7, "Monster_Bullet"},
        {8, "Monster_2_Bullet"},
        {9, "Monster_4_Bullet"},
        {10, "Monster_6_Attack"},
        {11, "Monster_7_Attack"},
        {12, "Monster_9_Bullet"},
        {301, "IceTower_Bullet_2"},
        {701, "Monster_Bullet_2"},
        {801, "Monster_2_Bullet2"},
        {1001, "Monster_6_Attack_2"},
        {1101, "Monster_7_Attack_2"},
        {1201, "Monster_9_Bullet_2"},
        {2250, "FX_Ice_Bullet1"},
        {2251, "FX_RocketProjectile_0"},
        {2252, "FX_RocketProjectile_1"},
        {2253, "FX_Arrow_Bullet"},
        {981, "FireballMissileFire"},
        {982, "FrostMissileBlue"},
        {983, "LaserMissileFire"},
        {984, "LaserMissileGreen"},
        {985, "LaserMissilePink"},
        {986, "LaserMissileRed"},
        {987, "MagicMissileSoftFire"},
        {988, "ShadowMissile"},
        {9210, "NovaMissilePink"},
        {9211, "LaserExplosionPink"},
        {9212, "MagicMissileSoftGreen"},
        {9291, "FireballMissilePink"},
    };
    // 301 gives "IceTower_Bullet_2"; 13 has no row and gives "13", so an unknown appearance still
    // yields a usable string.
    auto it = names.find(appearance);
    return it == names.end() ? std::to_string(appearance) : it->second;
}

} // namespace KV
