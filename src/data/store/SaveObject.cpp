/*
 * Moves a save between typed fields and text rows, using one list of names and member pointers
 * generated from the property macro. Load fills the fields and savedCache from the table. Save
 * turns each field back into text, compares it with that cache and hands over just the
 * differences, replacing the cache before the result of the write is known. A failure callback
 * then takes the affected entries out again, so cache and table agree once more. Reset changes
 * fields alone, and its effect reaches the table with the next Save.
 */
#include "data/store/SaveObject.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "core/helpers/Log.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
// Reset's mark of a property it leaves alone.
struct KeptValue {};
// Its own type lets the compiler pick the empty resetTo overload below, because KeptValue converts
// to neither a string nor a number.
constexpr KeptValue Kept;

template <typename T>
void resetTo(T&, KeptValue) {}
// type_identity_t keeps the second argument out of deduction, so T comes from the field alone and
// a literal such as "" converts to std::string.
template <typename T>
void resetTo(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
}
} // namespace

// Built once, on the first call, and never changed afterwards, so pointers into it stay valid. A
// STORED_AS entry carries its stored key: the field RechargeDaily is listed as "RechageDaily".
const std::vector<SaveObject::Property>& SaveObject::Properties() {
#define BASTION_SAVE_LISTED(type, name, start, reset) Property{#name, &SaveObject::name},
#define BASTION_SAVE_LISTED_STORED_AS(type, name, stored, start, reset) Property{stored, &SaveObject::name},
    static const std::vector<Property> list = {BASTION_SAVE_PROPERTIES(BASTION_SAVE_LISTED, BASTION_SAVE_LISTED_STORED_AS)};
#undef BASTION_SAVE_LISTED
#undef BASTION_SAVE_LISTED_STORED_AS
    return list;
}

// Matches the stored key, not the field name: "RechageDaily" is found, "RechargeDaily" gives null.
const SaveObject::Property* SaveObject::FindProperty(const std::string& name) {
    const auto& list = Properties();
    auto it = std::find_if(list.begin(), list.end(), [&](const Property& p) { return name == p.name; });
    return it == list.end() ? nullptr : &*it;
}

// The cache starts empty, which makes the first Save of a new object treat every property as
// changed.
SaveObject::SaveObject(std::string tableName)
    : TableName(std::move(tableName)), savedCache(std::make_shared<std::map<std::string, std::string>>()) {}

std::string SaveObject::PropertyText(const Property& property) const {
    return std::visit(
        [this](auto field) -> std::string {
            using T = std::remove_cvref_t<decltype(this->*field)>;
            if constexpr (std::is_same_v<T, std::string>)
                return this->*field;
            else
                return std::to_string(this->*field);
        },
        property.field);
}

bool SaveObject::SetPropertyText(const Property& property, const std::string& text) {
    return std::visit(
        [&](auto field) -> bool {
            using T = std::remove_cvref_t<decltype(this->*field)>;
            if constexpr (std::is_same_v<T, std::string>) {
                this->*field = text;
                return true;
            } else {
                // The text is wrapped in a database text cell to use its number conversion. A
                // failed conversion returns before the field is assigned.
                DbValue cell{DbValue::Kind::Text, 0, 0.0, text};
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    auto v = cell.ToInt32();
                    if (!v) return false;
                    this->*field = *v;
                } else {
                    auto v = cell.ToInt64();
                    if (!v) return false;
                    this->*field = *v;
                }
                return true;
            }
        },
        property.field);
}

