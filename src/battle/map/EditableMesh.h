#pragma once
#include "engine/render/Mesh.h"

namespace KV {

// The map's editors work on the engine's mesh data.
using EditableMesh = engine::Mesh;

} // namespace KV
