/*
 * Keeps the game's SQLite tables behind one writer: reads wait for their rows, while background
 * writes are posted with a callback. OpenConnect seeds or salvages the file, or falls back to a
 * database in memory, and Connect then installs the writer the table calls need. While a save
 * point is open its writes gather and go out in one transaction, unless a read or flush sends them
 * early. Key/value entries are served from three maps loaded at connect, and from the device store
 * before that. A run held in memory moves to the file through TryReachFile.
 */
#include "data/store/DataBase.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/store/DbSalvage.h"
#include "data/store/DbSchema.h"
#include "data/store/DbStatements.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SetAside.h"

namespace KV {
namespace {
namespace fs = std::filesystem;

engine::PreferenceStore& devicePrefs() { return engine::PreferenceStore::Device(); }

// The shortest text that reads back as the same float.
std::string floatText(float value) { return fmt::format("{}", value); }

// Copies `from` to `to` through a temporary file, so that a crash never leaves a
// half-copied database behind.
bool copyWhole(const fs::path& from, const fs::path& to, std::string& error) {
    // The temporary file lies beside the target, because a rename can replace a file in one step
    // only within one file system. A ".seed" file left by an interrupted copy is simply
    // overwritten.
    fs::path temp = to;
    temp += ".seed";
    std::error_code ec;
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, to, ec);
    if (ec) {
        // Read before the removal below, which reuses ec and would overwrite the reason.
        error = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// One row written by a background write: through the table's kept statement, bound by
// type, where that does the same as the row's own statement (a keyed upsert, a new
// row), else through its own statement.
struct RowWrite {
    // For a keyed upsert the values stand in the order of the schema's columns; writeRows finds a
    // key's value by its column position.
    DataBase::Row values;
    // The row's own statement, for an upsert that is not on the key or a table whose
    // kept statement does not prepare.
    DbSql own;
    bool insert = false;

    // An empty own.text is the mark that sends a row through the kept statement, so it is filled
    // only when the upsert is not a keyed one. The table is checked here, on the caller's side,
    // before the row is queued.
    static RowWrite Upsert(const std::string& table, DataBase::Row values, const DataBase::Row& conditions) {
        RowWrite row;
        if (!DbStatements::IsKeyedUpsert(table, values, conditions))
            row.own = DbStatements::InsertOrUpdateValue(table, values, conditions);
        else
            DbSchema::CheckTable(table);
        // Moved last, since both the keyed test and the row's own statement read the values.
        row.values = std::move(values);
        return row;
    }
    static RowWrite Insert(const std::string& table, DataBase::Row values) {
        RowWrite row;
        DbSchema::CheckTable(table);
        row.values = std::move(values);
        row.insert = true;
        return row;
    }
};

// Writes the rows in order, inside the caller's unit.
void writeRows(DbConnection& c, const std::string& table, const std::vector<RowWrite>& rows) {
    DbConnection::Kept* upsert = nullptr;
    bool upsertFailed = false;
    DbConnection::Kept* insert = nullptr;
    std::size_t insertWidth = 0;
    for (const RowWrite& row : rows) {
        if (row.insert) {
            // The insert statement depends on the number of values, so it is kept again when the
            // width changes: rows of 3, 3 and 4 values call Keep twice, for the first and the
            // third.
            if (!insert || insertWidth != row.values.size()) {
                DbKeptSql sql = DbStatements::InsertRow(table, row.values.size());
                insert = &c.Keep(sql.text, sql.table, sql.columns);
                insertWidth = row.values.size();
            }
            c.Run(*insert, row.values);
            continue;
        }
        if (!row.own.text.empty()) {
            c.Execute(row.own.text, row.own.params);
            continue;
        }
        // Keep is tried once per call. Without upsertFailed, each later row would prepare the same
        // statement and throw again.
        if (!upsert && !upsertFailed) {
            DbKeptSql sql = DbStatements::KeyedUpsert(table);
            try {
                upsert = &c.Keep(sql.text, sql.table, sql.columns);
            } catch (const DbError&) {
                upsertFailed = true;  // no unique key index: each row's own statement
            }
        }
        if (upsert) {
            c.Run(*upsert, row.values);
        } else {
            // Rebuilds the name and value pairs that the row's own statement needs from the
            // schema's key columns. With KEY as the key and first column, the values {"a", "5"}
            // give the conditions {"KEY", "a"}. The table must be in the schema, which Upsert
            // checked when the row was made.
            const DbSchema::Table* t = DbSchema::Find(table);
            DataBase::Row conditions;
            for (std::string_view key : t->key) {
                auto at = std::find(t->columns.begin(), t->columns.end(), key);
                conditions.push_back(std::string(key));
                conditions.push_back(row.values[static_cast<std::size_t>(at - t->columns.begin())]);
            }
            DbSql own = DbStatements::InsertOrUpdateValue(table, row.values, conditions);
            c.Execute(own.text, own.params);
        }
    }
}
} // namespace

DataBase::DataBase() {
    // Callbacks of posted writes are handed over from the update pass, so a caller sees its result
    // on a later update unless a flush or close comes first.
    OnUpdate = [this] {
        if (connection) connection->DeliverCompletions();
    };
}

DataBase::~DataBase() { CloseDB(); }

void DataBase::OnInit() { sqlBuilder.reserve(256); }

// The destructor closes again after this; with the connection already gone, that second call has
// only the text buffer and the hooks to clear.
void DataBase::OnDestroy() { CloseDB(); }

// ---------------------------------------------------------------- lifecycle

void DataBase::On(std::function<void()> callback) {
    DataBase& db = Singleton<DataBase>::Dock();
    db.Active();
    db.OpenConnect(std::move(callback));
}

// Runs the callback at once when the database is open; otherwise the callback joins a list that is
// run after Connect. Calls made while an opening is under way only join the list, so two openings
// cannot overlap.
void DataBase::OpenConnect(std::function<void()> callBack) {
    if (isConnected) {
        if (callBack) callBack();
        return;
    }
    if (callBack) openCallbacks.push_back(std::move(callBack));
    if (opening) return;
    opening = true;
    // In the Windows editor the database is used straight from the data folder and is not seeded
    // from the package; otherwise it lives in the persistent folder.
    bool editor = Define::Setting::IsEditorMode && engine::Platform::Current() == engine::RuntimePlatform::WindowsEditor;
    std::string folder = editor ? engine::Paths::DataFolder() : engine::Paths::PersistentFolder();
    appDBPath = folder + "/" + dbName + ".db";
    // The weak pointer expires with this object, so a timer step that fires after its destruction
    // returns before it touches a member.
    std::weak_ptr<int> alive = life;
    // The copy and the opening run on later frames, one step each.
    qo_Timer::NextFrameExecute([this, alive, editor] {
        if (alive.expired()) return;
        if (!editor) SeedFromPackage();
        qo_Timer::NextFrameExecute([this, alive] {
            if (alive.expired()) return;
            Connect();
            opening = false;
            // The list is moved out before it is walked, so a callback that calls OpenConnect
            // cannot change it; isConnected is set by then, and such a call runs its own callback
            // at once.
            auto callbacks = std::move(openCallbacks);
            openCallbacks.clear();
            for (auto& cb : callbacks) cb();
        });
    });
}

// Puts the packaged database in place when there is no file yet, or only an empty one that could
// be moved aside. A file with bytes in it, one whose size cannot be read, or one with a filled
// write-ahead log is left as it is.
void DataBase::SeedFromPackage() {
    std::error_code ec;
    if (fs::exists(appDBPath, ec)) {
        // A file of 0 bytes (a copy or a disk that stopped before its first page) holds
        // nothing, unless its write-ahead log does: it is kept aside, said, and the game
        // starts as on a first run.
        std::error_code logEc;
        // A failed file_size returns the largest possible number, so a missing log passes the
        // first test and it is logEc that rules it out. The order matters: logEc is set by the
        // call on the left.
        const bool logHolds = fs::file_size(appDBPath + "-wal", logEc) > 0 && !logEc;
        if (fs::file_size(appDBPath, ec) != 0 || ec || logHolds) return;
        std::string error;
        // The log files move along with the database, because SQLite would otherwise take a "-wal"
        // left under this name for the log of the new file.
        fs::path aside = engine::SetAside::Move(appDBPath, error, {"-wal", "-shm"});
        if (aside.empty()) {
            engine::log::Error("DataBase: {} is empty (0 bytes) and cannot be moved aside ({}); a new game starts in it",
                               appDBPath, error);
            return;
        }
        engine::log::Error("DataBase: {} is empty (0 bytes): it holds no progress; kept it as {} and a new game starts",
                           appDBPath, aside.string());
    }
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

namespace {
// Whether a file can be made in `folder` (a read-only folder, disk or mount cannot).
bool folderWritable(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The probe goes again on every way out (a full disk makes the file and then
    // refuses its bytes).
    fs::path probe = folder / ".write-probe";
    bool written = false;
    {
        // The flush comes before the test because a full disk may refuse the bytes only when the
        // buffer is written out. The inner scope closes the stream before the removal, as Windows
        // does not delete a file that is open this way.
        std::ofstream out(probe, std::ios::trunc);
        out << "probe";
        out.flush();
        written = static_cast<bool>(out);
        if (!written) error = std::strerror(errno);
    }
    fs::remove(probe, ec);
    return written;
}
} // namespace

// Tries the file first, then a copy in memory when it cannot be written, or a salvage when it is
// damaged. A null result tells Connect to go on with a fresh database in memory.
std::unique_ptr<DbConnection> DataBase::OpenFile() {
    const fs::path file = appDBPath;
    std::string error;
    // What is stored is still shown; nothing reaches the file.
    auto readOnly = [&](const std::string& what) {
        std::string copyError;
        bool whole = false;
        std::unique_ptr<DbConnection> copy = DbConnection::OpenCopyInMemory(appDBPath, copyError, &whole);
        // Only a copy that holds all the file holds may later be written over it.
        waitingForFolder = copy && whole;
        engine::log::Error(
            "DataBase: {} cannot be written ({}). The game runs on without saving; {}", what, error,
            waitingForFolder ? "every save is written to the file once the folder can be written again"
                             : "progress made in this run is lost when it ends");
        if (!copy) engine::log::Error("DataBase: cannot read {} either: {}", appDBPath, copyError);
        return copy;
    };
    // Tested before the file is opened: SQLite keeps its write-ahead log beside the database, so a
    // folder that takes no new file rules out saving even where the database file itself could be
    // changed.
    if (!folderWritable(file.parent_path(), error)) return readOnly("the data folder " + file.parent_path().string());
    DbConnection::OpenFailure failure = DbConnection::OpenFailure::None;
    std::unique_ptr<DbConnection> opened = DbConnection::Open(appDBPath, error, &failure);
    if (opened) return opened;
    if (failure == DbConnection::OpenFailure::ReadOnly) return readOnly(appDBPath);
    if (failure == DbConnection::OpenFailure::Damaged) {
        // Salvage takes error by reference and may extend or replace it, so the message below
        // prints what Salvage left there.
        if (std::unique_ptr<DbConnection> salvaged = Salvage(error)) return salvaged;
    }
    engine::log::Error(
        "DataBase: cannot open {}: {}. Running on a fresh database in memory: progress made in this run "
        "will not be saved, and the file is left as it is.",
        appDBPath, error);
    return nullptr;
}

// Reads what it can from the damaged file, moves that file aside, opens a new one under the old
// name and copies the rescued tables into it. Null means that the file could not be moved, or that
// nothing was rescued and the new file did not open.
std::unique_ptr<DbConnection> DataBase::Salvage(std::string& error) {
    const fs::path file = appDBPath;
    // What still reads is copied out before the file is moved: the copy is made from
    // the file as it stands, with its write-ahead log.
    DbSalvage::Result salvage = DbSalvage::Read(appDBPath);
    std::string moveError;
    fs::path aside = engine::SetAside::Move(file, moveError, {"-wal", "-shm"});
    // While the damaged file still holds the name, no new one may be opened there, so the rescued
    // copy is given up and the caller falls back to memory.
    if (aside.empty()) {
        error += "; it cannot be moved aside: " + moveError;
        return nullptr;
    }
    if (!salvage.copy) {
        engine::log::Error("DataBase: {} cannot be used ({}); nothing of it reads ({}); kept it as {} and started a new "
                           "database",
                           appDBPath, error, salvage.error, aside.string());
    } else {
        std::string whole;
        for (const auto& table : salvage.tables)
            if (table.Whole()) whole += (whole.empty() ? "" : ", ") + table.name;
        engine::log::Error(
            "DataBase: {} cannot be used ({}); kept it as {} and started a new database with what still reads: "
            "{}",
            appDBPath, error, aside.string(), whole.empty() ? std::string("no table reads whole") : "whole: " + whole);
        for (const auto& table : salvage.tables)
            if (!table.Whole()) engine::log::Error("DataBase: lost from the damaged database: {}", DbSalvage::Describe(table));
        for (const auto& name : salvage.foreign)
            engine::log::Error("DataBase: lost from the damaged database: {}: not a table of the game", name);
    }
    std::unique_ptr<DbConnection> opened = DbConnection::Open(appDBPath, error);
    // With no rescued copy there is nothing to write over, so the new file is returned as it is,
    // or null if it did not open.
    if (!salvage.copy) return opened;
    std::string copyError;
    if (opened && salvage.copy->CopyInto(*opened, copyError)) return opened;
    // The new file cannot take the copy yet: the game runs on it in memory and writes
    // it to the file once the folder can be written.
    engine::log::Error("DataBase: cannot write what was kept into the new {} ({}); the game runs on it and writes it "
                       "there once the data folder can be written",
                       appDBPath, opened ? copyError : error);
    waitingForFolder = true;
    // The explicit move is needed: salvage.copy is a member, and a return statement moves only
    // whole local variables by itself.
    return std::move(salvage.copy);
}

// Installs the writer and loads the key/value maps. When OpenFile yields nothing the run starts on
// an empty database in memory, and the call throws only if that cannot be opened either.
// waitingForFolder is cleared before OpenFile, which may set it.
void DataBase::Connect() {
    std::string error;
    waitingForFolder = false;
    std::unique_ptr<DbConnection> opened = OpenFile();
    if (!opened) opened = DbConnection::Open(DbConnection::InMemory, error);
    if (!opened) throw DbError("cannot open a database in memory: " + error);
    // The list is taken before InitDataPrefs, which creates missing key/value tables and would
    // hide that they were absent. Tables that the schema does not know are left out. A failed
    // listing is logged and the opening goes on.
    tablesAtOpen.clear();
    try {
        for (const auto& row : opened->Query("SELECT name FROM sqlite_master WHERE type = 'table'"))
            if (DbSchema::Find(row[0].AsText())) tablesAtOpen.insert(row[0].AsText());
    } catch (const DbError& e) {
        engine::log::Error("DataBase: cannot list the tables of {}: {}", appDBPath, e.what());
    }
    connection = std::make_unique<DbWriter>(std::move(opened));
    isConnected = true;
    knownTables.clear();
    StartHooks();
    // Comes last, because it finds this object through the hub and needs the connection set above.
    InitDataPrefs();
}

void DataBase::StartHooks() {
    // Removes hooks of an earlier connection first, so that connecting again does not flush twice
    // on each pause or quit.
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

// The order matters. Gathered writes are posted before TryReachFile copies the database in memory,
// and failed key/value entries are queued again on whichever connection that leaves. Only then is
// the writer closed. Without a connection nothing but the hooks is touched.
void DataBase::DestroyDatabaseConnect() {
    StopHooks();
    if (!connection) return;
    if (!gathered.empty()) PostGathered("save point", {});
    TryReachFile();
    RetryUnsavedKeyValues();
    connection->Close();
    connection.reset();
    isConnected = false;
    // Opened() tests ints, so emptying the maps sends later key/value calls to the device store
    // instead of a closed database.
    ints.reset();
    strs.reset();
    flts.reset();
    knownTables.clear();
}

// Sends everything that is still held back and has the writer finish it. SetValue reads
// unsavedKeys right after this call, so the callbacks of the queued writes must have run when it
// returns. Inside a save point, the writes gathered so far go out now and later ones form another
// transaction.
void DataBase::Flush() {
    if (!connection) return;
    if (!gathered.empty()) PostGathered("save point", {});
    TryReachFile();
    RetryUnsavedKeyValues();
    connection->Flush();
}

// An empty list means a new database or a listing that failed, and then no table is reported as
// missing. Otherwise a table created after the opening still counts as missing, since the list is
// not updated.
bool DataBase::MissingSinceOpen(const std::string& table) const {
    return !tablesAtOpen.empty() && !tablesAtOpen.count(table);
}

bool DataBase::IsInMemory() const { return connection && connection->IsInMemory(); }

int DataBase::AsyncTaskProcessCount() const { return connection ? connection->Pending() : 0; }

// Unlike Writer(), this leaves gathered writes where they are, so checking for or creating a table
// in the middle of a save point does not split its transaction.
DbWriter& DataBase::SchemaWriter() {
    if (!connection) throw DbError("the database is not open");
    return *connection;
}

// Posts the gathered writes first, so that a read inside a save point sees the writes made before
// it. The price is that the save point then spans more than one transaction; pointReached ties
// their results together.
DbWriter& DataBase::Writer() {
    if (!connection) throw DbError("the database is not open");
    if (!gathered.empty()) PostGathered("save point", {});
    return *connection;
}

// The common way out for background writes. With no connection the callback gets false at once;
// inside a save point the write only joins the gathered list; otherwise it is posted by itself. A
// caller whose write has several statements must bring its own transaction for that last case.
void DataBase::Background(std::string label, DbWriter::Work work, Done done) {
    if (!connection) {
        engine::log::Error("DataBase: the database is not open; write \"{}\" not made", label);
        if (done) done(false);
        return;
    }
    if (savePointDepth > 0) {
        gathered.push_back({std::move(label), std::move(work), std::move(done)});
        return;
    }
    std::weak_ptr<int> alive = life;
    // A write into the copy in memory did not reach the file.
    const bool inMemory = connection->IsInMemory();
    // The caller's callback runs even when this object is gone; only clearing knownTables needs it
    // alive. After a failure the cleared set makes IsExitTable ask the database again.
    connection->Post(std::move(label), std::move(work), [this, alive, inMemory, done = std::move(done)](bool ok) {
        // A failure may mean a table went away behind the store's back.
        if (!ok && !alive.expired()) knownTables.clear();
        if (done) done(ok && !inMemory);
    });
}

// ---------------------------------------------------------------- save points

DataBase::SavePoint::SavePoint(std::string name, Done done) : name_(std::move(name)), done_(std::move(done)) {
    DataBase& db = Singleton<DataBase>::Dock();
    alive_ = db.life;
    // Only the outermost save point starts a new shared result. Nested ones count the depth up and
    // report through the outer one.
    if (db.savePointDepth++ == 0) db.pointReached = std::make_shared<bool>(true);
}

DataBase::SavePoint::~SavePoint() {
    // The store went away while the point was open, and its gathered writes went with it, so the
    // caller is told false.
    if (alive_.expired()) {
        if (done_) done_(false);
        return;
    }
    DataBase& db = Singleton<DataBase>::Dock();
    // An inner save point writes nothing itself. If it has a callback, it queues an empty job that
    // carries the callback behind the writes gathered so far; leaving a depth of 2, for example,
    // gives 1 and takes this branch.
    if (--db.savePointDepth > 0) {
        // Told with the outer save point's write.
        if (done_) db.gathered.push_back({name_, [](DbConnection&) {}, std::move(done_)});
        return;
    }
    // Tried before the gathered writes are posted: if the file can be reached now, they go to it
    // directly and the callbacks can report them as saved.
    db.TryReachFile();
    db.PostGathered(name_, std::move(done_));
}

// Posts the gathered writes as one transaction. Each part's callback gets the result of that
// transaction, while done gets the result of the whole save point, including parts that a read or
// flush sent earlier.
void DataBase::PostGathered(const std::string& name, Done done) {
    std::vector<Gathered> parts = std::move(gathered);
    gathered.clear();
    std::shared_ptr<bool> reached = pointReached ? pointReached : std::make_shared<bool>(true);
    // Called in the middle of a save point, the flag stays for the posts still to come; at depth 0
    // it is let go and lives on only in the callbacks. If a point posts twice and the first post
    // fails, done gets false even though the second succeeds.
    if (savePointDepth == 0) pointReached.reset();
    // With nothing gathered but a callback given, an empty transaction is still posted, which is
    // how done learns what became of the point's earlier posts.
    if (parts.empty() && !done) return;
    if (!connection) {
        engine::log::Error("DataBase: the database is not open; save \"{}\" not made", name);
        for (auto& part : parts)
            if (part.done) part.done(false);
        if (done) done(false);
        return;
    }
    std::string label = name;
    std::vector<DbWriter::Work> works;
    std::vector<Done> dones;
    for (auto& part : parts) {
        // A single part lends its label to the log text: the name "save" with one part "clear A"
        // becomes "save (clear A)". The label is read before the part's work is moved away.
        if (parts.size() == 1) label = name + " (" + part.label + ")";
        works.push_back(std::move(part.work));
        if (part.done) dones.push_back(std::move(part.done));
    }
    const bool inMemory = connection->IsInMemory();
    std::weak_ptr<int> alive = life;
    connection->Post(
        std::move(label),
        [works = std::move(works)](DbConnection& c) {
            // One transaction around all parts makes them reach the database together or not at
            // all. Some parts, such as the one from AsyncClearTable, open a transaction of their
            // own, so this relies on Transaction calls being able to nest.
            c.Transaction([&] {
                for (const auto& work : works) work(c);
            });
        },
        [this, alive, inMemory, name, reached, dones = std::move(dones), done = std::move(done)](bool ok) {
            if (!ok && !alive.expired()) knownTables.clear();
            const bool saved = ok && !inMemory;
            // Set to false and never back to true, so one failed post decides the result of the
            // whole save point.
            if (!saved) *reached = false;
            // The callbacks of the parts run before the save point's own, so done finds their
            // effects, such as updated unsavedKeys, already in place.
            for (const auto& part : dones) part(saved);
            if (done) {
                if (!*reached)
                    engine::log::Error("DataBase: save \"{}\" failed: {}; it is written again with the next save",
                                       name, ok ? "the data folder cannot be written" : "the write did not reach the file");
                done(*reached);
            }
        });
}

// Moves a run that lives in memory to the file once the folder takes files again: it opens the
// file, copies the whole database into it and swaps the writer. Flush, closing and the end of an
// outer save point call it, and it returns at once when no copy is waiting.
void DataBase::TryReachFile() {
    if (!waitingForFolder || !connection) return;
    std::string error;
    if (!folderWritable(fs::path(appDBPath).parent_path(), error)) return;
    DbConnection::OpenFailure failure = DbConnection::OpenFailure::None;
    std::unique_ptr<DbConnection> file = DbConnection::Open(appDBPath, error, &failure);
    // The copy runs as a job of the writer, like the other work on the connection in memory. If
    // the file did not open, no job is run and failure decides what happens next.
    bool copied = file && connection->Run([&](DbConnection& memory) { return memory.CopyInto(*file, error); });
    if (!copied) {
        // A disk that is still full (or full again) is tried again with the next save;
        // a file that went wrong otherwise is not written over.
        const bool again = file || failure == DbConnection::OpenFailure::ReadOnly ||
                           failure == DbConnection::OpenFailure::Busy;
        // A failure that will be tried again is logged only the first time, while one that ends
        // the attempts is logged whatever was said before.
        if (!again || !toldStillUnwritable)
            engine::log::Error("DataBase: the data folder can be written again, but {} cannot be written: {}{}",
                               appDBPath, error, again ? "; it is tried again with the next save" : "");
        toldStillUnwritable = again;
        // Once this is false, later calls return at the top and the rest of the run stays in
        // memory.
        waitingForFolder = again;
        return;
    }
    waitingForFolder = false;
    toldStillUnwritable = false;
    // Writes posted to the old writer still report false, because they noted inMemory when they
    // were posted. For a key/value entry this means that it is marked unsaved and written once
    // more, now to the file.
    connection->Close();
    connection = std::make_unique<DbWriter>(std::move(file));
    knownTables.clear();
    engine::log::Info("DataBase: the data folder can be written again; the progress of this run is saved in {}",
                      appDBPath);
}

void DataBase::DropDatabase() {
    // One job: the list and the drops, without a wait on the writer per table.
    Writer().Run([](DbConnection& c) {
        DbRows rows = c.Query("select name from sqlite_master where( type = ?);", {"table"});
        for (const auto& row : rows) {
            const std::string& name = row[0].AsText();
            // SQLite keeps its AUTOINCREMENT counters in this table and does not allow it to be
            // dropped.
            if (name == "sqlite_sequence") continue;
            // Quotes the name as an SQL identifier, doubling each quote mark inside it: a"b
            // becomes "a""b". Names cannot be bound as parameters, so the text has to carry them.
            std::string quoted = "\"";
            for (char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            quoted += "\"";
            c.Execute("DROP TABLE " + quoted);
        }
        return 0;
    });
    knownTables.clear();
}

// ---------------------------------------------------------------- key/value entries

DataBase* DataBase::Opened() {
    // Null sends the key/value calls to the device store, both before the maps are loaded and
    // after closing. Testing ints is enough, because the three maps are filled and reset together.
    if (!SingletonHub::HasInstance()) return nullptr;
    DataBase* db = SingletonHub::Instance().Find<DataBase>();
    return db && db->ints ? db : nullptr;
}

void DataBase::InitDataPrefs() {
    // Looks the object up itself rather than through Opened(), which stays null until the maps
    // loaded below exist.
    DataBase* db = SingletonHub::HasInstance() ? SingletonHub::Instance().Find<DataBase>() : nullptr;
    if (!db || !db->connection) {
        engine::log::Error("DataBase: InitDataPrefs before the database is open");
        return;
    }
    db->LoadKeyValues();
}

namespace {
// What differs between the three key/value tables: the table, the device store's
// calls for the kind, and the value's text in the table.
template <typename T>
struct KeyValueKind;

template <>
struct KeyValueKind<std::int32_t> {
    static const std::string& Table() { return Define::TableName::IntKeyValueTable; }
    static const char* TypeName() { return "int"; }
    static bool InPrefs(const std::string& key) { return devicePrefs().HasInt(key); }
    static std::int32_t FromPrefs(const std::string& key, std::int32_t fallback) {
        return devicePrefs().GetInt(key, fallback);
    }
    static void ToPrefs(const std::string& key, std::int32_t value) { devicePrefs().SetInt(key, value); }
    static std::string Text(std::int32_t value) { return std::to_string(value); }
    // Gives no value for a cell that does not read as a 32-bit integer, and the loader then logs
    // and skips the row.
    static std::optional<std::int32_t> Read(const DbValue& cell) { return cell.ToInt32(); }
};

template <>
struct KeyValueKind<float> {
    static const std::string& Table() { return Define::TableName::FloatKeyValueTable; }
    static const char* TypeName() { return "float"; }
    static bool InPrefs(const std::string& key) { return devicePrefs().HasFloat(key); }
    static float FromPrefs(const std::string& key, float fallback) { return devicePrefs().GetFloat(key, fallback); }
    static void ToPrefs(const std::string& key, float value) { devicePrefs().SetFloat(key, value); }
    static std::string Text(float value) { return floatText(value); }
    static std::optional<float> Read(const DbValue& cell) {
        // The table holds the short text, so 0.1f is stored as "0.1", read as a double and
        // narrowed back to the same 0.1f.
        auto v = cell.ToDouble();
        return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
    }
};

template <>
struct KeyValueKind<std::string> {
    static const std::string& Table() { return Define::TableName::StringKeyValueTable; }
    static const char* TypeName() { return "string"; }
    static bool InPrefs(const std::string& key) { return devicePrefs().HasString(key); }
    static std::string FromPrefs(const std::string& key, const std::string& fallback) {
        return devicePrefs().GetString(key, fallback);
    }
    static void ToPrefs(const std::string& key, const std::string& value) { devicePrefs().SetString(key, value); }
    static std::string Text(const std::string& value) { return value; }
    // Takes the cell's text as it is, so a string row is not skipped for its value.
    static std::optional<std::string> Read(const DbValue& cell) { return cell.AsText(); }
};

// Calls `f` with a value of each kind, in the order ints, strings, floats.
template <typename F>
void eachKind(F&& f) {
    // The values passed are only type tags; callers take the kind from decltype. The order matters
    // to DeleteKey, which removes the first kind that holds the key.
    f(std::int32_t{});
    f(std::string{});
    f(float{});
}
} // namespace

// Picks the member map for a value type, which lets the loading, reading and writing templates
// share one body for the three kinds.
template <>
std::optional<std::map<std::string, std::int32_t>>& DataBase::Cache<std::int32_t>() {
    return ints;
}
template <>
std::optional<std::map<std::string, std::string>>& DataBase::Cache<std::string>() {
    return strs;
}
template <>
std::optional<std::map<std::string, float>>& DataBase::Cache<float>() {
    return flts;
}

// Fills one map from its table, or creates the table when it does not exist yet. A failure is
// logged and does not stop the other two kinds from loading.
template <typename T>
void DataBase::LoadKeyValueTable() {
    using Kind = KeyValueKind<T>;
    auto& cache = Cache<T>();
    // Made before anything can throw: the other key/value methods dereference the map without a
    // test once Opened() has returned this object.
    cache.emplace();
    try {
        if (!IsExitTable(Kind::Table())) {
            CreateTable(Kind::Table(), {"KEY", "VALUE"}, {"string", Kind::TypeName()});
            return;
        }
        for (const auto& row : SelectFullTableData(Kind::Table())) {
            // A full row has one column ahead of KEY and VALUE, so the pair sits at positions 1
            // and 2 and a shorter row cannot be used.
            if (row.size() < 3) continue;
            const std::string& key = row[1].AsText();
            if (std::optional<T> v = Kind::Read(row[2]))
                (*cache)[key] = std::move(*v);
            else
                engine::log::Error("DataBase: table \"{}\" row \"{}\" holds \"{}\", not a number; skipped",
                                   Kind::Table(), key, row[2].AsText());
        }
    } catch (const std::exception& e) {
        engine::log::Error("DataBase: cannot load table \"{}\": {}; its entries start empty", Kind::Table(), e.what());
    }
}

void DataBase::LoadKeyValues() {
    eachKind([this](auto kind) { LoadKeyValueTable<decltype(kind)>(); });
}

// Queues the entry and records the outcome in unsavedKeys. A write that failed or went only to
// memory leaves its key there, without the value, because a retry takes the current value from the
// map.
void DataBase::UpsertKeyValue(const std::string& table, const std::string& key, const std::string& text) {
    std::vector<RowWrite> upsert;
    upsert.push_back(RowWrite::Upsert(table, {key, text}, {"KEY", key}));
    std::weak_ptr<int> alive = life;
    Background(
        table + " " + key, [table, upsert = std::move(upsert)](DbConnection& c) { writeRows(c, table, upsert); },
        [this, alive, table, key](bool ok) {
            // The callback can arrive after this object is destroyed, and unsavedKeys is a member.
            if (alive.expired()) return;
            if (ok)
                unsavedKeys.erase({table, key});
            else
                unsavedKeys.insert({table, key});
        });
}

// Queues each entry again whose last write did not reach the file. It needs the loaded maps, which
// hold the values to write.
void DataBase::RetryUnsavedKeyValues() {
    if (unsavedKeys.empty() || !ints) return;
    // The set is taken out before the walk, because UpsertKeyValue can change it at once: with no
    // connection its callback runs immediately and inserts the key again.
    auto retry = std::move(unsavedKeys);
    unsavedKeys.clear();
    for (const auto& [table, key] : retry) {
        // Names from a structured binding cannot be captured directly in C++17, hence the two
        // named references.
        eachKind([&, &table = table, &key = key](auto kind) {
            using Kind = KeyValueKind<decltype(kind)>;
            auto& cache = *Cache<decltype(kind)>();
            // The table name selects the kind, since the same key may exist in more than one. An
            // entry that has left its map has no value to write and drops out of the retry.
            auto it = cache.find(key);
            if (table == Kind::Table() && it != cache.end()) UpsertKeyValue(table, key, Kind::Text(it->second));
        });
    }
}

// Reads from the device store while the database is not open, and from the map afterwards. Neither
// path queries a table.
template <typename T>
T DataBase::GetValue(const std::string& key, const T& defaultValue) {
    using Kind = KeyValueKind<T>;
    DataBase* db = Opened();
    if (!db) return Kind::FromPrefs(key, defaultValue);
    // A value of this kind still in the device store, such as one set before the database opened,
    // wins over the map. Reading it moves it over, because SetValue deletes the device copy once
    // the table holds it.
    if (Kind::InPrefs(key)) {
        T v = Kind::FromPrefs(key, defaultValue);
        SetValue<T>(key, v);
        return v;
    }
    const auto& cache = *db->Cache<T>();
    auto it = cache.find(key);
    return it == cache.end() ? defaultValue : it->second;
}

// Changes the map at once and queues the table write, so a following GetValue sees the new value
// even before the write is made. Without an open database the value goes to the device store.
template <typename T>
void DataBase::SetValue(const std::string& key, const T& value) {
    using Kind = KeyValueKind<T>;
    DataBase* db = Opened();
    if (!db) {
        Kind::ToPrefs(key, value);
        return;
    }
    (*db->Cache<T>())[key] = value;
    // Runs after the map has changed, so if this key is itself waiting for a retry, the retry
    // already writes the new value.
    db->RetryUnsavedKeyValues();
    db->UpsertKeyValue(Kind::Table(), key, Kind::Text(value));
    // A value left in the device store goes once the table holds it.
    if (devicePrefs().HasKey(key)) {
        // The flush brings the outcome of the write just queued. If the key is then in
        // unsavedKeys, the file does not hold the value and the device copy must stay, or the
        // value would be lost with this run.
        db->Flush();
        if (!db->unsavedKeys.count({Kind::Table(), key})) devicePrefs().DeleteKey(key);
    }
}

std::int32_t DataBase::GetInt(const std::string& key, std::int32_t defaultValue) { return GetValue(key, defaultValue); }
void DataBase::SetInt(const std::string& key, std::int32_t value) { SetValue(key, value); }
float DataBase::GetFloat(const std::string& key, float defaultValue) { return GetValue(key, defaultValue); }
void DataBase::SetFloat(const std::string& key, float value) { SetValue(key, value); }
std::string DataBase::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue(key, defaultValue);
}
void DataBase::SetString(const std::string& key, const std::string& value) { SetValue(key, value); }

bool DataBase::HasKey(const std::string& key) {
    if (devicePrefs().HasKey(key)) return true;
    DataBase* db = Opened();
    bool found = false;
    // The kind is not part of the question: a key held only as a float is found too, although
    // GetInt would return its default for it.
    if (db) eachKind([&](auto kind) { found = found || db->Cache<decltype(kind)>()->count(key); });
    return found;
}

// Removes the key from the device store and from the first kind that holds it, in the order ints,
// strings, floats. A key held as both an int and a string loses the int on the first call and the
// string on the second.
void DataBase::DeleteKey(const std::string& key) {
    devicePrefs().DeleteKey(key);
    DataBase* db = Opened();
    if (!db) return;
    bool done = false;
    eachKind([&](auto kind) {
        using Kind = KeyValueKind<decltype(kind)>;
        auto& cache = *db->Cache<decltype(kind)>();
        // done stops the later kinds, since eachKind itself visits all three.
        if (done || !cache.count(key)) return;
        done = true;
        db->DeleteData(Kind::Table(), {"KEY", key});
        cache.erase(key);
        db->unsavedKeys.erase({Kind::Table(), key});
    });
}

// Empties the three maps and their tables, but only when the database is open; before that the
// call changes nothing.
void DataBase::DeleteAll() {
    DataBase* db = Opened();
    if (!db) return;
    eachKind([db](auto kind) {
        using Kind = KeyValueKind<decltype(kind)>;
        auto& cache = *db->Cache<decltype(kind)>();
        // The map supplies the keys, so this comes before it is cleared. A device entry whose key
        // is in none of the maps stays.
        for (auto& entry : cache) devicePrefs().DeleteKey(entry.first);
        cache.clear();
        db->ClearTable(Kind::Table());
    });
    db->unsavedKeys.clear();
}

// ---------------------------------------------------------------- table operations

namespace {
// Gives a keyed table its unique key index, first deleting the older rows of keys held
// twice (a file written before the index existed, or edited by hand), all in one
// transaction. Returns the number of rows deleted.
std::int64_t keepOneRowPerKey(DbConnection& c, const std::string& table) {
    DbSql index = DbStatements::CreateKeyIndex(table);
    // No index text means that the table has no key in the schema, and its rows are left alone.
    if (index.text.empty()) return 0;
    std::int64_t removed = 0;
    c.Transaction([&] {
        DbSql count = DbStatements::CountDuplicateKeys(table);
        DbRows rows = c.Query(count.text, count.params);
        removed = rows.empty() ? 0 : rows[0][0].ToInt64().value_or(0);
        if (removed > 0) {
            DbSql drop = DbStatements::DeleteDuplicateKeys(table);
            c.Execute(drop.text, drop.params);
        }
        DbSql old = DbStatements::DropOldKeyIndex(table);
        c.Execute(old.text, old.params);
        // Comes after the deletion, because SQLite refuses a unique index while two rows share a
        // key. Inside the transaction, such a refusal also undoes the deletion.
        c.Execute(index.text, index.params);
    });
    return removed;
}
} // namespace

DbRows DataBase::CreateTable(const std::string& tableName, const std::vector<std::string>& colNames,
                             const std::vector<std::string>& colTypes) {
    DbSql sql = DbStatements::CreateTable(tableName, colNames, colTypes);
    // Table and key index are made in one job through SchemaWriter, so creating a table leaves an
    // open save point's gathered writes unposted. The name is remembered only after the job has
    // returned; if it throws, the table stays unknown.
    DbRows rows = SchemaWriter().Run([&](DbConnection& c) {
        DbRows made = c.Query(sql.text, sql.params);
        keepOneRowPerKey(c, tableName);
        return made;
    });
    knownTables.insert(tableName);
    return rows;
}

// Remembers only tables that were found, so a missing one is asked for again on each call. The
// first time a table is found it also gets its key index, which means this check can delete
// duplicate rows.
bool DataBase::IsExitTable(const std::string& tableName) {
    if (knownTables.count(tableName)) return true;
    DbSql sql = DbStatements::IsExitTable(tableName);
    DbRows rows = SchemaWriter().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
    bool exists = !rows.empty() && rows[0][0].ToInt64().value_or(0) != 0;
    if (exists) {
        knownTables.insert(tableName);
        // Tables made by an older file or the packaged copy get their key index too.
        try {
            // A failure here is only a warning: the table still exists, and without the index
            // writeRows falls back to each row's own statement.
            std::int64_t removed =
                SchemaWriter().Run([&tableName](DbConnection& c) { return keepOneRowPerKey(c, tableName); });
            if (removed > 0)
                engine::log::Warning(
                    "DataBase: table \"{}\" held {} older row(s) for keys that a newer row also holds; kept the "
                    "newest row of each key and deleted the others",
                    tableName, removed);
        } catch (const DbError& e) {
            engine::log::Warning("DataBase: no key index on \"{}\": {}", tableName, e.what());
        }
    }
    return exists;
}

DbRows DataBase::DeleteTable(const std::string& tableName) {
    DbSql sql = DbStatements::DeleteTable(tableName);
    // Forgotten before the drop is made, so the next check asks the database whichever way the
    // drop goes out.
    knownTables.erase(tableName);
    // Inside a save point the drop is one of its writes (and reaches the file with them).
    if (savePointDepth > 0 && connection) {
        // The job runs later, so it holds its own copy of the statement. The waiting call below
        // can use a reference, because Run returns only after the job is done. A gathered drop has
        // no rows to give back yet.
        Background("drop " + tableName, [sql](DbConnection& c) { c.Query(sql.text, sql.params); }, {});
        return {};
    }
    return Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
}

namespace {
void clearRows(DbConnection& c, const DbSql& rows, const DbSql& sequence) {
    c.Execute(rows.text, rows.params);
    DbRows has = c.Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence';");
    // SQLite makes the counter table only when the first AUTOINCREMENT table is created, and
    // resetting a counter in a missing table would fail.
    if (!has.empty() && has[0][0].integer != 0) c.Execute(sequence.text, sequence.params);
}
} // namespace

// Waits for the result outside a save point. Inside one, the clearing joins the gathered writes
// without a transaction of its own, since PostGathered wraps them all in one.
DbRows DataBase::ClearTable(const std::string& tableName) {
    DbSql rows = DbStatements::ClearRows(tableName);
    DbSql sequence = DbStatements::ResetSequence(tableName);
    if (savePointDepth > 0 && connection) {
        Background("clear " + tableName, [rows, sequence](DbConnection& c) { clearRows(c, rows, sequence); }, {});
        return {};
    }
    // The transaction keeps rows and counter in step: a failure between the two statements leaves
    // both as they were.
    Writer().Run([&](DbConnection& c) { c.Transaction([&] { clearRows(c, rows, sequence); }); });
    return {};
}

// Does not wait, unlike ClearTable. The job carries its own transaction because outside a save
// point it is posted alone.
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

// Flattens the result row by row, so two rows of two fields come back as a, b, c, d. The caller
// needs the number of fields to take the rows apart again.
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
    // The query yields a count in its first cell; no row, or a cell that is not a number, is taken
    // as no match.
    return !rows.empty() && rows[0][0].ToInt64().value_or(0) > 0;
}

// Conditions are names and values in turn, such as {"KEY", key}. The returned rows are empty
// inside a save point, where the deletion is only queued.
DbRows DataBase::DeleteData(const std::string& tableName, const std::vector<std::string>& conditions) {
    DbSql sql = DbStatements::DeleteData(tableName, Row(conditions.begin(), conditions.end()));
    if (savePointDepth > 0 && connection) {
        Background("delete " + tableName, [sql](DbConnection& c) { c.Query(sql.text, sql.params); }, {});
        return {};
    }
    return Writer().Run([&sql](DbConnection& c) { return c.Query(sql.text, sql.params); });
}

void DataBase::InsertValue(const std::string& tableName, const Row& values, Done done) {
    std::vector<RowWrite> rows;
    rows.push_back(RowWrite::Insert(tableName, values));
    // No transaction is opened here, because SQLite makes a single statement atomic by itself.
    Background(
        "insert " + tableName,
        [tableName, rows = std::move(rows)](DbConnection& c) { writeRows(c, tableName, rows); },
        std::move(done));
}

// Waits for its result outside a save point, unlike the other inserts, so a failure reaches the
// caller as an exception and not through a callback.
void DataBase::InsertBatchValues(const std::string& tableName, std::vector<Row>& values) {
    std::vector<RowWrite> rows;
    rows.reserve(values.size());
    // The rows are copied, not moved, and values is cleared only after the write has returned. If
    // the write throws, the caller still has its rows.
    for (const Row& row : values) rows.push_back(RowWrite::Insert(tableName, row));
    if (savePointDepth > 0 && connection) {
        Background(
            "insert batch " + tableName, [tableName, rows](DbConnection& c) { writeRows(c, tableName, rows); }, {});
        values.clear();
        return;
    }
    Writer().Run([&](DbConnection& c) { c.Transaction([&] { writeRows(c, tableName, rows); }); });
    values.clear();
}

// Takes the rows out of values before the write is made; whether they were stored is told only
// through done.
void DataBase::ClearAndInsertBatchValues(const std::string& tableName, std::vector<Row>& values, Done done) {
    DbSql clear = DbStatements::ClearRows(tableName);
    DbSql sequence = DbStatements::ResetSequence(tableName);
    std::vector<RowWrite> rows;
    rows.reserve(values.size());
    for (Row& row : values) rows.push_back(RowWrite::Insert(tableName, std::move(row)));
    values.clear();
    Background(
        "rewrite " + tableName,
        [tableName, clear = std::move(clear), sequence = std::move(sequence), rows = std::move(rows)](DbConnection& c) {
            // Clearing and inserting share one transaction, so a failed insert brings the old rows
            // back instead of leaving the table empty or half filled.
            c.Transaction([&] {
                clearRows(c, clear, sequence);
                writeRows(c, tableName, rows);
            });
        },
        std::move(done));
}

void DataBase::InsertOrUpdateValue(const std::string& tableName, const Row& values, const Row& conditions,
                                   Done done) {
    std::vector<RowWrite> rows;
    // Upsert decides here whether the row can use the table's kept statement or has to bring its
    // own.
    rows.push_back(RowWrite::Upsert(tableName, values, conditions));
    Background(
        "upsert " + tableName,
        [tableName, rows = std::move(rows)](DbConnection& c) { writeRows(c, tableName, rows); },
        std::move(done));
}

// Pairs the queues front to front and empties both. If either is empty at the start, the call
// returns with both queues as they are and without calling done.
void DataBase::InsertOrUpdateDataBatches(const std::string& tableName, Queue& values, Queue& conditions,
                                        Done done) {
    if (values.empty() || conditions.empty()) return;
    std::vector<RowWrite> batch;
    batch.reserve(values.size());
    while (!values.empty() && !conditions.empty()) {
        batch.push_back(RowWrite::Upsert(tableName, std::move(values.front()), conditions.front()));
        values.pop_front();
        conditions.pop_front();
    }
    // One queue is empty by now, so the sum of the sizes is the number left over: 3 values with 2
    // conditions write 2 rows and drop 1 value.
    if (!values.empty() || !conditions.empty()) {
        engine::log::Error("DataBase: upsert batch on \"{}\" had {} values and conditions left unpaired; dropped",
                           tableName, values.size() + conditions.size());
        values.clear();
        conditions.clear();
    }
    Background(
        "upsert batch " + tableName,
        [tableName, batch = std::move(batch)](DbConnection& c) {
            c.Transaction([&] { writeRows(c, tableName, batch); });
        },
        std::move(done));
}

void DataBase::UpdateData(const std::string& tableName, const Row& values, const Row& conditions, Done done) {
    // Built here, so the job holds the finished statement and needs neither values nor conditions,
    // which belong to the caller.
    DbSql sql = DbStatements::UpdateData(tableName, values, conditions);
    Background(
        "update " + tableName, [sql = std::move(sql)](DbConnection& c) { c.Execute(sql.text, sql.params); },
        std::move(done));
}

// Empties the queue into one statement per entry and makes the deletions together or not at all.
// An empty queue returns without calling done.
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
    // Free SQL may drop or rename a table, so the remembered names are given up and the next check
    // asks the database.
    knownTables.clear();
    return Writer().Run([&](DbConnection& c) { return c.Query(queryString, params); });
}

DbValue DataBase::ExecuteScalar(const std::string& scalarString, const std::vector<std::string>& params) {
    DbRows rows = ExecuteQuery(scalarString, params);
    // An empty result gives a default DbValue, so the caller cannot tell it from a stored value
    // that is equal to the default.
    if (rows.empty() || rows[0].empty()) return {};
    return rows[0][0];
}

int DataBase::ExecuteNoQuery(const std::string& nonQueryString, const std::vector<std::string>& params) {
    knownTables.clear();
    return Writer().Run([&](DbConnection& c) { return c.Execute(nonQueryString, params); });
}

// Only success or failure reaches the callback; rows that the query yields are dropped. The
// process name serves as the label of the write, with "query" when it is empty.
void DataBase::AsyncExecuteQuery(const std::string& queryString, Done callBack, const std::string& processName,
                                const std::vector<std::string>& params) {
    knownTables.clear();
    Background(
        processName.empty() ? std::string("query") : processName,
        [queryString, params](DbConnection& c) { c.Query(queryString, params); }, std::move(callBack));
}

} // namespace KV
