#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/hub/ASingleton.h"
#include "data/store/DbRows.h"
#include "data/store/DbWriter.h"

namespace KV {

// The game's single SQLite database ("database.db" in the persistent folder, seeded
// from the packaged copy on the first run) and the table operations every progress
// store is built on. It also mirrors the key/value tables "ikv", "skv" and "fkv" in
// memory.
//
// All statements run on one writer thread, in the order they were issued. Writes
// marked "background" are queued and return at once; the other operations wait for
// the queue to reach them and then run, so they see every earlier write. Queued
// writes are flushed on application pause and quit and when the store closes.
// A background write that fails is logged and reported to its completion callback
// (on the main thread, during a later frame or a flush) so that its owner can write
// it again; nothing is recorded as saved before it reached the file.
//
// Background writes made while a SavePoint is open reach the file together, in one
// transaction, or not at all: a save that touches several tables is never found in
// part after a crash.
//
// While the store runs on a copy in memory because the data folder cannot be written,
// every write is reported as failed (nothing reached the file); each save point and
// flush looks at the folder again, and once it can be written the copy is written
// to the file and the store goes on there.
//
// Table and column names must be on DbSchema's list; values are bound parameters.
// Main thread only.
class DataBase : public TSingleton<DataBase> {
public:
    // A row's values, or condition pairs (column name, value). Numbers may be given as
    // numbers: they are stored as their decimal text would be.
    using Row = std::vector<DbParam>;
    using Queue = std::deque<Row>;
    using Done = DbWriter::Done;

    // One save of the game: the background writes made while it is open (by any
    // store, in nested save points too) become one background write. `done` hears
    // whether they reached the file; it runs on the main thread after the write, also
    // when nothing was written. At-once operations that must see the writes (reads,
    // deletes, clears) hand in the writes gathered so far first.
    class SavePoint {
    public:
        explicit SavePoint(std::string name, Done done = {});
        ~SavePoint();
        SavePoint(const SavePoint&) = delete;
        SavePoint& operator=(const SavePoint&) = delete;

    private:
        std::string name_;
        Done done_;
        std::weak_ptr<int> alive_;
    };

    static inline const std::string dbName = "database";

    DataBase();
    ~DataBase() override;

    // Lifecycle.
    // Takes the service, activates it and opens the store over the next frames; then
    // calls `callback`. A file that is not a database or fails its integrity check
    // is kept under a time-stamped name ("database.broken-<time>.db") and a new one
    // is started with every table and row of it that still reads; when the data folder cannot be written the store runs on a copy in
    // memory (with the writes still in the file's write-ahead log) and reports every
    // save as failed until the folder can be written again; when the file cannot be
    // opened at all it runs on a fresh database in memory. Each is said in the log;
    // the callback is still called.
    static void On(std::function<void()> callback);
    void OpenConnect(std::function<void()> callBack);
    static void InitDataPrefs();
    void OnInit() override;
    void OnDestroy() override;
    // Finishes every queued write, then closes the connection.
    void CloseDB();
    void DestroyDatabaseConnect();
    // Drops every table except "sqlite_sequence".
    void DropDatabase();
    // Waits for every queued write and runs the completion callbacks.
    void Flush();

    bool IsConnected() const { return isConnected; }
    // Whether the file held some of the game's tables when the store opened but not
    // `table`: a table that went missing (a first run holds none of them).
    bool MissingSinceOpen(const std::string& table) const;
    bool IsInMemory() const;
    const std::string& AppDBPath() const { return appDBPath; }
    // Background writes handed in and not yet finished.
    int AsyncTaskProcessCount() const;

