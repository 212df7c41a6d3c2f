#pragma once
#include "battle/map/MapData.h"
#include "battle/map/UnitTileMapManager.h"
#include "engine/scene/Math.h"

namespace engine {
class Camera;
}

namespace KV {

// The first scene's main camera: it looks straight down on the battlefield, the
// 14 x 24 cells (1.0 wide, 1.5 deep) around the world origin, and is fitted so that
// every column and row is on screen whatever the screen's aspect.
struct BattlefieldCamera {
    static constexpr int Columns = UnitTileMapManager::Columns;
    static constexpr int Rows = UnitTileMapManager::Rows;
    static constexpr float CellWidth = MapData::MapCellWidth;
    static constexpr float CellDepth = MapData::MapCellHeight;
    static constexpr float Height = 50.f;
    // Room around the field, as a share of its size.
    static constexpr float Margin = 0.03f;

    // The corner of cell (0, 0) on the ground.
    static engine::Vector3 Origin() { return {-Columns * CellWidth * 0.5f, 0.f, -Rows * CellDepth * 0.5f}; }
    // The centre of cell (x, z) on the ground.
    static engine::Vector3 CellCentre(int x, int z);

    // Makes the tagged main camera and tells the world view where the field lies.
    static engine::Camera* Create();
    // The orthographic size at which the field fits the camera's aspect.
    static void Fit(engine::Camera& camera);
};

} // namespace KV
