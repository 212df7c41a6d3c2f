#pragma once
#include "engine/scene/Component.h"

namespace KV {

// A marker templates carry; it does nothing.
class PEDestoryTimed : public engine::ComponentOf<PEDestoryTimed> {};

} // namespace KV
