/*
 * Stores the image's format in a static shared by all instances.
 */
#include "core/helpers/CameraFit.h"

namespace KV {

void CameraFit::OnRenderImage(engine::RenderImage& image) {
    CurRenderTextureFormat = image.format;
    SetEnabled(false);
}

} // namespace KV
