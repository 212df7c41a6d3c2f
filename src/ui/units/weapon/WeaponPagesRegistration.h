#pragma once

namespace KV {

// Registers the weapon info popup and opens it from the hero sheet's filled slots.
void RegisterWeaponPages();

} // namespace KV
