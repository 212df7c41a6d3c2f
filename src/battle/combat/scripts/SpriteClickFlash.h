#pragma once
#include <memory>

#include "core/media/ISpriteFlash.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Material.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Makes its sprite flash with the click-flash material on demand and fade back. The
// flash in and the flash out each take `flushProcessTime` frames; while flashed, the
// flash material follows the sprite's place in its atlas so sprite animation goes on.
class SpriteClickFlash : public engine::ComponentOf<SpriteClickFlash>, public ISpriteFlash {
public:
    static constexpr const char* FlashMaterialPath = "Material/ClickFlush.mat";

    SpriteClickFlash() { WantUpdate(); }
    SpriteClickFlash(const SpriteClickFlash& other);
    void Load(const nlohmann::json& properties) override;

    void In() override;
    void Out() override;
    // Back to the sprite's own material at once.
    void Rt();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Material> flushMaterial;
    std::shared_ptr<engine::Material> oldMaterial;
    engine::Vector4 uvRect{0.f};
    engine::Coroutine cor;
    bool inFlush = false;
    bool inProcess = false;
    int flushProcessTime = 8;
    bool outProcess = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine FlashInRoutine();
    engine::Routine FlashOutRoutine();
    bool HasSprite() const;
    void StopRoutine();
    // Sends the sprite's inner rectangle to the material's "_uvRect".
    void SendUV(engine::Material& material);
    void SetFloats(float lerp, float cPow, float bPow, float strength);
};

} // namespace KV
