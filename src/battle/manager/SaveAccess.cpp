/*
 * Supplies callables that ask Model for the save object at each call, holding no reference.
 */
#include "battle/manager/SaveAccess.h"

#include "data/model/Model.h"
#include "data/store/SaveObject.h"

namespace KV {

SaveAccess SaveAccess::Current() {
    return SaveAccess{[]() -> SaveObject& { return Model::SaveObject(); }, [] { Model::SaveObject().Save(); }};
}

} // namespace KV
