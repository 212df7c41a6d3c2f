#pragma once

namespace KV {

// Registers the scroll views, list components, layout filters and UI effects with the
// component registry under their class names ("ScrollRectEx", "GradientColor", ...) so
// that page templates can name them.
void RegisterUiWidgetComponents();

} // namespace KV
