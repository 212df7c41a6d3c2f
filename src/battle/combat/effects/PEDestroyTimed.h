#pragma once
#include "engine/scene/Component.h"

namespace KV {

// A marker templates carry; it does nothing.
class PEDestroyTimed : public engine::ComponentOf<PEDestroyTimed> {};

} // namespace KV
