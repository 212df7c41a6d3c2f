#pragma once
#include <string>

#include "battle/units/creatures/ACreature.h"

namespace KV {

// The creatures on the field, of either side: the kind is chosen by the record's
// Subclass bits, the side by its combat identity. A dead warrior is destroyed by the
// battle manager one timer tick after its death.
class AWarrior : public ACreature {
public:
    KV_FRAMEWORK_PARENT(AWarrior, ACreature)

    WarriorType GetWarriorType() const { return warriorType_; }
    void Dead() override;
    void OnDormancy() override;

protected:
    AWarrior(WarriorType warriorType, std::string objType)
        : ACreature(CreatureType::Warrior, std::move(objType)), warriorType_(warriorType) {}

private:
    void Recycle();

    WarriorType warriorType_;
    qo_Timer::Handle deadHandle;
};

} // namespace KV
