/*
 * Binds the save calls to the player model and stores save texts, writing at once when a text is
 * empty.
 */
#include "battle/core/SaveAccess.h"

#include "data/model/Model.h"
#include "data/store/SaveObject.h"

namespace KV {

SaveAccess SaveAccess::Current() {
    return SaveAccess{[]() -> SaveObject& { return Model::SaveObject(); }, [] { Model::SaveObject().Save(); }};
}

void SaveAccess::Store(std::string SaveObject::*property, std::string text) const {
    // Noted before the move below, after which `text` no longer has a reliable content.
    const bool empty = text.empty();
    object().*property = std::move(text);
    if (empty) save();
}

} // namespace KV
