#pragma once

namespace KV {

// The battle page's class for the page front, and the battle's, the controller's and
// the run map's links to its result panels and its troop-assign panel.
void RegisterResultPages();

} // namespace KV
