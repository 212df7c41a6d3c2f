#pragma once
#include "data/tables/language/TextLabel.h"
#include "engine/ui/Text.h"
#include "uikit/language/LocalizedLabel.h"

namespace KV {

// Keeps the plain text label on its object in the current language.
class LocalizedText : public LocalizedLabel<LocalizedText, engine::Text, ITextLabel> {};

} // namespace KV
