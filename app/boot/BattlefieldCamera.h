#pragma once
#include "battle/map/MapData.h"
#include "battle/map/UnitTileMapManager.h"
#include "engine/scene/Math.h"

namespace engine {
class Camera;
}

namespace KV {

// The first scene's main camera: an orthographic view that looks down on the
// battlefield, the 14 x 24 cells (1.0 wide, 1.5 deep) around the world origin, from
// behind the player's end. It is slanted just enough that the deploy bench, which
// hangs above the ground in front of the field's near end while deploying, shows
// below the field's near row and above the HUD's bottom bar, and it is placed and
// sized so that the field fills as much of the screen as that allows: every column
// and row, and while deploying the whole bench, on screen whatever the aspect.
struct BattlefieldCamera {
    static constexpr int Columns = UnitTileMapManager::Columns;
    static constexpr int Rows = UnitTileMapManager::Rows;
    static constexpr float CellWidth = MapData::MapCellWidth;
    static constexpr float CellDepth = MapData::MapCellHeight;
    // Degrees below the horizon: the lowest slant at which the raised bench clears the
    // field's near row (a lower one shows the depth larger but hides those cells).
    static constexpr float Pitch = 36.f;
    // From the camera to the ground point at the centre of the screen.
    static constexpr float Distance = 50.f;
    // The bottom share of the screen the HUD keeps while deploying (its card bar and
    // call button) and while fighting (its clock and card bar).
    static constexpr float DeployHudShare = 0.36f;
    static constexpr float FightHudShare = 0.32f;
    // Room kept around the field and the bench, in world units; above the far row,
    // room for the pictures that stand there.
    static constexpr float Margin = 0.5f;
    static constexpr float TopRoom = 1.f;

    // Where the bench stands while deploying: the near edge of its second row of
    // stages, the far edge of its first, its half width and its height (the battle
    // controller's shown position and stage layout, with the stage size).
    static constexpr float BenchNearZ = -34.36f;
    static constexpr float BenchFarZ = -28.61f;
    static constexpr float BenchHalfWidth = 7.07f;
    static constexpr float BenchHeight = 7.19f;
    // How far the camera moves back while deploying.
    static constexpr float DeployStep = 3.f;

    // How the camera stands: the ground point at the centre of the screen at the start
    // of a battle (deploying looks DeployStep nearer) and the orthographic size.
    struct Framing {
        float lookZ = 0.f;
        float size = 0.f;
    };

    // The corner of cell (0, 0) on the ground.
    static engine::Vector3 Origin() { return {-Columns * CellWidth * 0.5f, 0.f, -Rows * CellDepth * 0.5f}; }
    // The centre of cell (x, z) on the ground.
    static engine::Vector3 CellCentre(int x, int z);
    // The smallest framing at which the field and the bench show as the type's comment
    // says on a screen of this aspect (width over height).
    static Framing FramingFor(float aspect);
    // The camera's place when it looks at the ground point (0, 0, lookZ).
    static engine::Vector3 PositionFor(float lookZ);

    // Makes the tagged main camera and tells the world view where the field lies.
    static engine::Camera* Create();
    // Places and sizes the camera for its aspect (FramingFor).
    static void Fit(engine::Camera& camera);
};

} // namespace KV
