#pragma once

namespace KV {

// Registers the map's scene components with the component registry ("SingleMap",
// "CameraRay", "AddObs", "OutlineHighlighter", "ModelMeshEditor2",
// "MeshEditorPoint"), so that templates can name them.
void RegisterMapComponents();

} // namespace KV
