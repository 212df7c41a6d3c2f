/*
 * Swaps the skin renderers of a body to one flash material and back. SetFlush and SetShining take
 * the same path: find the renderers, record each one's own material in originalMaterial, have
 * MakeFlushMaterial build or reuse the copy, then assign it. MakeFlushMaterial picks its skin from
 * the recorded materials, so the recording has to come first. Both effects share that list and the
 * flash material, while shining also records and changes layers. Turning an effect off puts the
 * recorded materials back and empties the list.
 */
#include "battle/units/creatures/parts/CreatureSkinFlash.h"

#include <algorithm>
#include <string>

#include "core/hub/Source.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

// The properties a flash copy takes over from the skin material, by its shader.
struct FlushRecipe {
    // Each name is read from the skin and written to the flash copy under the same name; a
    // property spelled differently on the two sides needs its own line in MakeFlushMaterial.
    std::vector<const char*> textures, colors, floats, ints;
    // Also copies _texcoord and __dirty and stamps _StartTime.
    bool maskedTint = false;
};

// Returns the recipe and sets `base` to the matching loaded material, which may be null. The
// recipes are static, so the returned reference stays valid. An empty shader name, used when no
// skin material is held, falls through to the plain recipe.
const FlushRecipe& RecipeFor(const std::string& shader, Source::MaterialPtr& base) {
    static const FlushRecipe cp{{"_Albedo", "_Mask01", "_Mask02", "_SAM"},
                                {"_Color01", "_Color02", "_Color03", "_Color04"},
                                {"_Color01Power", "_Color02Power", "_Color03Power", "_Color04Power", "_OverallBrightness"},
                                {},
                                true};
    static const FlushRecipe sp{{"_Albedo", "_Mask", "_Normal", "_SAM"},
                                {"_Color01", "_Color02", "_Color03"},
                                {"_Color01Power", "_Color02Power", "_Color03Power", "_Brightness", "_AlbedoScale"},
                                {},
                                true};
    static const FlushRecipe plain{{"_Diffuse", "_ToonRamp"}, {"_EmissionColor"}, {}, {"_EmissionSwitch"}, false};
    if (shader == "PBRMaskTintCp") {
        base = Source::Battle::MonsterFlushMaterialNewCp;
        return cp;
    }
    if (shader == "PBRMaskTintSp") {
        base = Source::Battle::MonsterFlushMaterialNewSp;
        return sp;
    }
    base = Source::Battle::MonsterFlushMaterial;
    return plain;
}

} // namespace

// The two switches go first because they need the recorded materials and layers to put them back.
// Without a body they return early, and the lines after them still drop the records and both
// flags.
void CreatureSkinFlash::Release(engine::Transform* body) {
    SetFlush(body, false);
    SetShining(body, false);
    originalMaterial.clear();
    LayerBeforeShining.clear();
    flushMaterial.reset();
    Reset();
}

