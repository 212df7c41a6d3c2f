/*
 * Loads the effect templates once, when the singleton starts, and answers lookups by kind from a
 * map. The map shares ownership of the templates, while callers get a plain pointer that they must
 * not keep past OnDispose or another Init.
 */
#include "battle/combat/effects/EffectGOPrefDictionary.h"

#include "core/media/GOPool.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"

namespace KV {

void EffectGOPrefDictionary::OnInit() {
    TSingleton<EffectGOPrefDictionary>::OnInit();
    Init();
}

void EffectGOPrefDictionary::Init() {
    effectGODic_.clear();
    for (const auto& prefab : ResourceMgr::LoadAll<engine::GameObject>("Effects")) {
        if (!prefab) continue;
        const EffectType type = EnumHelper<EffectType>::FromString(prefab->name());
        // A template whose name matches no kind is skipped without a message.
        if (type == EffectType::None) continue;
        // One template per kind: the first one found serves it.
        if (!effectGODic_.try_emplace(type, prefab).second)
            engine::log::Warning("[Effect] a second template for {} is ignored", prefab->name());
    }
    // One fireworks object is pooled ahead of its first use.
    auto fireWorks = effectGODic_.find(EffectType::WinFireWorksEffect);
    if (fireWorks != effectGODic_.end())
        GOPool::PreLoad(fireWorks->second.get(), 1);
    else
        engine::log::Warning("[Effect] no template for WinFireWorksEffect");
}

// prefab is written in both cases, so a miss leaves null in it and not the caller's old value.
bool EffectGOPrefDictionary::GetPrefabTyType(EffectType effectType, const engine::GameObject*& prefab) const {
    auto it = effectGODic_.find(effectType);
    prefab = it == effectGODic_.end() ? nullptr : it->second.get();
    return prefab != nullptr;
}

void EffectGOPrefDictionary::OnDispose() {
    effectGODic_.clear();
    TSingleton<EffectGOPrefDictionary>::OnDispose();
}

} // namespace KV
