/*
 * Writes the sprite's atlas rectangle to the shared material on the first enable; the flag is set
 * before the sprite is looked up, so later enables do nothing.
 */
#include "battle/combat/scripts/SpriteAtlasUVFilter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteUtility.h"

namespace KV {

void SpriteAtlasUVFilter::OnEnable() {
    if (started_) return;
    started_ = true;
    auto* r = GetComponent<engine::SpriteRenderer>();
    if (!r || !r->sprite) return;
    if (auto material = r->sharedMaterial()) material->SetVector("_uvRect", engine::SpriteUtility::GetOuterUV(*r->sprite));
}

} // namespace KV
