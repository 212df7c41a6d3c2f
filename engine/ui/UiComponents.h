#pragma once

namespace engine {

// Registers every UI component kind with the component registry under its type name
// ("RectTransform", "Canvas", "Image", "Text", "ScrollRect", ...), so that templates
// can name them. Safe to call more than once.
void RegisterUiComponents();

} // namespace engine