// Matches by a case-sensitive part of the object's name: "body_skin_01" is taken, "Skin" is not.
std::vector<engine::Renderer*> CreatureSkinFlash::SkinRenderers(engine::Transform* body) {
    std::vector<engine::Renderer*> skins;
    if (!body) return skins;
    for (engine::Renderer* r : body->gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (r->gameObject().name().find("skin") != std::string::npos) skins.push_back(r);
    return skins;
}

// Builds the flash material only when none is held; a later call on the same copy changes just
// _TimeEffectValue.
void CreatureSkinFlash::MakeFlushMaterial(float timeEffectValue) {
    if (!flushMaterial) {
        const engine::Material* skin = nullptr;
        for (const auto& [renderer, material] : originalMaterial)
            if (material) {
                skin = material.get();
                break;
            }
        Source::MaterialPtr base;
        const FlushRecipe& recipe = RecipeFor(skin ? skin->shaderName() : std::string(), base);
        if (base) {
            // A copy, so that the values written below do not change the loaded material that
            // other creatures start from.
            flushMaterial = std::make_shared<engine::Material>(*base);
        } else {
            engine::log::Warning("The flash material for shader {} is not loaded; a plain one stands in",
                                 skin ? skin->shaderName() : std::string("none"));
            flushMaterial = std::make_shared<engine::Material>("MonsterFlush", "MonsterFlush");
        }
        if (skin) {
            for (const char* p : recipe.textures) flushMaterial->SetTexture(p, skin->GetTexture(p));
            for (const char* p : recipe.colors) flushMaterial->SetColor(p, skin->GetColor(p));
            for (const char* p : recipe.floats) flushMaterial->SetFloat(p, skin->GetFloat(p));
            for (const char* p : recipe.ints) flushMaterial->SetInt(p, skin->GetInt(p));
            // This colour has a different name on each side, so the recipe's lists cannot carry
            // it.
            if (skin->shaderName() == "PBRMaskTintSp")
                flushMaterial->SetColor("_Emminsion", skin->GetColor("_EmminsionColor"));
            if (recipe.maskedTint) {
                flushMaterial->SetTexture("_texcoord", skin->GetTexture("_texcoord"));
                flushMaterial->SetInt("__dirty", skin->GetInt("__dirty"));
                // The shader clock: seconds since the scene started.
                flushMaterial->SetFloat("_StartTime", engine::Time::time());
            }
        }
    }
    flushMaterial->SetFloat("_TimeEffectValue", timeEffectValue);
}

// Dropping the flash material too makes the next effect build one from the skin's values at that
// time.
void CreatureSkinFlash::RestoreSkinMaterials() {
    for (const auto& [renderer, material] : originalMaterial)
        if (material) renderer->SetSharedMaterial(material);
    originalMaterial.clear();
    flushMaterial.reset();
}

// A call that repeats the current flag does nothing. Without a body the flag stays as it was, so a
// later call with a body still takes effect.
void CreatureSkinFlash::SetFlush(engine::Transform* body, bool flag) {
    if (!body || isFlush == flag) return;
    isFlush = flag;
    const std::vector<engine::Renderer*> skins = SkinRenderers(body);
    if (!flag) {
        RestoreSkinMaterials();
        return;
    }
    for (engine::Renderer* r : skins) {
        auto held = std::find_if(originalMaterial.begin(), originalMaterial.end(),
                                 [r](const auto& entry) { return entry.first == r; });
        // A renderer already in the list is not recorded again: if shining is on, its current
        // material is the flash copy, and recording that would lose the skin.
        if (held == originalMaterial.end()) originalMaterial.emplace_back(r, r->sharedMaterial());
    }
    MakeFlushMaterial(0.f);
    for (engine::Renderer* r : skins) r->SetSharedMaterial(flushMaterial);
}

void CreatureSkinFlash::SetShining(engine::Transform* body, bool flag) {
    if (!body || isShining == flag) return;
    isShining = flag;
    const std::vector<engine::Renderer*> skins = SkinRenderers(body);
    if (!flag) {
        for (const auto& [renderer, layer] : LayerBeforeShining) renderer->gameObject().SetLayer(layer);
        LayerBeforeShining.clear();
        RestoreSkinMaterials();
        return;
    }
    // A negative answer for an unknown layer name becomes layer 0.
    const int bulletLayer = std::max(0, engine::LayerMask::NameToLayer("Bullet"));
    for (engine::Renderer* r : skins) {
        // No search for an earlier entry is needed here: the flag check above lets this loop run
        // once per shine, and the list is emptied when the shine ends.
        LayerBeforeShining.emplace_back(r, r->gameObject().layer());
        r->gameObject().SetLayer(bulletLayer);
        auto held = std::find_if(originalMaterial.begin(), originalMaterial.end(),
                                 [r](const auto& entry) { return entry.first == r; });
        if (held == originalMaterial.end()) originalMaterial.emplace_back(r, r->sharedMaterial());
    }
    MakeFlushMaterial(1.f);
    for (engine::Renderer* r : skins) r->SetSharedMaterial(flushMaterial);
}

} // namespace KV
