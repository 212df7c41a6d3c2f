#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children (drawing and ray casts) to its rectangle; the graphic on the same
// object draws only with showMaskGraphic.
class Mask : public ComponentOf<Mask, UIBehaviour> {
public:
    void Load(const nlohmann::json& properties) override;
    bool showMaskGraphic = true;
};

// Clips its children to its rectangle, with no graphic of its own.
class RectMask2D : public ComponentOf<RectMask2D, UIBehaviour> {};

} // namespace engine
