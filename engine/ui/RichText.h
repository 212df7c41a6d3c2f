#pragma once
#include "engine/ui/Text.h"

namespace engine {

// The second label kind: the same text label, as a component kind of its own.
class RichText : public ComponentOf<RichText, Text> {};

} // namespace engine
