#pragma once

namespace KV {

// Fills the deploy page's link to the hero sheet, so that the page shows the chosen
// hero's head, weapons, skills and strengthen buffs.
void RegisterHeroSheetLinks();

} // namespace KV
