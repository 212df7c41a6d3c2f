#pragma once

namespace KV {

// The unlock popups' classes for the page front, and the hero screens' link to the
// hero unlock announcement.
void RegisterUnlockPages();

} // namespace KV
