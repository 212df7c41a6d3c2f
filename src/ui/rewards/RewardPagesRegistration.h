#pragma once

namespace KV {

// The reward pages' classes for the page front, and the run pages' and the battle's
// links to the reward page.
void RegisterRewardPages();

} // namespace KV
