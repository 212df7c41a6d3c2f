/*
 * Opens, queries, copies and closes SQLite databases. Query cuts a text into statements, gets each
 * from Prepared, binds text values and collects the rows; Execute takes the same path but returns
 * a count of changed rows. Keep and Run form a second path for statements held apart from that
 * cache, where numbers can be bound as numbers, and Run takes what Keep returned. SQLite errors in
 * a statement become DbError through Fail, and the opening functions turn that into a null pointer
 * and an error text. The destructor finalizes both sets of statements before it closes the handle.
 */
#include "data/store/DbConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace KV {
namespace {
// Pages in the write-ahead log at which it is written back into the file, and the size
// in bytes the log is cut back to afterwards.
constexpr int kLogCheckpointPages = 64;
constexpr int kLogSizeLimit = 256 * 1024;
constexpr std::size_t kCacheLimit = 64;

// Leaves a statement idle on every way out of its use: a statement left mid-step
// (after an error such as "database is locked") would keep a read or write open and
// make every later transaction on the connection fail.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~ResetOnExit() {
        if (stmt_) sqlite3_reset(stmt_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* stmt_;
};

// A semicolon counts as blank, so "SELECT 1; " leaves nothing to run after its first statement. A
// comment does not count; Prepared answers that with a null statement.
bool blank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') return false;
    return true;
}
} // namespace

void DbConnection::StmtDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

namespace {
DbConnection::OpenFailure failureOf(int code) {
    // With extended codes on, the detail sits above the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, SQLITE_BUSY. Without the mask such codes would fall to Other.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return DbConnection::OpenFailure::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DbConnection::OpenFailure::Busy;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_FULL: return DbConnection::OpenFailure::ReadOnly;
        default: return DbConnection::OpenFailure::Other;
    }
}
} // namespace

std::unique_ptr<DbConnection> DbConnection::Open(const std::string& path, std::string& error, OpenFailure* failure) {
    auto fail = [&](OpenFailure why, std::string text) -> std::unique_ptr<DbConnection> {
        error = std::move(text);
        if (failure) *failure = why;
        return nullptr;
    };
    if (failure) *failure = OpenFailure::None;
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return fail(failureOf(rc), std::move(text));
    }
    sqlite3_extended_result_codes(db, 1);
    const bool inMemory = path == InMemory;
    std::unique_ptr<DbConnection> connection(new DbConnection(db, path, inMemory));
    try {
        sqlite3_busy_timeout(db, DefaultBusyTimeoutMs);
        // A corrupt or foreign file fails here, before anything is written to it.
        connection->Query("SELECT count(*) FROM sqlite_master");
        if (!inMemory) {
            DbRows check = connection->Query("PRAGMA integrity_check");
            // A file that passes gives exactly one row, "ok"; otherwise the rows describe
            // problems, and the first goes into the error text.
            if (check.size() != 1 || check[0].empty() || check[0][0].AsText() != "ok") {
                std::string text = "the integrity check failed";
                if (!check.empty() && !check[0].empty()) text += ": " + check[0][0].AsText();
                return fail(OpenFailure::Damaged, std::move(text));
            }
            connection->Query("PRAGMA journal_mode=WAL");
            connection->Execute("PRAGMA synchronous=FULL");
            // The write-ahead log stays small beside a small database: it is written
            // back into the file once it holds kLogCheckpointPages pages, and cut back
            // to kLogSizeLimit bytes after that (a nearly full disk keeps its room).
            connection->Query("PRAGMA wal_autocheckpoint=" + std::to_string(kLogCheckpointPages));
            connection->Query("PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit));
        }
    } catch (const DbError& e) {
        return fail(failureOf(sqlite3_extended_errcode(db)), e.what());
    }
    return connection;
}

namespace {
// `path` as an SQLite file URI with the query `query`.
std::string fileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        // These three would end or alter the path part of a URI: "a#1.db" with "mode=ro" becomes
        // "file:a%231.db?mode=ro".
        if (c == '?' || c == '#' || c == '%') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Copies the main database of `from` into the one of `to`; an SQLite result code.
int backup(sqlite3* from, sqlite3* to) {
    // A failed start is recorded in the destination handle, so the code is read from `to`. The
    // step count -1 asks for all pages in one call.
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
    if (!copy) return sqlite3_errcode(to);
    sqlite3_backup_step(copy, -1);
    return sqlite3_backup_finish(copy);
}

std::string errorOf(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (text.empty() || text == "not an error") text = sqlite3_errstr(rc);
    return text;
}
} // namespace

