#pragma once

namespace KV {

// The unlock popups' classes for the page front.
void RegisterUnlockPages();

} // namespace KV
