#pragma once

namespace KV {

// Files the equipment bag's page and row view, and fills the hero screens' link that
// opens the bag on a hero's equip point.
void RegisterEquipBagPages();

} // namespace KV
