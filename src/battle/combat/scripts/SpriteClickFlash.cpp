/*
 * Fades a sprite to a flash look and back by swapping its renderer's shared material for a private
 * one and stepping that material's floats frame by frame. In and Out stop a running routine before
 * starting theirs, so cor stands for one fade at a time. inFlush spans the time from the start of
 * the fade-in until the old material is back, while inProcess and outProcess tell which fade runs.
 * Rt cuts all of this short, and OnDisable goes through it.
 */
#include "battle/combat/scripts/SpriteClickFlash.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/hub/YielderSystem.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteUtility.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/JsonValues.h"

namespace KV {

SpriteClickFlash::SpriteClickFlash(const SpriteClickFlash& other)
    : ComponentOf(other), flushProcessTime(other.flushProcessTime) {}

void SpriteClickFlash::Load(const nlohmann::json& p) {
    flushProcessTime = engine::json::Get(p, "flushProcessTime", flushProcessTime);
}

void SpriteClickFlash::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // The loaded material is copied, so floats set for this sprite do not show on others that
    // flash with the same material.
    if (auto shared = ResourceMgr::Load<engine::Material>(FlashMaterialPath))
        flushMaterial = std::make_shared<engine::Material>(*shared);
    else
        engine::log::Error("SpriteClickFlash on \"{}\": no material \"{}\"; it does not flash", gameObject().name(),
                           FlashMaterialPath);
    // This is the material that the fade-out and Rt put back.
    if (auto* r = spriteRenderer.get()) oldMaterial = r->sharedMaterial();
}

bool SpriteClickFlash::HasSprite() const {
    const engine::SpriteRenderer* r = spriteRenderer.get();
    return r && r->sprite;
}

void SpriteClickFlash::StopRoutine() {
    if (!cor.IsEmpty()) YielderSystem::Stop(cor);
    cor = {};
}

void SpriteClickFlash::SendUV(engine::Material& material) {
    const engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r || !r->sprite) return;
    uvRect = engine::SpriteUtility::GetInnerUV(*r->sprite);
    material.SetVector("_uvRect", uvRect);
}

void SpriteClickFlash::SetFloats(float lerp, float cPow, float bPow, float strength) {
    if (!flushMaterial) return;
    flushMaterial->SetFloat("_Lerp", lerp);
    flushMaterial->SetFloat("_CPow", cPow);
    flushMaterial->SetFloat("_BPow", bPow);
    flushMaterial->SetFloat("_Strength", strength);
}

void SpriteClickFlash::In() {
    if (inProcess || outProcess) {
        StopRoutine();
        inProcess = false;
        outProcess = false;
    }
    if (HasSprite() && flushMaterial && isActiveAndEnabled()) {
        StopRoutine();
        cor = YielderSystem::Start(FlashInRoutine());
    }
}

engine::Routine SpriteClickFlash::FlashInRoutine() {
    inFlush = true;
    inProcess = true;
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r) {
        inProcess = false;
        cor = {};
        co_return;
    }
    r->SetSharedMaterial(flushMaterial);
    float b = 0.f;
    float s = 0.f;
    int t = flushProcessTime;
    // With 8 frames the step is 0.0625: the loop runs 7 times, writing 0 up to 0.375, and the call
    // after it sets the full 0.5. A time of 0 or 1 skips the loop, and the max keeps the division
    // from meeting zero.
    const float bStep = 0.5f / static_cast<float>(std::max(t, 1));
    const float sStep = bStep;
    SetFloats(0.f, 0.f, b, s);
    while (--t > 0) {
        SendUV(*flushMaterial);
        flushMaterial->SetFloat("_BPow", b);
        flushMaterial->SetFloat("_Strength", s);
        b = std::min(b + bStep, 0.5f);
        s = std::min(s + sStep, 0.5f);
        co_await engine::NextFrame{};
    }
    SetFloats(0.f, 0.f, 0.5f, 0.5f);
    inProcess = false;
    // Emptied so that a later StopRoutine does not act on a finished routine.
    cor = {};
}

void SpriteClickFlash::Out() {
    if (inProcess) {
        StopRoutine();
        inProcess = false;
    }
    if (HasSprite() && inFlush && flushMaterial && isActiveAndEnabled()) {
        // A second fade-out replaces a running one rather than running beside it.
        StopRoutine();
        outProcess = false;
        cor = YielderSystem::Start(FlashOutRoutine());
    }
}

engine::Routine SpriteClickFlash::FlashOutRoutine() {
    outProcess = true;
    if (!inFlush) {
        outProcess = false;
        inFlush = false;
        co_return;
    }
    // The fade starts from what the material holds now, so one that cuts a flash-in short goes on
    // from the strength reached.
    float l = flushMaterial->GetFloat("_Lerp");
    float c = flushMaterial->GetFloat("_CPow");
    const float bPow = flushMaterial->GetFloat("_BPow");
    float s = flushMaterial->GetFloat("_Strength");
    int t = flushProcessTime;
    const float n = static_cast<float>(std::max(t, 1));
    // _Lerp and _CPow climb while _Strength falls and _BPow stays as read; all four drop to 0 once
    // the loop ends.
    const float lStep = 0.35f / n;
    const float cStep = 0.9f / n;
    const float sStep = 0.5f / n;
    SetFloats(l, c, bPow, s);
    while (--t > 0) {
        SendUV(*flushMaterial);
        flushMaterial->SetFloat("_Lerp", l);
        flushMaterial->SetFloat("_CPow", c);
        flushMaterial->SetFloat("_Strength", s);
        s = std::max(s - sStep, 0.f);
        l = std::min(l + lStep, 0.35f);
        c = std::min(c + cStep, 0.9f);
        co_await engine::NextFrame{};
    }
    SetFloats(0.f, 0.f, 0.f, 0.f);
    if (engine::SpriteRenderer* r = spriteRenderer.get()) {
        r->SetSharedMaterial(oldMaterial);
        // The sprite may have changed during the flash, so the restored material gets the current
        // rectangle.
        if (oldMaterial) SendUV(*oldMaterial);
    }
    cor = {};
    outProcess = false;
    inFlush = false;
}

void SpriteClickFlash::Update() {
    // During a fade the routine sends the rectangle itself; this covers the time between the two
    // fades.
    if (inFlush && !inProcess && !outProcess && flushMaterial && HasSprite()) SendUV(*flushMaterial);
}

void SpriteClickFlash::Rt() {
    if (!inFlush) return;
    SetFloats(0.f, 0.f, 0.f, 0.f);
    if (engine::SpriteRenderer* r = spriteRenderer.get()) {
        r->SetSharedMaterial(oldMaterial);
        if (oldMaterial) SendUV(*oldMaterial);
    }
    StopRoutine();
    inFlush = false;
    inProcess = false;
    outProcess = false;
}

void SpriteClickFlash::OnDisable() {
    Rt();
    // Rt returns early when no flash is on, so the routine is stopped here too.
    StopRoutine();
}

void SpriteClickFlash::OnDestroy() { StopRoutine(); }

} // namespace KV
