#pragma once

namespace KV {

// The run pages' classes for the page front, and the battle's links to the run map.
void RegisterRunPages();

} // namespace KV
