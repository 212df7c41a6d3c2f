#pragma once

namespace engine {

// How Recast builds a navigation mesh. Lengths are world units; cellSize is the
// horizontal size of a voxel, cellHeight its height. The defaults fit the battlefield:
// 14 units wide and 36 deep, ground at height 0, creatures about a unit across.
struct NavMeshSettings {
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    float agentRadius = 0.25f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    // Steepest walkable slope, in degrees.
    float agentMaxSlope = 45.f;
    // Side of one tile, in cells.
    int tileSize = 32;
    // Box obstacles the tile cache holds at once.
    int maxObstacles = 1024;
};

} // namespace engine
