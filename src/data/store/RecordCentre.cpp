/*
 * Keeps amounts in memory by type and tag, and carries them to the views and to the database.
 * GetRecord and ConsumeRecord settle open claims first; ChangeRecord then checks the limit and
 * debt rules, stores the amount, refreshes the views and writes that one row. SaveAll instead
 * compares Records with saveCached, the amounts last handed to the database, and batches the
 * differences. Both write paths refuse to work until Load has read the table or found it absent.
 * When a write fails, Forget removes its saveCached entry so that a later save tries again.
 */
#include "data/store/RecordCentre.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "core/define/Define.h"
#include "core/hub/IdGenerator.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {
namespace {
RecordCentre& centre() { return Singleton<RecordCentre>::Dock(); }

// Looks up with find rather than operator[], because a mere read must not insert an entry: an
// extra entry in Records would be written as a new row by SaveAll.
template <typename T>
T valueOr(const RecordCentre::ByType<T>& map, RecordType type, std::int32_t tag, T fallback) {
    auto t = map.find(type);
    if (t == map.end()) return fallback;
    auto v = t->second.find(tag);
    return v == t->second.end() ? fallback : v->second;
}

std::int32_t saturated(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
} // namespace

// Works through GetRecord, which settles other claims on the same type and tag, so the claim must
// already be out of the claims map when this runs; otherwise it would be settled again without
// end.
void RecordCentre::Claims::Clear() {
    RecordCentre::GetRecord(recordType, Num, Tag);
    Num = 0;
}

RecordCentre::RecordCentre() {
    for (RecordType type : RecordTypes::All()) {
        // Naming the type creates an empty tag map, so a type without an amount has no entry that
        // SaveAll would write.
        Records[type];
        RecordsLimits[type][0] = 0;
        RecordView[type][0] = std::make_unique<Cint>(0);
    }
    // The view is dereferenced unchecked, so the loop above has to run first; it makes views for
    // tag 0. Setting the view directly shows the start value without counting up to it.
    auto start = [this](RecordType type, std::int32_t value) {
        Records[type][Define::Setting::DefaultRecordTag] = value;
        RecordView[type][Define::Setting::DefaultRecordTag]->SetProperty(value);
    };
    start(RecordType::Physical, Define::Setting::DefaultPhysicalNum);
    start(RecordType::BattleCampBullet, Define::Setting::DefaultBulletNum);
    start(RecordType::PlayerLevel, 1);
    OnPause = [this] { SaveAll(); };
}

void RecordCentre::Active() {
    ASingleton::Active();
    Load();
}

// Gives loading another try when the database was not open during Active; after a completed
// attempt Load returns at once.
void RecordCentre::On() { Load(); }

void RecordCentre::OnLateDispose() { SaveAll(); }

void RecordCentre::Load() {
    if (loaded) return;
    DataBase& db = Singleton<DataBase>::Dock();
    if (!db.IsConnected()) {
        engine::log::Error("RecordCentre: the database is not open; the records keep their start values");
        return;
    }
    // Set before the table is looked at, because SaveAll below does nothing while loaded is false.
    // The early return above leaves it false, so a closed database can be retried.
    loaded = true;
    try {
        if (!db.IsExitTable(TableName)) {
            if (db.MissingSinceOpen(TableName))
                engine::log::Warning("RecordCentre: the database holds no table \"{}\" though it holds other progress; "
                                     "the records start at their start values",
                                     TableName);
            // With no table yet, this creates it and writes the start values, since saveCached is
            // still empty and every entry counts as changed.
            SaveAll();
            return;
        }
        for (const auto& row : db.SelectFullTableData(TableName)) {
            auto key = row.size() > 1 ? row[1].ToInt32() : std::nullopt;
            auto count = row.size() > 2 ? row[2].ToInt32() : std::nullopt;
            // The negative test comes before the split because the remainder of a negative key
            // would be negative too. A bad row is skipped on its own and the remaining rows still
            // load.
            if (!key || !count || *key < 0 || !RecordTypes::IsRecordType(*key % TagFactor)) {
                engine::log::Error("RecordCentre: table \"Record\" row {} (key \"{}\", count \"{}\") is not a record; "
                                   "skipped",
                                   row.empty() ? 0 : row[0].integer, row.size() > 1 ? row[1].AsText() : "",
                                   row.size() > 2 ? row[2].AsText() : "");
                continue;
            }
            // Reverses Key: 20003 gives 20003 % 10000 = 3, which is Diamond, and 20003 / 10000 =
            // tag 2.
            auto type = static_cast<RecordType>(*key % TagFactor);
            std::int32_t tag = *key / TagFactor;
            auto limit = row.size() > 3 ? row[3].ToInt32() : std::nullopt;
            if (!limit) {
                engine::log::Error("RecordCentre: record {} has the limit \"{}\", not a number; it has no limit",
                                   *key, row.size() > 3 ? row[3].AsText() : "");
            }
            Records[type][tag] = *count;
            RecordsLimits[type][tag] = limit.value_or(0);
            // Remembers what the row already holds, so the next SaveAll does not write it back
            // unchanged.
            saveCached[type][tag] = *count;
        }
    } catch (const std::exception& e) {
        engine::log::Error("RecordCentre: cannot read table \"Record\": {}; records are not written in this run so "
                           "that the stored amounts stay",
                           e.what());
        // Since loaded stays true, the read is not repeated, and this flag blocks both
        // SaveToDatabase and SaveAll. Rows read before the exception remain in Records.
        unreadable = true;
    }
    RefreshViews();
}

// ---------------------------------------------------------------- reading

std::int32_t RecordCentre::CheckRecord(RecordType recordType, std::int32_t tag) {
    RecordCentre& c = centre();
    // Adds up in 64 bits and narrows once at the end: 2147483647 plus a claim of 10 reads as
    // 2147483647 instead of wrapping to a negative number.
    std::int64_t total = valueOr(c.Records, recordType, tag, 0);
    for (const auto& [id, claim] : c.claims)
        if (claim.recordType == recordType && claim.Tag == tag) total += claim.Num;
    return saturated(total);
}

bool RecordCentre::IsOverOrEqualValue(RecordType type, std::int32_t typeValue, std::int32_t tag) {
    return CheckRecord(type, tag) >= typeValue;
}

std::int32_t RecordCentre::CheckRecordLimit(RecordType recordType, std::int32_t tag) {
    return valueOr(centre().RecordsLimits, recordType, tag, 0);
}

// ---------------------------------------------------------------- changing

bool RecordCentre::GetRecord(RecordType recordType, std::int32_t value, std::int32_t tag, float time,
                             Action processAction, Action startAction, Action endAction) {
    // Claims are settled first so that the limit and debt checks in ChangeRecord see the amount
    // that CheckRecord has already been reporting.
    ClearClaims(recordType, tag);
    return centre().ChangeRecord(recordType, value, tag, time, std::move(processAction), std::move(startAction),
                                 std::move(endAction));
}

bool RecordCentre::ConsumeRecord(RecordType recordType, std::int32_t value, std::int32_t tag, float time,
                                 Action processAction, Action startAction, Action endAction) {
    ClearClaims(recordType, tag);
    // Negated in 64 bits because the lowest 32-bit value has no positive counterpart; -2147483648
    // becomes 2147483647 after clamping.
    return centre().ChangeRecord(recordType, saturated(-static_cast<std::int64_t>(value)), tag, time,
                                 std::move(processAction), std::move(startAction), std::move(endAction));
}

bool RecordCentre::CheckTag(RecordType recordType, std::int32_t tag, const char* operation) {
    if (IsStorableTag(tag)) return true;
    engine::log::Error("RecordCentre: {} of record {} with tag {} refused: tags run from 0 to {}", operation,
                       static_cast<int>(recordType), tag, MaxTag);
    return false;
}

bool RecordCentre::ChangeRecord(RecordType recordType, std::int32_t value, std::int32_t tag, float, Action, Action,
                                Action) {
    if (!IsActive() || !CheckTag(recordType, tag, "change")) return false;
    // A zero change succeeds without touching the views or the database, even when the record is
    // at its limit.
    if (value == 0) return true;
    std::int32_t amount = valueOr(Records, recordType, tag, 0);
    std::int32_t limit = valueOr(RecordsLimits, recordType, tag, 0);
    // A limit of 0 means no limit, which is also what a record without a limit entry gets.
    if (value > 0 && limit != 0 && amount == limit) return false;
    std::int64_t next = static_cast<std::int64_t>(amount) + value;
    // Nothing has been stored yet, so a refusal leaves the record intact: with 3 held, consuming 5
    // gives -2 and returns false unless debt is permitted.
    if (!debtPermission && next < 0) return false;
    // Must come before the next two calls, since both read the amount back from Records. The true
    // result reports the change in memory; a failed write shows up only in the log.
    Records[recordType][tag] = saturated(next);
    RefreshViews();
    SaveToDatabase(recordType, tag);
    return true;
}

void RecordCentre::SetRecord(RecordType recordType, std::int32_t value, std::int32_t tag) {
    if (!CheckTag(recordType, tag, "set")) return;
    // Open claims are settled before the assignment; settled later, they would be added on top of
    // the value set here.
    ClearAllClaims();
    RecordCentre& c = centre();
    c.Records[recordType][tag] = value;
    c.RefreshViews();
}

void RecordCentre::SetRecordLimit(RecordType recordType, std::int32_t value, std::int32_t tag) {
    if (!CheckTag(recordType, tag, "limit")) return;
    // Affects later gains only; an amount already above the new limit is not reduced.
    centre().RecordsLimits[recordType][tag] = value;
}

// ---------------------------------------------------------------- claims

std::int64_t RecordCentre::GetClaims(RecordType recordType, std::int32_t num, std::int32_t tag) {
    if (!CheckTag(recordType, tag, "claim")) return 0;  // no claim has the id 0
    std::int64_t id = IdGenerator::GenerateInstanceId();
    // CheckRecord counts the claim from now on, while Records and the views change only when it is
    // settled.
    centre().claims[id] = Claims{recordType, tag, num};
    return id;
}

void RecordCentre::ClearClaims(std::int64_t id) {
    RecordCentre& c = centre();
    auto it = c.claims.find(id);
    if (it == c.claims.end()) return;
    // Copied and erased before settling, because Clear comes back through GetRecord to the
    // overload below, which must not find this claim again.
    Claims claim = it->second;
    c.claims.erase(it);
    claim.Clear();
}

void RecordCentre::ClearClaims(RecordType recordType, std::int32_t tag) {
    RecordCentre& c = centre();
    // The ids are collected first because settling erases from the map being walked. With claims 1
    // and 2 on one record, settling 1 also settles 2 through GetRecord, and the later call for 2
    // finds nothing and returns.
    std::vector<std::int64_t> ids;
    for (const auto& [id, claim] : c.claims)
        if (claim.recordType == recordType && claim.Tag == tag) ids.push_back(id);
    for (std::int64_t id : ids) ClearClaims(id);
}

void RecordCentre::ClearAllClaims() {
    RecordCentre& c = centre();
    while (!c.claims.empty()) ClearClaims(c.claims.begin()->first);
}

// ---------------------------------------------------------------- views

Cint& RecordCentre::View(RecordType recordType, std::int32_t tag) {
    auto& slot = centre().RecordView[recordType][tag];
    // The view lives behind a pointer, so the returned reference stays valid when further tags are
    // added to the map.
    if (!slot) slot = std::make_unique<Cint>(0);
    return *slot;
}

void RecordCentre::Bind(RecordType recordType, const Listener& action, std::int32_t tag) {
    View(recordType, tag).Bind(action);
}

void RecordCentre::DeBind(RecordType recordType, const Listener& action, std::int32_t tag) {
    // Searches without creating, so unbinding from a record that has no view leaves RecordView
    // unchanged.
    auto& views = centre().RecordView;
    auto t = views.find(recordType);
    if (t == views.end()) return;
    auto v = t->second.find(tag);
    if (v != t->second.end() && v->second) v->second->DeBind(action);
}

void RecordCentre::ClearBind(RecordType recordType, std::int32_t tag) {
    auto& views = centre().RecordView;
    auto t = views.find(recordType);
    if (t == views.end()) return;
    auto v = t->second.find(tag);
    if (v != t->second.end() && v->second) v->second->ClearBind();
}

void RecordCentre::ClearAllBind() {
    for (auto& [type, tags] : centre().RecordView)
        for (auto& [tag, view] : tags)
            if (view) view->ClearBind();
}

void RecordCentre::RefreshViews() {
    for (const auto& [type, tags] : Records) {
        for (const auto& [tag, amount] : tags) {
            auto& slot = RecordView[type][tag];
            if (!slot) slot = std::make_unique<Cint>(0);
            // Views already at their amount are left alone, so refreshing all records after one
            // change does not start a count on the others.
            if (slot->Value() != amount) slot->GrowTo(amount, 0.3f);
        }
    }
}

// ---------------------------------------------------------------- saving

std::function<void(bool)> RecordCentre::Forget(RecordType type, std::int32_t tag, std::int32_t amount) {
    // The write may finish after this object is gone; the weak pointer expires with the life
    // member, and the callback then returns before touching saveCached.
    std::weak_ptr<int> alive = life;
    return [this, alive, type, tag, amount](bool ok) {
        if (ok || alive.expired()) return;
        auto t = saveCached.find(type);
        if (t == saveCached.end()) return;
        auto v = t->second.find(tag);
        // The entry goes only if it still holds the amount of the failed write. If 5 fails after 7
        // has been handed over, the entry for 7 stays.
        if (v != t->second.end() && v->second == amount) t->second.erase(v);
    };
}

void RecordCentre::SaveToDatabase(RecordType recordType, std::int32_t tag) {
    if (!loaded || unreadable) {
        engine::log::Error("RecordCentre: the table was not read; record {} not written", Key(recordType, tag));
        return;
    }
    std::int32_t amount = valueOr(Records, recordType, tag, 0);
    const std::int32_t key = Key(recordType, tag);
    // Recorded before the write is handed over, so that a failure callback finds the entry it has
    // to remove.
    saveCached[recordType][tag] = amount;
    try {
        Singleton<DataBase>::Dock().InsertOrUpdateValue(TableName,
                                                        {key, amount, valueOr(RecordsLimits, recordType, tag, 0)},
                                                        {"recordType", key}, Forget(recordType, tag, amount));
    } catch (const std::exception& e) {
        engine::log::Error("RecordCentre: cannot write record {}: {}", key, e.what());
        Forget(recordType, tag, amount)(false);
    }
}

void RecordCentre::Save() { centre().SaveAll(); }

void RecordCentre::SaveAll() {
    // Before the table was read, writing would put start values over the stored ones.
    if (!loaded || unreadable) return;
    // Claims are settled before Records is walked, so that the announced gains are part of the
    // amounts saved.
    ClearAllClaims();
    ByType<std::int32_t> fresh;
    DataBase::Queue values, conditions, deletes;
    std::vector<std::pair<std::pair<RecordType, std::int32_t>, std::int32_t>> queued;
    for (const auto& [type, tags] : Records) {
        for (const auto& [tag, amount] : tags) {
            fresh[type][tag] = amount;
            auto cached = saveCached.find(type);
            if (cached != saveCached.end()) {
                auto v = cached->second.find(tag);
                if (v != cached->second.end() && v->second == amount) continue;
            }
            const std::int32_t key = Key(type, tag);
            values.push_back({key, amount, valueOr(RecordsLimits, type, tag, 0)});
            conditions.push_back({"recordType", key});
            queued.push_back({{type, tag}, amount});
        }
    }
    // A row known to be stored whose type and tag are no longer in Records is deleted from the
    // table.
    for (const auto& [type, tags] : saveCached)
        for (const auto& [tag, amount] : tags)
            if (!fresh[type].count(tag)) deletes.push_back({"recordType", Key(type, tag)});
    // Replaced before the batch is issued, because forgetAll has to remove its entries from the
    // new map, not the old one.
    saveCached = std::move(fresh);

    std::weak_ptr<int> alive = life;
    // Holds its own copy of the queued amounts, since it can be called after SaveAll has returned.
    auto forgetAll = [this, alive, queued](bool ok) {
        if (ok || alive.expired()) return;
        for (const auto& [at, amount] : queued) Forget(at.first, at.second, amount)(false);
    };
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        // The changed rows and the deletions reach the file together.
        DataBase::SavePoint point(TableName);
        // The table is created here on the first save, which is the path Load takes when it finds
        // none.
        if (!values.empty()) {
            if (!db.IsExitTable(TableName))
                db.CreateTable(TableName, {"recordType", "Count", "Limit"}, {"int", "int", "int"});
            db.InsertOrUpdateDataBatches(TableName, values, conditions, forgetAll);
        }
        if (!deletes.empty() && db.IsExitTable(TableName)) db.DeleteBatchDatas(TableName, deletes);
    } catch (const std::exception& e) {
        engine::log::Error("RecordCentre: cannot save the records: {}", e.what());
        forgetAll(false);
    }
}

} // namespace KV
