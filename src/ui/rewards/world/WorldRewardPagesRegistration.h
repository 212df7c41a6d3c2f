#pragma once

namespace KV {

// The progress reward popup's class for the page front.
void RegisterWorldRewardPages();

} // namespace KV