std::unique_ptr<DbConnection> DbConnection::OpenReadOnly(const std::string& path, std::string& error,
                                                         bool* withLog) {
    namespace fs = std::filesystem;
    if (withLog) *withLog = false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "no such file";
        return nullptr;
    }
    // Noted before SQLite opens anything, since opening can create these files. Only names absent
    // now are listed, so a log that was already there is not removed on closing.
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"})
        if (!fs::exists(path + suffix, ec)) made.push_back(path + suffix);
    // Read as it stands, with the write-ahead log; when that cannot be done without
    // writing beside the file, the main file alone (immutable: nothing is locked or
    // written in the folder).
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(fileUri(path, query).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            error = errorOf(db, rc);
            sqlite3_close_v2(db);
            continue;
        }
        sqlite3_extended_result_codes(db, 1);
        std::unique_ptr<DbConnection> connection(new DbConnection(db, path, false));
        // Set before the first query, since reading is what can make the files. When that query
        // throws, `connection` is destroyed on `continue` and clears them away before the next
        // attempt.
        connection->madeBeside_ = made;
        try {
            // A file cut short (its header counts more pages than it holds) is read up
            // to where it ends, its missing pages failing as damaged ones do: SQLite
            // allows that once the schema is marked writable, and the connection is
            // read-only all the same.
            connection->Execute("PRAGMA writable_schema = ON");
            connection->Query("SELECT count(*) FROM sqlite_master");
        } catch (const DbError& e) {
            error = e.what();
            continue;
        }
        if (withLog) *withLog = query[0] == 'm';
        return connection;
    }
    return nullptr;
}

std::unique_ptr<DbConnection> DbConnection::OpenCopyInMemory(const std::string& path, std::string& error,
                                                             bool* whole) {
    if (whole) *whole = false;
    std::unique_ptr<DbConnection> memory = Open(InMemory, error);
    std::error_code ec;
    if (!memory) return memory;
    if (!std::filesystem::exists(path, ec)) {
        if (whole) *whole = true;
        return memory;
    }
    // An absent or empty log holds no write the main file lacks.
    const std::uintmax_t logSize = std::filesystem::file_size(path + "-wal", ec);
    // For a missing log file_size sets `ec` and returns the largest value, so the size alone would
    // look like a full log. It is measured before the source opens, as opening may create an empty
    // one.
    const bool logHolds = !ec && logSize > 0;
    bool withLog = false;
    {
        std::unique_ptr<DbConnection> source = OpenReadOnly(path, error, &withLog);
        if (!source || !source->CopyInto(*memory, error)) return nullptr;
    }
    if (whole) *whole = withLog || !logHolds;
    return memory;
}

bool DbConnection::CopyInto(DbConnection& target, std::string& error) {
    // Statements of the old content go first. Kept ones must not survive: the copied database may
    // have the same schema_version as the old one, and Keep would then go on using its old column
    // descriptions. References that Keep gave for `target` end here.
    target.cache_.clear();
    target.kept_.clear();
    int rc = backup(db_, target.db_);
    if (rc != SQLITE_OK) error = errorOf(target.db_, rc);
    return rc == SQLITE_OK;
}

DbConnection::DbConnection(sqlite3* db, std::string path, bool inMemory)
    : db_(db), path_(std::move(path)), inMemory_(inMemory) {}

DbConnection::~DbConnection() {
    // Statements go before the handle: sqlite3_close_v2 puts off the real close while one remains,
    // and the files below would then be removed while in use.
    cache_.clear();
    kept_.clear();
    sqlite3_close_v2(db_);
    // A log this connection made is empty (it only read); it goes with the rest.
    for (const std::string& file : madeBeside_) {
        std::error_code ec;
        // A log with bytes in it is kept, as another connection may have written to it. A log
        // already gone is skipped too, since file_size then returns its largest value.
        if (file.size() > 4 && file.compare(file.size() - 4, 4, "-wal") == 0 && std::filesystem::file_size(file, ec) > 0)
            continue;
        std::filesystem::remove(file, ec);
    }
}

// Reads the connection's latest message, so it must run before another SQLite call on `db_`
// replaces that. A result looks like "step: database is locked [INSERT ...]", with at most 160
// bytes of the statement.
void DbConnection::Fail(std::string_view what, std::string_view sql) {
    std::string message(what);
    message += ": ";
    message += sqlite3_errmsg(db_);
    message += " [";
    message += sql.substr(0, 160);
    message += "]";
    throw DbError(message);
}

