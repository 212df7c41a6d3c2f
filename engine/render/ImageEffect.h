#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

// What a camera hands its image effects after drawing.
struct RenderImage {
    int width = 0;
    int height = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
};

// Base of components that see the image of the camera on their object once it was
// drawn (enabled ones only). They may change the image; the backend shows what the
// effects leave.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderImage& image) = 0;

protected:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;
};

} // namespace engine
