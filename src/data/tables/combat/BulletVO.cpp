/*
 * Fills a BulletVO from one JSON record, with each key spelled like its field, so a renamed key
 * has to be changed here too.
 */
#include "data/tables/combat/BulletVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, BulletVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Appearance", vo.Appearance);
    Read(j, "AppearanceType", vo.AppearanceType);
    Read(j, "LaunchPoint", vo.LaunchPoint);
    Read(j, "Size", vo.Size);
    Read(j, "Tag", vo.Tag);
    Read(j, "Type", vo.Type);
    Read(j, "SubType", vo.SubType);
    Read(j, "Rebound", vo.Rebound);
    // Speed is an integer, while Size, the angle, the ranges and the times are floats.
    Read(j, "Speed", vo.Speed);
    Read(j, "RangeType", vo.RangeType);
    Read(j, "Camp", vo.Camp);
    Read(j, "Object", vo.Object);
    Read(j, "AttackAngle", vo.AttackAngle);
    Read(j, "RangeValue", vo.RangeValue);
    Read(j, "RangeMax", vo.RangeMax);
    // Skill, Effect and Sound are integer lists, so one bullet can name several of each.
    Read(j, "Skill", vo.Skill);
    Read(j, "Effect", vo.Effect);
    Read(j, "Sound", vo.Sound);
    Read(j, "EffectBornTime", vo.EffectBornTime);
    Read(j, "HitTime", vo.HitTime);
    Read(j, "DelayDestroy", vo.DelayDestroy);
    Read(j, "ScreenShock", vo.ScreenShock);
}

} // namespace KV
