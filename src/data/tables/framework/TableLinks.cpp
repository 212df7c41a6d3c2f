/*
 * Resolves the current save for the tables on each call, from the hub to the links to the
 * CurrentSave callback, so no save pointer is kept here.
 */
#include "data/tables/framework/TableLinks.h"

#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"

namespace KV {

TableLinks* TableLinks::Find() { return SingletonHub::Instance().Find<TableLinks>(); }

SaveObject* TableLinks::Save() {
    const TableLinks* links = Find();
    return links && links->CurrentSave ? links->CurrentSave() : nullptr;
}

const SaveObject& TableLinks::ReadSave() {
    // Built once, on the first call, and shared by later calls that find no save.
    static const SaveObject fresh(Define::TableName::SaveTable);
    const SaveObject* save = Save();
    return save ? *save : fresh;
}

} // namespace KV
