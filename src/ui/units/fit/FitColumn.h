#pragma once

namespace engine {
class GameObject;
}

namespace KV {

// Sizes a column of the popup to what it shows: the height of an object with a
// vertical layout group becomes its padding plus the heights of its shown children
// (columns inside sized first) and the spacing between them. Rows made at run time
// count as soon as they exist.
struct FitColumn {
    // The column's new height; objects without a vertical layout group keep theirs.
    static float Fit(engine::GameObject& column);
};

} // namespace KV