// Gives the first statement of `sql` and puts the text after it in `tail`. The pointer belongs to
// the cache when nothing follows the statement, and to `owned` otherwise, so the caller must keep
// `owned` alive while using it. For "SELECT 1; SELECT 2" the first is owned, and the second is
// cached under " SELECT 2".
sqlite3_stmt* DbConnection::Prepared(std::string_view sql, std::string_view& tail, Stmt& owned) {
    auto it = cache_.find(std::string(sql));
    if (it != cache_.end()) {
        tail = {};
        sqlite3_reset(it->second.get());
        sqlite3_clear_bindings(it->second.get());
        return it->second.get();
    }
    sqlite3_stmt* stmt = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, &rest) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail("prepare", sql);
    }
    tail = sql.substr(static_cast<std::size_t>(rest - sql.data()));
    if (!stmt) return nullptr;  // only blanks or a comment
    if (blank(tail)) {
        tail = {};
        if (cache_.size() >= kCacheLimit) cache_.clear();
        auto& slot = cache_[std::string(sql)];
        slot.reset(stmt);
        return stmt;
    }
    owned.reset(stmt);
    return stmt;
}

void DbConnection::Bind(sqlite3_stmt* stmt, const std::vector<std::string>& params) {
    int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != static_cast<int>(params.size()))
        throw DbError("statement expects " + std::to_string(expected) + " values, got " +
                      std::to_string(params.size()) + " [" + std::string(sqlite3_sql(stmt)).substr(0, 160) + "]");
    for (int i = 0; i < expected; ++i) {
        const std::string& v = params[static_cast<std::size_t>(i)];
        if (sqlite3_bind_text(stmt, i + 1, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail("bind", sqlite3_sql(stmt));
    }
}

void DbConnection::ReadRows(sqlite3_stmt* stmt, DbRows& into) {
    int columns = sqlite3_column_count(stmt);
    for (;;) {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("step", sqlite3_sql(stmt));
        // Names come with the first row, so a query without rows leaves `columns` empty. When
        // several statements feed `into`, the first that yields a row sets the names for the whole
        // result.
        if (into.columns.empty()) {
            for (int c = 0; c < columns; ++c) into.columns.emplace_back(sqlite3_column_name(stmt, c));
        }
        std::vector<DbValue> row(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            DbValue& v = row[static_cast<std::size_t>(c)];
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: v.kind = DbValue::Kind::Integer; break;
                case SQLITE_FLOAT: v.kind = DbValue::Kind::Float; break;
                case SQLITE_TEXT: v.kind = DbValue::Kind::Text; break;
                case SQLITE_BLOB: v.kind = DbValue::Kind::Blob; break;
                default: v.kind = DbValue::Kind::Null; break;
            }
            if (v.kind == DbValue::Kind::Null) continue;
            // The kind and the numbers are read before the text, since sqlite3_column_text may
            // convert the cell in place. The byte count comes after it, so that it measures the
            // converted text.
            v.integer = sqlite3_column_int64(stmt, c);
            v.real = sqlite3_column_double(stmt, c);
            const unsigned char* text = sqlite3_column_text(stmt, c);
            int bytes = sqlite3_column_bytes(stmt, c);
            if (text) v.text.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
        }
        into.rows.push_back(std::move(row));
    }
}

DbRows DbConnection::Query(std::string_view sql, const std::vector<std::string>& params) {
    DbRows rows;
    bool first = true;
    while (!blank(sql)) {
        Stmt owned;
        std::string_view tail;
        sqlite3_stmt* stmt = Prepared(sql, tail, owned);
        if (stmt) {
            ResetOnExit idle(stmt);
            // Later statements get no values, so one with a parameter throws. Work done by earlier
            // statements stays, unless a Transaction around the call undoes it.
            Bind(stmt, first ? params : std::vector<std::string>{});
            ReadRows(stmt, rows);
            first = false;
        }
        sql = tail;
    }
    return rows;
}

int DbConnection::Execute(std::string_view sql, const std::vector<std::string>& params) {
    // The running total also counts rows changed by triggers and foreign key actions: going from
    // 10 to 13 gives 3.
    int before = sqlite3_total_changes(db_);
    Query(sql, params);
    return sqlite3_total_changes(db_) - before;
}

