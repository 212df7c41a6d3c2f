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
// behind the player's end. It is slanted so that the deploy bench, which hangs above
// the ground in front of the field's near end while deploying, shows between the
// field and the HUD's bottom bar, and it is fitted so that every column and row and
// the whole bench are on screen whatever the screen's aspect.
struct BattlefieldCamera {
    static constexpr int Columns = UnitTileMapManager::Columns;
    static constexpr int Rows = UnitTileMapManager::Rows;
    static constexpr float CellWidth = MapData::MapCellWidth;
    static constexpr float CellDepth = MapData::MapCellHeight;
    // Degrees below the horizon: steep enough that the raised bench leaves the
    // field's near rows in view.
    static constexpr float Pitch = 40.f;
    // From the camera to the ground point at the centre of the screen.
    static constexpr float Distance = 50.f;
    // The ground point at the centre of the screen at the start of a battle; deploying
    // moves the camera 3 units back from there.
    static constexpr float LookZ = -13.7f;
    // The bottom share of the screen the HUD keeps for its card bar and call button.
    static constexpr float HudShare = 0.36f;
    // Room kept around the field and the bench, in world units.
    static constexpr float Margin = 0.5f;

    // Where the bench stands while deploying: the near edge of its second row of
    // stages, its half width and its height (the battle controller's shown position
    // and stage layout, with the stage size).
    static constexpr float BenchNearZ = -34.36f;
    static constexpr float BenchHalfWidth = 7.07f;
    static constexpr float BenchHeight = 7.19f;
    // How far the camera moves back while deploying.
    static constexpr float DeployStep = 3.f;

    // The corner of cell (0, 0) on the ground.
    static engine::Vector3 Origin() { return {-Columns * CellWidth * 0.5f, 0.f, -Rows * CellDepth * 0.5f}; }
    // The centre of cell (x, z) on the ground.
    static engine::Vector3 CellCentre(int x, int z);
    // The camera's place at the start of a battle.
    static engine::Vector3 StartPosition();

    // Makes the tagged main camera and tells the world view where the field lies.
    static engine::Camera* Create();
    // The orthographic size at which the field, and the bench above the HUD's bar
    // while deploying, fit the camera's aspect.
    static void Fit(engine::Camera& camera);
};

} // namespace KV
