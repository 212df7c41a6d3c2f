/*
 * Applies loading, remapping and resolving to the same six references on behalf of the scripts
 * that inherit them. A part added to the struct needs a line in each of the three functions to be
 * handled like the others.
 */
#include "battle/combat/effects/IceBlockParts.h"

namespace KV {

void IceBlockParts::LoadParts(const nlohmann::json& p) {
    iceCube.Load(p, "iceCube");
    iceFloor.Load(p, "iceFloor");
    iceSmoke_popup.Load(p, "iceSmoke_popup");
    iceSmoke_break.Load(p, "iceSmoke_break");
    iceDebris.Load(p, "iceDebris");
    iceCubeAnimator.Load(p, "iceCubeAnimator");
}

void IceBlockParts::RemapParts(const engine::CloneMap& map) {
    iceCube.Remap(map);
    iceFloor.Remap(map);
    iceSmoke_popup.Remap(map);
    iceSmoke_break.Remap(map);
    iceDebris.Remap(map);
    iceCubeAnimator.Remap(map);
}

void IceBlockParts::ResolveParts(engine::Transform& from) {
    iceCube.Resolve(from);
    iceFloor.Resolve(from);
    iceSmoke_popup.Resolve(from);
    iceSmoke_break.Resolve(from);
    iceDebris.Resolve(from);
    iceCubeAnimator.Resolve(from);
}

} // namespace KV
