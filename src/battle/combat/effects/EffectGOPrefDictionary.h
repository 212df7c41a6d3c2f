#pragma once
#include <map>
#include <memory>

#include "battle/combat/effects/EffectType.h"
#include "core/hub/ASingleton.h"
#include "engine/scene/GameObject.h"

namespace KV {

// The template of every effect kind, from the resource folder "Effects": a template
// serves the kind whose member name it carries exactly.
class EffectGOPrefDictionary : public TSingleton<EffectGOPrefDictionary> {
public:
    using Table = std::map<EffectType, std::shared_ptr<engine::GameObject>>;

    void OnInit() override;
    void Init();
    // True and the template when the table holds one for the kind.
    bool GetPrefabTyType(EffectType effectType, const engine::GameObject*& prefab) const;
    const Table& effectGODic() const { return effectGODic_; }
    void OnDispose() override;

private:
    Table effectGODic_;
};

} // namespace KV
