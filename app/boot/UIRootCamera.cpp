/*
 * Looks the root up on each call; null while there is none.
 */
#include "app/boot/UIRootCamera.h"

#include "uikit/root/WQUIRoot.h"

namespace KV {

engine::Camera* UIRootCamera::UICamera() {
    WQUIRoot* root = WQUIRoot::Instance();
    return root ? root->uiCamera.get() : nullptr;
}

} // namespace KV
