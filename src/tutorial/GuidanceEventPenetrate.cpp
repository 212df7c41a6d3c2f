/*
 * Image and rectangle are looked up anew on each query; once the image is gone, or without a
 * rectangle, the panel takes the event.
 */
#include "tutorial/GuidanceEventPenetrate.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KV {

void GuidanceEventPenetrate::SetTargetImage(engine::Image* image) { targetImage = image; }

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vector2 screenPoint) {
    engine::Image* image = targetImage.get();
    if (!image) return true;
    engine::RectTransform* rect = image->rectTransform();
    return !rect || !rect->ContainsScreenPoint(screenPoint);
}

} // namespace KV
