#include "contracts/UnitProgression.h"

#include <cstdint>

#include "core/hub/SingletonHub.h"

namespace KV {
namespace {

class NoProgression final : public IUnitProgression {
public:
    void EditUnitVO(UnitVO&) const override {}
    void EditBulletVO(std::int32_t, BulletVO&) const override {}
    void EditSkillVO(std::int32_t, SkillVO&) const override {}
    void EditBuffVO(std::int32_t, BuffVO&) const override {}
    void EditBuffTriggerVO(std::int32_t, BuffTriggerVO&) const override {}
    void EditUnitSkillVO(std::int32_t, UnitSkillVO&) const override {}
    void GrantBonuses(ICombatUnit&) const override {}
    std::int32_t UnitLevel(std::int32_t) const override { return 0; }
};

} // namespace

const IUnitProgression& UnitProgression::Get() {
    static const NoProgression none;
    const UnitProgression* link = SingletonHub::Instance().Find<UnitProgression>();
    if (link && link->registered) return *link->registered;
    return none;
}

} // namespace KV
