#pragma once
#include "engine/scene/Component.h"

namespace KV {

// Tells its sprite's shared material where the sprite lies in its atlas ("_uvRect",
// the sprite's full rectangle), once when it first starts.
class SpriteAtlasUVFilter : public engine::ComponentOf<SpriteAtlasUVFilter> {
protected:
    void OnEnable() override;

private:
    bool started_ = false;
};

} // namespace KV
