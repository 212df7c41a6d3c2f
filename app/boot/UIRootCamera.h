#pragma once
#include "contracts/IUiCamera.h"

namespace KV {

// The UI root's camera for the player model's display set-up.
class UIRootCamera final : public IUiCamera {
public:
    engine::Camera* UICamera() override;
};

} // namespace KV
