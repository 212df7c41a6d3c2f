#pragma once
#include "engine/scene/Component.h"

namespace KV {

// Gives the camera on its object the viewport rectangle of the main camera, once,
// before its first frame.
class CamFilter : public engine::ComponentOf<CamFilter> {
public:
    CamFilter() { WantUpdate(); }
    CamFilter(const CamFilter& other) : engine::ComponentOf<CamFilter>(other) {}

protected:
    void Update() override;

private:
    bool done_ = false;
};

} // namespace KV
