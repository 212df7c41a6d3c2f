#pragma once
#include "engine/render/MeshFilter.h"

namespace KV {

using MeshFilter = engine::MeshFilter;

} // namespace KV
