#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/store/DbParam.h"
#include "data/store/DbRows.h"

struct sqlite3;
struct sqlite3_stmt;

namespace KV {

// One SQLite connection. Statement texts are program constants; values travel as bound
// parameters: as text through Query and Execute, by type through a kept statement.
// Statements are prepared once and kept for reuse.
// Used by one thread at a time (the store's writer thread).
class DbConnection {
public:
    static constexpr const char* InMemory = ":memory:";

    // Why a database did not open.
    enum class OpenFailure {
        None,
        // The file is not a database, or fails its integrity check.
        Damaged,
        // Another process holds it locked.
        Busy,
        // The file or its folder cannot be written (read-only, or the disk is full).
        ReadOnly,
        Other,
    };
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // Opens (creating when missing) the database at `path` in WAL mode and checks that
    // it reads and passes SQLite's integrity check; none, with `error` and `failure`
    // set, when that fails.
    static std::unique_ptr<DbConnection> Open(const std::string& path, std::string& error,
                                              OpenFailure* failure = nullptr);
    // A database in memory holding a copy of the file at `path` (none copied when the
    // file is missing), for running on without writing to a folder that cannot be
    // written. None, with `error` set, when the file cannot be read. `whole` tells
    // whether the copy surely holds every committed write: the writes still in the
    // file's write-ahead log are missing when that log cannot be read.
    // A copy is whole when it was read with the log, or when there is no log with
    // anything in it. Nothing is left beside the file that was not there before.
    static std::unique_ptr<DbConnection> OpenCopyInMemory(const std::string& path, std::string& error,
                                                          bool* whole = nullptr);
    // The database at `path`, read-only and as it stands: with its write-ahead log
    // when that can be read (`withLog` then true), the main file alone otherwise.
    // Nothing is written to the file; the log and shared-memory files that opening
    // makes beside it are removed again when the connection closes. None, with
    // `error` set, when the file is missing or does not read as a database.
    static std::unique_ptr<DbConnection> OpenReadOnly(const std::string& path, std::string& error,
                                                      bool* withLog = nullptr);
    // Replaces the content of `target` with this database's, in one transaction of
    // `target`. False, with `error` set, when that fails (`target` is unchanged).
    bool CopyInto(DbConnection& target, std::string& error);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Runs every statement of `sql` in order (parameters bind to the first) and returns
    // the rows they produced. Throws DbError.
    DbRows Query(std::string_view sql, const std::vector<std::string>& params = {});
    // Runs one statement; returns the number of rows it changed. Throws DbError.
    int Execute(std::string_view sql, const std::vector<std::string>& params = {});

    // A statement prepared once for the connection's life and run with typed values: a
    // table's upsert or insert, whose parameters fill the named columns of `table`.
    struct Kept {
        std::string table;
        std::vector<std::string> columns;
        sqlite3_stmt* stmt = nullptr;
        // Per parameter: its column keeps text as it is (text or no type), so a number
        // goes there as its decimal text, as it would be stored when written as text.
        std::vector<bool> asText;
        long long schema = -1;
    };
    // The kept statement of `sql`, prepared at its first use and described again after a
    // change of the schema. Throws DbError when it does not prepare.
    Kept& Keep(const std::string& sql, const std::string& table, const std::vector<std::string>& columns);
    // Binds `params` (one per column of the statement) and runs it; returns the number
    // of rows it changed. Throws DbError.
    int Run(Kept& kept, const std::vector<DbParam>& params);

    // Runs `body` as one unit: its changes stay when it returns and are undone when it
    // throws. Inside a larger transaction it is a savepoint of that transaction, and
    // inside another unit it is part of that unit (its failure, passed on, undoes the
    // enclosing unit), so nesting adds no savepoint. A commit that fails (a full disk)
    // undoes the changes as well, so that no later statement runs inside a transaction
    // that never reaches the file.
    template <typename F>
    void Transaction(F&& body) {
        if (units_ > 0) {
            body();
            return;
        }
        const bool outermost = !InTransaction();
        Execute("SAVEPOINT unit");
        ++units_;
        try {
            body();
            --units_;
            Execute("RELEASE unit");
        } catch (...) {
            units_ = 0;
            Undo("unit");
            if (outermost) Abandon();
            throw;
        }
    }
    // Undoes the changes since the savepoint `name` and ends it, unless SQLite has
    // already rolled the whole transaction back.
    void Undo(const char* name) noexcept;
    // Rolls back the open transaction, if any.
    void Abandon() noexcept;
    bool InTransaction() const;

    bool IsInMemory() const { return inMemory_; }
    const std::string& Path() const { return path_; }

private:
    DbConnection(sqlite3* db, std::string path, bool inMemory);
    struct StmtDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

    sqlite3_stmt* Prepared(std::string_view sql, std::string_view& tail, Stmt& owned);
    void Bind(sqlite3_stmt* stmt, const std::vector<std::string>& params);
    void ReadRows(sqlite3_stmt* stmt, DbRows& into);
    [[noreturn]] void Fail(std::string_view what, std::string_view sql);

    sqlite3* db_;
    std::string path_;
    bool inMemory_;
    // Files beside the database that this connection made and removes when it closes.
    std::vector<std::string> madeBeside_;
    std::unordered_map<std::string, Stmt> cache_;
    // Never evicted: a few per table at most.
    std::unordered_map<std::string, std::pair<Stmt, Kept>> kept_;
    // Open units (Transaction) on this connection.
    int units_ = 0;
};

} // namespace KV
