#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

// A progress store's table written as a difference: it keeps a copy of every row as
// it last reached the file, writes only the entries that differ from it and deletes
// the rows of entries that are gone. A copy counts as written only when the store's
// write succeeded: a failed upsert leaves its entries unwritten and a failed delete
// is queued again, so the next save repeats them. Main thread only.
template <typename Key, typename Value>
class ProgressTable {
public:
    struct Layout {
        std::string table;
        std::vector<std::string> columns;
        std::vector<std::string> types;
        // The row values of an entry, in column order.
        std::function<DataBase::Row(const Value&)> row;
        // The condition pairs that find an entry's row.
        std::function<DataBase::Row(const Key&)> key;
        std::function<bool(const Value&, const Value&)> equal;
    };

    explicit ProgressTable(Layout layout) : layout_(std::move(layout)) {}

    const std::string& Name() const { return layout_.table; }

    // Starts over: nothing read, nothing written.
    void Reset() {
        saved_.clear();
        undeleted_.clear();
        readable_ = false;
    }
    // The table was read (or made); its rows may be written from now on.
    void Read() { readable_ = true; }
    bool Readable() const { return readable_; }
    // An entry as it stands in the file.
    void Stored(const Key& key, const Value& value) { saved_.insert_or_assign(key, value); }
    // Forgets what the file holds: the next save writes every entry.
    void ForgetStored() { saved_.clear(); }
    // The file holds exactly these entries (after a rewrite of the whole table).
    void StoredAll(std::map<Key, Value> rows) {
        saved_ = std::move(rows);
        undeleted_.clear();
    }
    const std::map<Key, Value>& StoredRows() const { return saved_; }

    void CreateIfMissing(DataBase& db) {
        if (!db.IsExitTable(layout_.table)) db.CreateTable(layout_.table, layout_.columns, layout_.types);
    }

    // Writes the entries of `live` that differ from the stored copies and deletes the
    // rows of stored entries missing from it. Nothing is written before the table
    // was read.
    void Save(const std::map<Key, Value>& live) {
        if (!readable_) return;
        DataBase::Queue values, conditions, deletes;
        std::vector<std::pair<Key, Value>> queued;
        for (const auto& [key, value] : live) {
            auto old = saved_.find(key);
            if (old != saved_.end() && layout_.equal(old->second, value)) continue;
            values.push_back(layout_.row(value));
            conditions.push_back(layout_.key(key));
            queued.emplace_back(key, value);
        }
        std::vector<Key> gone;
        for (const auto& [key, value] : saved_)
            if (!live.count(key)) gone.push_back(key);
        for (const Key& key : undeleted_)
            if (!live.count(key) && !saved_.count(key)) gone.push_back(key);
        undeleted_.clear();
        for (const Key& key : gone) deletes.push_back(layout_.key(key));
        for (const auto& [key, value] : queued) saved_.insert_or_assign(key, value);
        for (const Key& key : gone) saved_.erase(key);

        std::weak_ptr<int> alive = life_;
        auto forget = Forgetting(queued);
        auto undelete = [this, alive, gone](bool ok) {
            if (ok || alive.expired()) return;
            undeleted_.insert(gone.begin(), gone.end());
        };
        DataBase& db = Singleton<DataBase>::Dock();
        try {
            // The changed rows and the deletions reach the file together.
            DataBase::SavePoint point(layout_.table);
            if (!values.empty()) {
                CreateIfMissing(db);
                db.InsertOrUpdateDataBatches(layout_.table, values, conditions, forget);
            }
            if (!deletes.empty() && db.IsExitTable(layout_.table))
                db.DeleteBatchDatas(layout_.table, deletes, undelete);
        } catch (const std::exception& e) {
            engine::log::Error("Progress: cannot save table \"{}\": {}", layout_.table, e.what());
            forget(false);
            undelete(false);
        }
    }

    // Writes one entry now, as Save would write it when it changed; the other entries
    // wait for the next Save.
    void SaveOne(const Key& key, const Value& value) {
        if (!readable_) return;
        auto old = saved_.find(key);
        if (old != saved_.end() && layout_.equal(old->second, value)) return;
        saved_.insert_or_assign(key, value);
        auto forget = Forgetting({{key, value}});
        DataBase& db = Singleton<DataBase>::Dock();
        try {
            DataBase::Queue values{layout_.row(value)}, conditions{layout_.key(key)};
            CreateIfMissing(db);
            db.InsertOrUpdateDataBatches(layout_.table, values, conditions, forget);
        } catch (const std::exception& e) {
            engine::log::Error("Progress: cannot save an entry of table \"{}\": {}", layout_.table, e.what());
            forget(false);
        }
    }

private:
    // A failed write leaves its entries unwritten, so that the next save writes them.
    std::function<void(bool)> Forgetting(std::vector<std::pair<Key, Value>> queued) {
        std::weak_ptr<int> alive = life_;
        return [this, alive, queued = std::move(queued)](bool ok) {
            if (ok || alive.expired()) return;
            for (const auto& [key, value] : queued) {
                auto it = saved_.find(key);
                if (it != saved_.end() && layout_.equal(it->second, value)) saved_.erase(it);
            }
        };
    }

    Layout layout_;
    std::map<Key, Value> saved_;
    // Rows whose deletion failed; deleted again by the next save.
    std::set<Key> undeleted_;
    bool readable_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
