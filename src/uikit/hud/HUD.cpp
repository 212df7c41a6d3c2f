/*
 * Passes release, hide and show on to the collections held in HudCollectionTable, whatever their
 * component kind.
 */
#include "uikit/hud/HUD.h"

namespace KV {

void HUD::ReleaseAll() {
    for (IHudCollection* c : HudCollectionTable::All()) c->ReleaseAll();
}

void HUD::HideAll() {
    for (IHudCollection* c : HudCollectionTable::All()) c->HideAll();
}

void HUD::ShowAll() {
    for (IHudCollection* c : HudCollectionTable::All()) c->ShowAll();
}

} // namespace KV