    // Key/value entries. Before the store is open the getters answer from the device
    // preference store and the setters write there; an entry found in the device
    // store is moved into its table by the next read.
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static void SetInt(const std::string& key, std::int32_t value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Table operations. Throw DbError on failure unless marked background.
    DbRows CreateTable(const std::string& tableName, const std::vector<std::string>& colNames,
                       const std::vector<std::string>& colTypes);
    bool IsExitTable(const std::string& tableName);
    DbRows DeleteTable(const std::string& tableName);
    // Deletes every row; the next row gets TableID 1.
    DbRows ClearTable(const std::string& tableName);
    void AsyncClearTable(const std::string& tableName, Done done = {});  // background
    DbRows SelectFullTableData(const std::string& tableName);
    DbRows SelectData(const std::string& tableName, const std::vector<std::string>& values,
                      const std::vector<std::string>& fields);
    std::vector<std::string> GetDataBySqlQuery(const std::string& tableName, const std::vector<std::string>& fields);
    bool IsExitData(const std::string& tableName, const std::vector<std::string>& conditions);
    DbRows DeleteData(const std::string& tableName, const std::vector<std::string>& conditions);
    void InsertValue(const std::string& tableName, const Row& values, Done done = {});  // background
    // One transaction; empties `values` once committed, keeps them on failure.
    void InsertBatchValues(const std::string& tableName, std::vector<Row>& values);
    // Clears the table and inserts the rows in one background transaction (the way a
    // store that rewrites its whole table saves). Consumes `values`.
    void ClearAndInsertBatchValues(const std::string& tableName, std::vector<Row>& values, Done done = {});
    void InsertOrUpdateValue(const std::string& tableName, const Row& values, const Row& conditions,
                             Done done = {});  // background
    // One background transaction for the whole batch; consumes both queues. Nothing
    // is queued when either is empty.
    void InsertOrUpdateDataBatches(const std::string& tableName, Queue& values, Queue& conditions,
                                  Done done = {});
    void UpdateData(const std::string& tableName, const Row& values, const Row& conditions,
                    Done done = {});  // background
    // One background transaction; consumes the queue.
    void DeleteBatchDatas(const std::string& tableName, Queue& conditions, Done done = {});

    // Statement texts must be program constants; values go in `params`.
    DbRows ExecuteQuery(const std::string& queryString, const std::vector<std::string>& params = {});
    DbValue ExecuteScalar(const std::string& scalarString, const std::vector<std::string>& params = {});
    int ExecuteNoQuery(const std::string& nonQueryString, const std::vector<std::string>& params = {});
    void AsyncExecuteQuery(const std::string& queryString, Done callBack = {}, const std::string& processName = {},
                          const std::vector<std::string>& params = {});  // background

private:
    static DataBase* Opened();
    void SeedFromPackage();
    // The connection on the file, or on a copy of it in memory when its folder cannot
    // be written; a damaged file is moved aside first. None when nothing opens.
    std::unique_ptr<DbConnection> OpenFile();
    // Moves the damaged file aside and starts a new one holding every table and row
    // of it that still reads; the losses are logged. None, with `error` extended,
    // when the file cannot be moved.
    std::unique_ptr<DbConnection> Salvage(std::string& error);
    void Connect();
    void LoadKeyValues();
    // The key/value entries of one kind (std::int32_t, float or std::string).
    template <typename T>
    std::optional<std::map<std::string, T>>& Cache();
    template <typename T>
    void LoadKeyValueTable();
    template <typename T>
    static T GetValue(const std::string& key, const T& defaultValue);
    template <typename T>
    static void SetValue(const std::string& key, const T& value);
    // The writer for an at-once operation: the writes gathered by an open save point
    // are handed in first, so that it follows them.
    DbWriter& Writer();
    void Background(std::string label, DbWriter::Work work, Done done);
    void UpsertKeyValue(const std::string& table, const std::string& key, const std::string& text);
    void RetryUnsavedKeyValues();
    // Hands the writes gathered by the open save points to the writer as one write.
    void PostGathered(const std::string& name, Done done);
    // The writer for table creation and look-ups, which may run ahead of the writes
    // gathered by an open save point.
    DbWriter& SchemaWriter();
    // Back to the file when the store ran in memory because the folder could not be
    // written and it now can.
    void TryReachFile();
    void StartHooks();
    void StopHooks();

    std::string appDBPath;
    std::unique_ptr<DbWriter> connection;
    bool isConnected = false;
    std::string sqlBuilder;

    std::optional<std::map<std::string, std::int32_t>> ints;
    std::optional<std::map<std::string, std::string>> strs;
    std::optional<std::map<std::string, float>> flts;
    // Key/value rows whose last write failed: (table, key), written again at the next
    // key/value write and at the next flush.
    std::set<std::pair<std::string, std::string>> unsavedKeys;
    // The game's tables the file held when the store opened.
    std::set<std::string> tablesAtOpen;
    // Tables known to exist (saves ask before every write).
    std::set<std::string> knownTables;
    std::vector<int> hooks;
    struct Gathered {
        std::string label;
        DbWriter::Work work;
        Done done;
    };
    std::vector<Gathered> gathered;
    int savePointDepth = 0;
    // Whether every write of the open save point handed in so far reached the file.
    std::shared_ptr<bool> pointReached;
    // Running in memory only because the data folder could not be written; the copy
    // holds everything the file held.
    bool waitingForFolder = false;
    // The file could not be written when the folder last could; said once until it can.
    bool toldStillUnwritable = false;
    bool opening = false;
    std::vector<std::function<void()>> openCallbacks;
    // Completion callbacks and timer steps check it before touching the service.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace KV
