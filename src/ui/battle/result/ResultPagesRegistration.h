#pragma once

namespace KV {

// The battle page's class for the page front, and the run map's links to its result
// panels (the controller reaches its assign panel through the start's AssignPanel).
void RegisterResultPages();

} // namespace KV
