#pragma once

namespace KV {

// The daily gift page's class for the page front; the lobby shows it by name.
void RegisterDailyGiftPages();

} // namespace KV
