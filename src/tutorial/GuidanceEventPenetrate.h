#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Image;
}

namespace KV {

// The pointer filter of a guidance panel: the panel takes every pointer event except
// those inside the target image, which fall through to the target below. Without a
// target the panel takes every event.
class GuidanceEventPenetrate : public engine::ComponentOf<GuidanceEventPenetrate, engine::UIBehaviour>,
                               public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::Image> targetImage;

    void SetTargetImage(engine::Image* image);
    // True (the panel takes the event) outside the target's rectangle.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) override;
};

} // namespace KV
