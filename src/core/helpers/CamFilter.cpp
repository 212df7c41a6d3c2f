/*
 * Copies the main camera's viewport on the first update; done_ is set even if a camera is missing.
 */
#include "core/helpers/CamFilter.h"

#include "engine/render/Camera.h"

namespace KV {

void CamFilter::Update() {
    if (done_) return;
    done_ = true;
    engine::Camera* own = GetComponent<engine::Camera>();
    engine::Camera* main = engine::Camera::main();
    if (own && main) own->rect = main->rect;
}

} // namespace KV
