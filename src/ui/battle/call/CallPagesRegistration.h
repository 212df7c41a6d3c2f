#pragma once

namespace KV {

// Registers the call-troop and deployed-troop popups and links the battle input
// controller to the call popup (shown, refreshed with an offer, closed).
void RegisterCallPages();

} // namespace KV
