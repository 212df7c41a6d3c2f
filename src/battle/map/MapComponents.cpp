/*
 * Fills the engine's component registry with the map's scene component types, pairing each type
 * with a text name.
 */
#include "battle/map/MapComponents.h"

#include "battle/map/AddObs.h"
#include "battle/map/CameraRay.h"
#include "battle/map/MeshEditorPoint.h"
#include "battle/map/ModelMeshEditor2.h"
#include "battle/map/OutlineHighlighter.h"
#include "battle/map/SingleMap.h"
#include "engine/scene/ComponentRegistry.h"

namespace KV {

void RegisterMapComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string is the name templates use, so it has to stay the same when a class is renamed.
    registry.Register<SingleMap>("SingleMap");
    registry.Register<CameraRay>("CameraRay");
    registry.Register<AddObs>("AddObs");
    registry.Register<OutlineHighlighter>("OutlineHighlighter");
    registry.Register<ModelMeshEditor2>("ModelMeshEditor2");
    registry.Register<MeshEditorPoint>("MeshEditorPoint");
}

} // namespace KV
