#include "app/boot/UIRootCamera.h"

#include "ui/framework/root/WQUIRoot.h"

namespace KV {

engine::Camera* UIRootCamera::UICamera() {
    WQUIRoot* root = WQUIRoot::Instance();
    return root ? root->uiCamera.get() : nullptr;
}

} // namespace KV
