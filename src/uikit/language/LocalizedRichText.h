#pragma once
#include "data/tables/language/TextLabel.h"
#include "engine/ui/Text.h"
#include "uikit/language/LocalizedLabel.h"

namespace KV {

// Keeps the rich-text label on its object in the current language; filed with the
// language table apart from the plain labels.
class LocalizedRichText : public LocalizedLabel<LocalizedRichText, engine::RichText, IRichTextLabel> {};

} // namespace KV