SaveObject SaveObject::Load(const std::string& tableName) {
    SaveObject save(tableName);
    DataBase& db = Singleton<DataBase>::Dock();
    if (!db.IsConnected()) {
        engine::log::Error("SaveObject: the database is not open; \"{}\" starts with its start values", tableName);
        return save;
    }
    try {
        if (!db.IsExitTable(tableName)) {
            if (db.MissingSinceOpen(tableName))
                engine::log::Warning("SaveObject: the database holds no table \"{}\" though it holds other progress; "
                                     "the save starts at its start values",
                                     tableName);
            // Nothing is cached yet, so this call queues all properties and creates the table.
            save.Save();
            return save;
        }
        DbRows rows = db.SelectFullTableData(tableName);
        DataBase::Queue deletes;
        for (const auto& row : rows) {
            // Cells 1 and 2 are read as name and text, and cell 0 as the number for the log, so a
            // shorter row is skipped.
            if (row.size() < 3) continue;
            const std::string& name = row[1].AsText();
            const std::string& text = row[2].AsText();
            const Property* property = FindProperty(name);
            if (!property) {
                deletes.push_back({"Property", name});
                continue;
            }
            if (!save.SetPropertyText(*property, text)) {
                engine::log::Error("SaveObject: table \"{}\" row {} \"{}\" holds \"{}\", not a number; it keeps {}",
                                   tableName, row[0].integer, name, text, save.PropertyText(*property));
                // The cache is skipped as well, so the next Save finds no text for this property
                // and writes the kept value over the row.
                continue;
            }
            (*save.savedCache)[name] = text;
        }
        if (!deletes.empty()) db.DeleteBatchDatas(tableName, deletes);
    } catch (const std::exception& e) {
        engine::log::Error("SaveObject: cannot read table \"{}\": {}; it is not written in this run so that the "
                           "stored progress stays",
                           tableName, e.what());
        save.unreadable = true;
    }
    return save;
}

void SaveObject::Save() {
    Log::Error("SaveObject Save...");
    if (unreadable) {
        engine::log::Error("SaveObject: \"{}\" was not read at start; not saved", TableName);
        return;
    }
    // fresh collects the text of every property and becomes the new cache; queued holds just the
    // changed ones, for undoing a failed write.
    std::map<std::string, std::string> fresh;
    std::map<std::string, std::string> queued;
    DataBase::Queue values, conditions, deletes;
    for (const Property& property : Properties()) {
        std::string text = PropertyText(property);
        auto cached = savedCache->find(property.name);
        // A property without a cached text counts as changed. With Level cached as "1" and now 2,
        // the row Level is queued with "2".
        bool same = cached != savedCache->end() && cached->second == text;
        if (!same) {
            // values and conditions grow together: the condition at an index names the row for the
            // value at the same index.
            values.push_back({property.name, text});
            conditions.push_back({"Property", property.name});
            queued[property.name] = text;
        }
        // The text is moved away here, so this has to follow the copies made above.
        fresh[property.name] = std::move(text);
    }
    // Needs the old cache, so it runs before fresh replaces it.
    for (const auto& [name, text] : *savedCache)
        if (!fresh.count(name)) deletes.push_back({"Property", name});
    *savedCache = std::move(fresh);

    // A row whose write failed leaves the cache, so the next save writes it again.
    std::weak_ptr<std::map<std::string, std::string>> cache = savedCache;
    // Erases an entry only while it still holds the text this call queued. If this call queued "2"
    // and a later Save has cached "3", a late failure leaves "3" in place.
    auto forget = [cache, queued](bool ok) {
        if (ok) return;
        auto c = cache.lock();
        if (!c) return;
        for (const auto& [name, text] : queued) {
            auto it = c->find(name);
            if (it != c->end() && it->second == text) c->erase(it);
        }
    };
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        // The changed rows and the deletions reach the file together.
        DataBase::SavePoint point(TableName);
        if (!values.empty()) {
            if (!db.IsExitTable(TableName)) db.CreateTable(TableName, {"Property", "Value"}, {"String", "String"});
            db.InsertOrUpdateDataBatches(TableName, values, conditions, forget);
        }
        if (!deletes.empty() && db.IsExitTable(TableName)) db.DeleteBatchDatas(TableName, deletes);
    } catch (const std::exception& e) {
        engine::log::Error("SaveObject: cannot save \"{}\": {}", TableName, e.what());
        // An exception is handled like a failed write: the queued entries leave the cache and are
        // sent again next time.
        forget(false);
    }
}

void SaveObject::Reset() {
// The reset value is expanded as an expression inside this member function, so it can read the
// current field: CampCannon / 10 * 10 turns 37 into 30 by integer division.
#define BASTION_SAVE_RESET(type, name, start, reset) resetTo(name, reset);
#define BASTION_SAVE_RESET_STORED_AS(type, name, stored, start, reset) resetTo(name, reset);
    BASTION_SAVE_PROPERTIES(BASTION_SAVE_RESET, BASTION_SAVE_RESET_STORED_AS)
#undef BASTION_SAVE_RESET
#undef BASTION_SAVE_RESET_STORED_AS
}

} // namespace KV