namespace {
// Whether a column of the declared type keeps a bound value as it is (text or no type):
// SQLite's affinity rules, in their order.
bool keepsAsBound(std::string type) {
    for (char& ch : type) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto has = [&type](const char* word) { return type.find(word) != std::string::npos; };
    // The order decides: a type naming both INT and CHAR counts as integer. VARCHAR(20) gives
    // true, and DOUBLE falls through to false.
    if (has("INT")) return false;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return true;
    if (type.empty() || has("BLOB")) return true;
    return false;  // real or numeric
}
} // namespace

// Entries are found by `sql` alone, so `table` and `columns` matter only at its first use. The
// reference stays valid when more statements are added, as the map does not move its elements, and
// ends with a CopyInto onto this connection or with the connection itself.
DbConnection::Kept& DbConnection::Keep(const std::string& sql, const std::string& table,
                                       const std::vector<std::string>& columns) {
    DbRows version = Query("PRAGMA schema_version");
    const long long schema = version.empty() || version[0].empty() ? 0 : version[0][0].integer;
    auto it = kept_.find(sql);
    if (it == kept_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                               nullptr) != SQLITE_OK || !stmt) {
            sqlite3_finalize(stmt);
            Fail("prepare", sql);
        }
        Stmt owned(stmt);
        Kept kept{table, columns, stmt, {}, -1};
        it = kept_.emplace(sql, std::make_pair(std::move(owned), std::move(kept))).first;
    }
    Kept& kept = it->second.second;
    if (kept.schema != schema) {
        std::unordered_map<std::string, std::string> types;
        std::vector<std::string> inOrder;  // after the row id
        for (const auto& row : Query("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table})) {
            if (row.size() < 2) continue;
            // `types` is empty only at the first row, so the first column is left out of
            // `inOrder`.
            if (!types.empty()) inOrder.push_back(row[0].AsText());
            types[row[0].AsText()] = row[1].AsText();
        }
        // Without named columns the parameters follow the table's order: for TableID INTEGER, Name
        // TEXT, Level INT and two parameters, `asText` becomes true, false. A column not found
        // counts as text.
        const std::vector<std::string>& named = kept.columns.empty() ? inOrder : kept.columns;
        kept.asText.assign(static_cast<std::size_t>(sqlite3_bind_parameter_count(kept.stmt)), true);
        for (std::size_t i = 0; i < kept.asText.size() && i < named.size(); ++i) {
            auto type = types.find(named[i]);
            kept.asText[i] = type == types.end() || keepsAsBound(type->second);
        }
        kept.schema = schema;
    }
    return kept;
}

int DbConnection::Run(Kept& kept, const std::vector<DbParam>& params) {
    sqlite3_stmt* stmt = kept.stmt;
    // Idle and holding no value on every way out: the texts are bound without a copy.
    struct Idle {
        sqlite3_stmt* stmt;
        ~Idle() {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    } idle{stmt};
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != static_cast<int>(params.size()) || params.size() != kept.asText.size())
        throw DbError("statement expects " + std::to_string(expected) + " values, got " +
                      std::to_string(params.size()) + " [" + std::string(sqlite3_sql(stmt)).substr(0, 160) + "]");
    for (int i = 0; i < expected; ++i) {
        const DbParam& v = params[static_cast<std::size_t>(i)];
        int rc;
        if (v.IsInteger() && !kept.asText[static_cast<std::size_t>(i)]) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.Integer());
        } else if (v.IsInteger()) {
            // This text ends with the block, so SQLite must copy it. The number 5 for a text
            // column goes as "5".
            std::string text = v.Text();
            rc = sqlite3_bind_text(stmt, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            const std::string& text = v.RawText();
            // Bound without a copy: `params` outlives the step, and Idle drops the pointer before
            // the function returns.
            rc = sqlite3_bind_text(stmt, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) Fail("bind", sqlite3_sql(stmt));
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) Fail("step", sqlite3_sql(stmt));
    return sqlite3_changes(db_);
}

void DbConnection::Undo(const char* name) noexcept {
    if (!InTransaction()) return;
    // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then ends it. `name`
    // goes into the SQL as it is, so it must be a plain identifier.
    std::string back = std::string("ROLLBACK TO ") + name + "; RELEASE " + name;
    sqlite3_exec(db_, back.c_str(), nullptr, nullptr, nullptr);
}

void DbConnection::Abandon() noexcept {
    // Transaction calls this only for a unit that began the transaction itself; otherwise it would
    // undo the work of a larger one.
    if (InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool DbConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

} // namespace KV
