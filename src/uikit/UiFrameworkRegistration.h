#pragma once

namespace KV {

// Registers the UI framework's scene components with the component registry under
// their class names ("UIBaseTrigger", "LocalizedText", ...) so templates can name them.
void RegisterUiFrameworkComponents();
// Registers the UI framework's own page classes (UIPopUp, UIHud, UILanguageChange)
// with the page registry.
void RegisterUiFrameworkPages();
// Forgets the UI framework's process state: the page table and stack, the page
// registry, the UI root's statics, the HUD front's table and the language event
// (tests, fresh boots).
void ResetUiFrameworkState();

} // namespace KV
