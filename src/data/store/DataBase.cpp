#include "data/store/DataBase.h"

#include <spdlog/fmt/fmt.h>

#include <filesystem>
#include <system_error>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/store/DbStatements.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"

namespace KV {
namespace {
namespace fs = std::filesystem;

engine::PreferenceStore& devicePrefs() { return engine::PreferenceStore::Device(); }

std::string floatText(float value) { return fmt::format("{:.7g}", value); }

// Copies `from` to `to` through a temporary file, so that a crash never leaves a
// half-copied database behind.
bool copyWhole(const fs::path& from, const fs::path& to, std::string& error) {
    fs::path temp = to;
    temp += ".seed";
    std::error_code ec;
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, to, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
} // namespace

DataBase::DataBase() {
    OnUpdate = [this] {
        if (connection) connection->DeliverCompletions();
    };
}

DataBase::~DataBase() { CloseDB(); }

void DataBase::OnInit() { sqlBuilder.reserve(256); }

void DataBase::OnDestroy() { CloseDB(); }

// ---------------------------------------------------------------- lifecycle

void DataBase::On(std::function<void()> callback) {
    DataBase& db = Singleton<DataBase>::Dock();
    db.Active();
    db.OpenConnect(std::move(callback));
}

void DataBase::OpenConnect(std::function<void()> callBack) {
    if (isConnected) {
        if (callBack) callBack();
        return;
    }
    if (callBack) openCallbacks.push_back(std::move(callBack));
    if (opening) return;
    opening = true;
    bool editor = Define::Setting::IsEditorMode && engine::Platform::Current() == engine::RuntimePlatform::WindowsEditor;
    std::string folder = editor ? engine::Paths::DataFolder() : engine::Paths::PersistentFolder();
    appDBPath = folder + "/" + dbName + ".db";
    std::weak_ptr<int> alive = life;
    // The copy and the opening run on later frames, one step each.
    qo_Timer::NextFrameExecute([this, alive, editor] {
        if (alive.expired()) return;
        if (!editor) SeedFromPackage();
        qo_Timer::NextFrameExecute([this, alive] {
            if (alive.expired()) return;
            Connect();
            opening = false;
            auto callbacks = std::move(openCallbacks);
            openCallbacks.clear();
            for (auto& cb : callbacks) cb();
        });
    });
}

void DataBase::SeedFromPackage() {
    std::error_code ec;
    if (fs::exists(appDBPath, ec)) return;
    engine::Paths::EnsurePersistentFolder();
    fs::path packaged = fs::path(engine::Paths::PackagedFolder()) / (dbName + ".db");
    if (!fs::exists(packaged, ec) || fs::file_size(packaged, ec) == 0 || ec) {
        engine::log::Info("DataBase: no packaged database at {}; starting with an empty one", packaged.string());
        return;
    }
    std::string error;
    if (copyWhole(packaged, appDBPath, error))
        engine::log::Info("DataBase: first run, copied the packaged database to {}", appDBPath);
    else
        engine::log::Error("DataBase: cannot copy the packaged database to {}: {}", appDBPath, error);
}

void DataBase::Connect() {
    engine::Paths::EnsurePersistentFolder();
    std::string error;
    std::unique_ptr<DbConnection> opened = DbConnection::Open(appDBPath, error);
    if (!opened) {
        engine::log::Error(
            "DataBase: cannot open {}: {}. Running on a fresh database in memory: progress made in this run "
            "will not be saved, and the file is left as it is.",
            appDBPath, error);
        opened = DbConnection::Open(DbConnection::InMemory, error);
        if (!opened) throw DbError("cannot open a database in memory: " + error);
    }
    connection = std::make_unique<DbWriter>(std::move(opened));
    isConnected = true;
    knownTables.clear();
    StartHooks();
    InitDataPrefs();
}

void DataBase::StartHooks() {
    StopHooks();
    auto& app = engine::Application::Instance();
    // After the hub's own pass, so that the stores' pause and quit saves are queued first.
    hooks.push_back(app.AddPause(engine::FrameOrder::Hub + 1, [this](bool paused) {
        if (paused) Flush();
    }));
    hooks.push_back(app.AddQuit(engine::FrameOrder::Hub + 1, [this] { Flush(); }));
}

void DataBase::StopHooks() {
    for (int id : hooks) engine::Application::Instance().Remove(id);
    hooks.clear();
}

void DataBase::CloseDB() {
    sqlBuilder.clear();
    sqlBuilder.shrink_to_fit();
    DestroyDatabaseConnect();
}

void DataBase::DestroyDatabaseConnect() {
    StopHooks();
    if (!connection) return;
    RetryUnsavedKeyValues();
    connection->Close();
    connection.reset();
    isConnected = false;
    ints.reset();
    strs.reset();
    flts.reset();
    knownTables.clear();
}

void DataBase::Flush() {
    if (!connection) return;
    RetryUnsavedKeyValues();
    connection->Flush();
}

bool DataBase::IsInMemory() const { return connection && connection->IsInMemory(); }

int DataBase::AsyncTaskProcessCount() const { return connection ? connection->Pending() : 0; }

DbWriter& DataBase::Writer() {
    if (!connection) throw DbError("the database is not open");
    return *connection;
}

void DataBase::Background(std::string label, DbWriter::Work work, Done done) {
    if (!connection) {
        engine::log::Error("DataBase: the database is not open; write \"{}\" not made", label);
        if (done) done(false);
        return;
    }
    std::weak_ptr<int> alive = life;
    connection->Post(std::move(label), std::move(work), [this, alive, done = std::move(done)](bool ok) {
        // A failure may mean a table went away behind the store's back.
        if (!ok && !alive.expired()) knownTables.clear();
        if (done) done(ok);
    });
}

void DataBase::DropDatabase() {
    DbRows rows = Writer().Run([](DbConnection& c) {
        return c.Query("select name from sqlite_master where( type = ?);", {"table"});
    });
    for (const auto& row : rows) {
        const std::string& name = row[0].AsText();
        if (name == "sqlite_sequence") continue;
        std::string quoted = "\"";
        for (char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        quoted += "\"";
        Writer().Run([&quoted](DbConnection& c) { return c.Execute("DROP TABLE " + quoted); });
    }
    knownTables.clear();
}

// ---------------------------------------------------------------- key/value entries

DataBase* DataBase::Opened() {
    if (!SingletonHub::HasInstance()) return nullptr;
    DataBase* db = SingletonHub::Instance().Find<DataBase>();
    return db && db->ints ? db : nullptr;
}

void DataBase::InitDataPrefs() {
    DataBase* db = SingletonHub::HasInstance() ? SingletonHub::Instance().Find<DataBase>() : nullptr;
    if (!db || !db->connection) {
        engine::log::Error("DataBase: InitDataPrefs before the database is open");
        return;
    }
    db->LoadKeyValues();
}

void DataBase::LoadKeyValues() {
    struct Spec {
        const std::string& table;
        const char* type;
    };
    const Spec specs[] = {{Define::TableName::IntKeyValueTable, "int"},
                          {Define::TableName::StringKeyValueTable, "string"},
                          {Define::TableName::FloatKeyValueTable, "float"}};
    ints.emplace();
    strs.emplace();
    flts.emplace();
    for (const Spec& spec : specs) {
        try {
            if (!IsExitTable(spec.table)) {
                CreateTable(spec.table, {"KEY", "VALUE"}, {"string", spec.type});
                continue;
            }
            DbRows rows = SelectFullTableData(spec.table);
            for (const auto& row : rows) {
                if (row.size() < 3) continue;
                const std::string& key = row[1].AsText();
                const DbValue& value = row[2];
                bool ok = true;
                if (&spec.table == &Define::TableName::IntKeyValueTable) {
                    auto v = value.ToInt32();
                    if ((ok = v.has_value())) (*ints)[key] = *v;
                } else if (&spec.table == &Define::TableName::StringKeyValueTable) {
                    (*strs)[key] = value.AsText();
                } else {
                    auto v = value.ToDouble();
                    if ((ok = v.has_value())) (*flts)[key] = static_cast<float>(*v);
                }
                if (!ok)
                    engine::log::Error("DataBase: table \"{}\" row \"{}\" holds \"{}\", not a number; skipped",
                                       spec.table, key, value.AsText());
            }
        } catch (const std::exception& e) {
            engine::log::Error("DataBase: cannot load table \"{}\": {}; its entries start empty", spec.table, e.what());
        }
    }
}

void DataBase::UpsertKeyValue(const std::string& table, const std::string& key, const std::string& text) {
    DbSql sql = DbStatements::InsertOrUpdateValue(table, {key, text}, {"KEY", key});
    std::weak_ptr<int> alive = life;
    Background(
        table + " " + key, [sql = std::move(sql)](DbConnection& c) { c.Execute(sql.text, sql.params); },
        [this, alive, table, key](bool ok) {
            if (alive.expired()) return;
            if (ok)
                unsavedKeys.erase({table, key});
            else
                unsavedKeys.insert({table, key});
        });
}

void DataBase::RetryUnsavedKeyValues() {
    if (unsavedKeys.empty() || !ints) return;
    auto retry = std::move(unsavedKeys);
    unsavedKeys.clear();
    for (const auto& [table, key] : retry) {
        if (table == Define::TableName::IntKeyValueTable && ints->count(key))
            UpsertKeyValue(table, key, std::to_string(ints->at(key)));
        else if (table == Define::TableName::StringKeyValueTable && strs->count(key))
            UpsertKeyValue(table, key, strs->at(key));
        else if (table == Define::TableName::FloatKeyValueTable && flts->count(key))
            UpsertKeyValue(table, key, floatText(flts->at(key)));
    }
}

std::int32_t DataBase::GetInt(const std::string& key, std::int32_t defaultValue) {
    DataBase* db = Opened();
    auto& prefs = devicePrefs();
    if (!db) return prefs.GetInt(key, defaultValue);
    if (prefs.HasInt(key)) {
        std::int32_t v = prefs.GetInt(key, defaultValue);
        SetInt(key, v);
        return v;
    }
    auto it = db->ints->find(key);
    return it == db->ints->end() ? defaultValue : it->second;
}

float DataBase::GetFloat(const std::string& key, float defaultValue) {
    DataBase* db = Opened();
    auto& prefs = devicePrefs();
    if (!db) return prefs.GetFloat(key, defaultValue);
    if (prefs.HasFloat(key)) {
        float v = prefs.GetFloat(key, defaultValue);
        SetFloat(key, v);
        return v;
    }
    auto it = db->flts->find(key);
    return it == db->flts->end() ? defaultValue : it->second;
}

std::string DataBase::GetString(const std::string& key, const std::string& defaultValue) {
    DataBase* db = Opened();
    auto& prefs = devicePrefs();
    if (!db) return prefs.GetString(key, defaultValue);
    if (prefs.HasString(key)) {
        std::string v = prefs.GetString(key, defaultValue);
        SetString(key, v);
        return v;
    }
    auto it = db->strs->find(key);
    return it == db->strs->end() ? defaultValue : it->second;
}

void DataBase::SetInt(const std::string& key, std::int32_t value) {
    DataBase* db = Opened();
    if (!db) {
        devicePrefs().SetInt(key, value);
        return;
    }
    (*db->ints)[key] = value;
    db->RetryUnsavedKeyValues();
    db->UpsertKeyValue(Define::TableName::IntKeyValueTable, key, std::to_string(value));
    if (devicePrefs().HasKey(key)) {
        db->Flush();
        if (!db->unsavedKeys.count({Define::TableName::IntKeyValueTable, key})) devicePrefs().DeleteKey(key);
    }
}

void DataBase::SetFloat(const std::string& key, float value) {
    DataBase* db = Opened();
    if (!db) {
        devicePrefs().SetFloat(key, value);
        return;
    }
    (*db->flts)[key] = value;
    db->RetryUnsavedKeyValues();
    db->UpsertKeyValue(Define::TableName::FloatKeyValueTable, key, floatText(value));
    if (devicePrefs().HasKey(key)) {
        db->Flush();
        if (!db->unsavedKeys.count({Define::TableName::FloatKeyValueTable, key})) devicePrefs().DeleteKey(key);
    }
}

void DataBase::SetString(const std::string& key, const std::string& value) {
    DataBase* db = Opened();
    if (!db) {
        devicePrefs().SetString(key, value);
        return;
    }
    (*db->strs)[key] = value;
    db->RetryUnsavedKeyValues();
    db->UpsertKeyValue(Define::TableName::StringKeyValueTable, key, value);
    if (devicePrefs().HasKey(key)) {
        db->Flush();
        if (!db->unsavedKeys.count({Define::TableName::StringKeyValueTable, key})) devicePrefs().DeleteKey(key);
    }
}

bool DataBase::HasKey(const std::string& key) {
    if (devicePrefs().HasKey(key)) return true;
    DataBase* db = Opened();
    return db && (db->ints->count(key) || db->strs->count(key) || db->flts->count(key));
}

void DataBase::DeleteKey(const std::string& key) {
    devicePrefs().DeleteKey(key);
    DataBase* db = Opened();
    if (!db) return;
    const std::string* table = nullptr;
    if (db->ints->count(key))
        table = &Define::TableName::IntKeyValueTable;
    else if (db->strs->count(key))
        table = &Define::TableName::StringKeyValueTable;
    else if (db->flts->count(key))
        table = &Define::TableName::FloatKeyValueTable;
    if (!table) return;
    db->DeleteData(*table, {"KEY", key});
    db->ints->erase(key);
    db->strs->erase(key);
    db->flts->erase(key);
    db->unsavedKeys.erase({*table, key});
}

void DataBase::DeleteAll() {
    DataBase* db = Opened();
    if (!db) return;
    auto& prefs = devicePrefs();
    for (auto& [k, v] : *db->ints) prefs.DeleteKey(k);
    db->ints->clear();
    db->ClearTable(Define::TableName::IntKeyValueTable);
    for (auto& [k, v] : *db->strs) prefs.DeleteKey(k);
    db->strs->clear();
    db->ClearTable(Define::TableName::StringKeyValueTable);
    for (auto& [k, v] : *db->flts) prefs.DeleteKey(k);
    db->flts->clear();
    db->ClearTable(Define::TableName::FloatKeyValueTable);
    db->unsavedKeys.clear();
}

// ---------------------------------------------------------------- table operations

DbRows DataBase::CreateTable(const std::string& tableName, const std::vector<std::string>& colNames,
                             const std::vector<std::string>& colTypes) {
    DbSql sql = DbStatements::CreateTable(tableName, colNames, colTypes);
    DbSql index = DbStatements::CreateKeyIndex(tableName);
    DbRows rows = Writer().Run([&](DbConnection& c) {
        DbRows made = c.Query(sql.text, sql.params);
        if (!index.text.empty()) c.Execute(index.text);
        return made;
    });
    knownTables.insert(tableName);
    return rows;
}

bool DataBase::IsExitTable(const std::string& tableName) {
    if (knownTables.count(tableName)) return true;
    DbSql sql = DbStatements::IsExitTable(tableName);
    DbRows rows = Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
    bool exists = !rows.empty() && rows[0][0].ToInt64().value_or(0) != 0;
    if (exists) {
        knownTables.insert(tableName);
        // Tables made by an older file or the packaged copy get their key index too.
        DbSql index = DbStatements::CreateKeyIndex(tableName);
        if (!index.text.empty()) {
            try {
                Writer().Run([&index](DbConnection& c) { return c.Execute(index.text); });
            } catch (const DbError& e) {
                engine::log::Warning("DataBase: no key index on \"{}\": {}", tableName, e.what());
            }
        }
    }
    return exists;
}

DbRows DataBase::DeleteTable(const std::string& tableName) {
    DbSql sql = DbStatements::DeleteTable(tableName);
    knownTables.erase(tableName);
    return Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
}

namespace {
void clearRows(DbConnection& c, const DbSql& rows, const DbSql& sequence) {
    c.Execute(rows.text, rows.params);
    DbRows has = c.Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence';");
    if (!has.empty() && has[0][0].integer != 0) c.Execute(sequence.text, sequence.params);
}
} // namespace

DbRows DataBase::ClearTable(const std::string& tableName) {
    DbSql rows = DbStatements::ClearRows(tableName);
    DbSql sequence = DbStatements::ResetSequence(tableName);
    Writer().Run([&](DbConnection& c) { c.Transaction([&] { clearRows(c, rows, sequence); }); });
    return {};
}

void DataBase::AsyncClearTable(const std::string& tableName, Done done) {
    DbSql rows = DbStatements::ClearRows(tableName);
    DbSql sequence = DbStatements::ResetSequence(tableName);
    Background(
        "clear " + tableName,
        [rows = std::move(rows), sequence = std::move(sequence)](DbConnection& c) {
            c.Transaction([&] { clearRows(c, rows, sequence); });
        },
        std::move(done));
}

DbRows DataBase::SelectFullTableData(const std::string& tableName) {
    DbSql sql = DbStatements::SelectFullTableData(tableName);
    return Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
}

DbRows DataBase::SelectData(const std::string& tableName, const std::vector<std::string>& values,
                            const std::vector<std::string>& fields) {
    DbSql sql = DbStatements::SelectData(tableName, values, fields);
    return Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
}

std::vector<std::string> DataBase::GetDataBySqlQuery(const std::string& tableName,
                                                     const std::vector<std::string>& fields) {
    DbSql sql = DbStatements::GetDataBySqlQuery(tableName, fields);
    DbRows rows = Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
    std::vector<std::string> out;
    for (const auto& row : rows)
        for (const auto& cell : row) out.push_back(cell.AsText());
    return out;
}

bool DataBase::IsExitData(const std::string& tableName, const std::vector<std::string>& conditions) {
    DbSql sql = DbStatements::IsExitData(tableName, conditions);
    DbRows rows = Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
    return !rows.empty() && rows[0][0].ToInt64().value_or(0) > 0;
}

DbRows DataBase::DeleteData(const std::string& tableName, const std::vector<std::string>& conditions) {
    DbSql sql = DbStatements::DeleteData(tableName, conditions);
    return Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
}

void DataBase::InsertValue(const std::string& tableName, const Row& values, Done done) {
    DbSql sql = DbStatements::InsertValue(tableName, values);
    Background(
        "insert " + tableName, [sql = std::move(sql)](DbConnection& c) { c.Execute(sql.text, sql.params); },
        std::move(done));
}

void DataBase::InsertBatchValues(const std::string& tableName, std::vector<Row>& values) {
    std::vector<DbSql> rows;
    rows.reserve(values.size());
    for (const Row& row : values) rows.push_back(DbStatements::InsertValue(tableName, row));
    Writer().Run([&rows](DbConnection& c) {
        c.Transaction([&] {
            for (const DbSql& sql : rows) c.Execute(sql.text, sql.params);
        });
    });
    values.clear();
}

void DataBase::ClearAndInsertBatchValues(const std::string& tableName, std::vector<Row>& values, Done done) {
    DbSql clear = DbStatements::ClearRows(tableName);
    DbSql sequence = DbStatements::ResetSequence(tableName);
    std::vector<DbSql> rows;
    rows.reserve(values.size());
    for (const Row& row : values) rows.push_back(DbStatements::InsertValue(tableName, row));
    values.clear();
    Background(
        "rewrite " + tableName,
        [clear = std::move(clear), sequence = std::move(sequence), rows = std::move(rows)](DbConnection& c) {
            c.Transaction([&] {
                clearRows(c, clear, sequence);
                for (const DbSql& sql : rows) c.Execute(sql.text, sql.params);
            });
        },
        std::move(done));
}

void DataBase::InsertOrUpdateValue(const std::string& tableName, const Row& values, const Row& conditions,
                                   Done done) {
    DbSql sql = DbStatements::InsertOrUpdateValue(tableName, values, conditions);
    Background(
        "upsert " + tableName, [sql = std::move(sql)](DbConnection& c) { c.Execute(sql.text, sql.params); },
        std::move(done));
}

void DataBase::InsertOrUpdateDataBatches(const std::string& tableName, Queue& values, Queue& conditions,
                                        Done done) {
    if (values.empty() || conditions.empty()) return;
    std::vector<DbSql> batch;
    batch.reserve(values.size());
    while (!values.empty() && !conditions.empty()) {
        batch.push_back(DbStatements::InsertOrUpdateValue(tableName, values.front(), conditions.front()));
        values.pop_front();
        conditions.pop_front();
    }
    if (!values.empty() || !conditions.empty()) {
        engine::log::Error("DataBase: upsert batch on \"{}\" had {} values and conditions left unpaired; dropped",
                           tableName, values.size() + conditions.size());
        values.clear();
        conditions.clear();
    }
    Background(
        "upsert batch " + tableName,
        [batch = std::move(batch)](DbConnection& c) {
            c.Transaction([&] {
                for (const DbSql& sql : batch) c.Execute(sql.text, sql.params);
            });
        },
        std::move(done));
}

void DataBase::UpdateData(const std::string& tableName, const Row& values, const Row& conditions, Done done) {
    DbSql sql = DbStatements::UpdateData(tableName, values, conditions);
    Background(
        "update " + tableName, [sql = std::move(sql)](DbConnection& c) { c.Execute(sql.text, sql.params); },
        std::move(done));
}

void DataBase::DeleteBatchDatas(const std::string& tableName, Queue& conditions, Done done) {
    if (conditions.empty()) return;
    std::vector<DbSql> batch;
    batch.reserve(conditions.size());
    while (!conditions.empty()) {
        batch.push_back(DbStatements::DeleteData(tableName, conditions.front()));
        conditions.pop_front();
    }
    Background(
        "delete batch " + tableName,
        [batch = std::move(batch)](DbConnection& c) {
            c.Transaction([&] {
                for (const DbSql& sql : batch) c.Execute(sql.text, sql.params);
            });
        },
        std::move(done));
}

DbRows DataBase::ExecuteQuery(const std::string& queryString, const std::vector<std::string>& params) {
    knownTables.clear();
    return Writer().Run([&](DbConnection& c) { return c.Query(queryString, params); });
}

DbValue DataBase::ExecuteScalar(const std::string& scalarString, const std::vector<std::string>& params) {
    DbRows rows = ExecuteQuery(scalarString, params);
    if (rows.empty() || rows[0].empty()) return {};
    return rows[0][0];
}

int DataBase::ExecuteNoQuery(const std::string& nonQueryString, const std::vector<std::string>& params) {
    knownTables.clear();
    return Writer().Run([&](DbConnection& c) { return c.Execute(nonQueryString, params); });
}

void DataBase::AsyncExecuteQuery(const std::string& queryString, Done callBack, const std::string& processName,
                                const std::vector<std::string>& params) {
    knownTables.clear();
    Background(
        processName.empty() ? std::string("query") : processName,
        [queryString, params](DbConnection& c) { c.Query(queryString, params); }, std::move(callBack));
}

} // namespace KV
