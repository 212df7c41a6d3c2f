#pragma once

namespace KV {

// Registers the call-troop and deployed-troop popups (the battle input controller
// reaches the call popup through the start's CallPage service).
void RegisterCallPages();

} // namespace KV
