#pragma once

namespace KV {

// The sides of a side test: higher, lower, larger x, smaller x, larger z, smaller z.
enum class Direction { Up = 0, Down = 1, X = 2, AX = 3, Z = 4, AZ = 5 };

} // namespace KV
