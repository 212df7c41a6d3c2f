/*
 * Gives the fuzz programs a scratch folder and brings the process-wide services back to a known
 * state between inputs. There are two ways to do that. RestartStore and FreshTables reset the
 * whole process state and set the folders again. ContentStore and EmptyStore build a base once,
 * remember which services belong to it, and from then on drop the later services and empty the
 * store's tables. Long-lived state sits in function-local statics made on first use, and a setup
 * that does not succeed within its frames ends in Fail, which aborts.
 */
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <typeindex>

#include <spdlog/sinks/sink.h>

#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/tables/ConfigSystem.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Paths.h"
#include "support/FrameworkTest.h"
#include "support/NullServices.h"

namespace fuzz {
namespace {

// Draws random names until one is new. create_directories returns true only when it made the
// folder, so a name that another process already holds leads to another draw and two processes do
// not share a folder.
std::filesystem::path MakeScratch() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::random_device rd;
    for (;;) {
        std::filesystem::path dir = base / ("bastion-fuzz-" + std::to_string(rd()));
        if (std::filesystem::create_directories(dir, ec)) return dir;
    }
}

// Owns the folder for the life of the process. The destructor uses the error_code form of
// remove_all, so that a failed removal does not throw while the process is exiting.
struct ScratchFolder {
    std::filesystem::path path = MakeScratch();
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Made on first use. Base and RestartStore ask for the folder before they register their exit
// handlers, and since exit runs in reverse order, the services shut down while the folder still
// exists.
ScratchFolder& Folder() {
    static ScratchFolder folder;
    return folder;
}

} // namespace

void Init() {
    // The static runs the lambda once, however often Init is called. Only sinks that the logger
    // has at this moment are turned off; one added later keeps its own level. The scratch folder
    // is made before TMPDIR changes, so its own fallback location still comes from the system's
    // setting.
    static const bool done = [] {
        const char* keep = std::getenv("BASTION_FUZZ_LOG");
        if (!keep || std::string(keep) != "1")
            for (auto& sink : engine::log::Logger()->sinks()) sink->set_level(spdlog::level::off);
        // Temporary files of the code under test (unpacked bundle files) go to the scratch folder.
        setenv("TMPDIR", Folder().path.c_str(), 1);
        return true;
    }();
    (void)done;
}

const std::filesystem::path& Scratch() { return Folder().path; }

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Reads in binary, so the bytes stay as they are. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The constructor copies the content set into the scratch folder once and keeps the bytes in
// memory, so putting a table back costs one write and the source folder is left untouched.
struct TableCopy {
    std::filesystem::path packaged = Scratch() / "packaged";
    std::filesystem::path persistent = Scratch() / "persistent";
    std::map<std::string, std::string> originals;  // the content set's files by name
    std::string replaced;  // the file an input replaced, put back by the next FreshTables
    TableCopy() {
        std::filesystem::create_directories(packaged / "Config");
        for (const auto& entry :
             std::filesystem::directory_iterator(testing_support::SourceDir() / "content" / "Config")) {
            const std::string name = entry.path().filename().string();
            originals[name] = ReadFile(entry.path());
            WriteFile(packaged / "Config" / name, originals[name]);
        }
    }
};

TableCopy& Tables() {
    static TableCopy copy;
    return copy;
}

} // namespace

// Every row gets exactly `columns` cells. With two columns "a|b|c" becomes "a" and "b|c"; with
// three columns "a" becomes "a" and two empty cells. An empty line in the middle gives a row of
// empty cells, while a newline at the end of the text adds no row.
std::vector<std::vector<std::string>> BarRows(std::string_view text, std::size_t columns) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < columns; ++i) {
            // find gives npos when no bar is left, and min turns that into the line's length, so
            // the cell takes the rest and the following cells are empty. The last column does not
            // look for a bar at all.
            const std::size_t bar = i + 1 < columns ? std::min(line.find('|'), line.size()) : line.size();
            cells.emplace_back(line.substr(0, bar));
            line = bar < line.size() ? line.substr(bar + 1) : std::string_view();
        }
        rows.push_back(std::move(cells));
        start = end + 1;
    }
    return rows;
}

// Cuts at the first "=", so "a=b=c" is the name "a" with the value "b=c". Duplicates are removed
// in a second pass, once all lines are known.
std::vector<std::vector<std::string>> NameValueRows(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const std::size_t eq = line.find('=');
        lines.push_back({std::string(line.substr(0, eq)),
                         eq == std::string_view::npos ? std::string() : std::string(line.substr(eq + 1))});
        start = end + 1;
    }
    std::vector<std::vector<std::string>> rows;
    std::set<std::string> seen;
    // Walking backwards makes the last line of a name the first one seen. For A=1, B=2, A=3 this
    // collects A=3 and B=2, and the reverse below restores the input's order: B=2, A=3. The set
    // holds its own copy of the name, so the row can be moved out afterwards.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (seen.insert((*it)[0]).second) rows.push_back(std::move(*it));
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<std::vector<KV::DbParam>> StoreRows(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<KV::DbParam>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.emplace_back(row.begin(), row.end());
    return out;
}

// The folders are set before the store is asked for, so that it opens over the scratch folder.
// That folder is not cleared here, which is what lets rows written before the restart be found
// again.
KV::DataBase& RestartStore(const std::string& what) {
    testing_support::ResetProcessState();
    testing_support::InstallNullServices();
    const auto folder = Scratch() / "store";
    std::filesystem::create_directories(folder);
    engine::Paths::SetPersistentFolder(folder);
    engine::Paths::SetPackagedFolder(Scratch() / "no-package");
    bool ready = false;
    // The callback writes to a local variable. That holds because the function goes on only after
    // the callback has run; if it has not come within 20 frames, Fail ends the process.
    KV::DataBase::On([&ready] { ready = true; });
    for (int i = 0; i < 20 && !ready; ++i) Frames(1);
    if (!ready) Fail(what + ": the store did not open");
    // RestartStore may run for every input, but the exit handler must be registered a single time.
    static const bool once = [] {
        // The hub goes before the statics it registered with.
        std::atexit([] { testing_support::ResetProcessState(); });
        return true;
    }();
    (void)once;
    return KV::Singleton<KV::DataBase>::Dock();
}

// The pointer is kept for the whole run, so a program that uses this must not reset the process
// state later, as RestartStore and FreshTables do. `what` matters in the first call alone.
KV::DataBase& OpenStore(const std::string& what) {
    static KV::DataBase* db = &RestartStore(what);
    return *db;
}

namespace {

// The entries of the store's schema (type, name, table, statement), in one order.
using Schema = std::vector<std::vector<std::string>>;

// The fixed sort order lets two schemas be compared with ==, whatever order their tables were made
// in. Callers rely on the cell positions: 0 is the type and 1 the name.
Schema ReadSchema(KV::DataBase& db) {
    Schema schema;
    for (const auto& row : db.ExecuteQuery("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")) {
        std::vector<std::string> cells;
        for (const auto& cell : row) cells.push_back(cell.AsText());
        schema.push_back(std::move(cells));
    }
    return schema;
}

// The services that stay from one input to the next: the store and the content tables.
struct ContentServices {
    // Types, not pointers, identify the services that DropLaterServices must leave alone.
    std::set<std::type_index> kept;
    std::filesystem::path folder = Scratch() / "content-store";
    // The schema and the tables of the empty save, once it was made.
    std::optional<Schema> emptySchema;
    std::set<std::string> emptyTables;
};

void DropLaterServices(const ContentServices& content) {
    // Works on its own copy of the list, since each UnRegister changes the hub.
    std::vector<KV::ASingleton*> services = KV::SingletonHub::Instance().Services();
    // Later services may use earlier ones: they go first.
    for (auto it = services.rbegin(); it != services.rend(); ++it)
        if (!content.kept.count((*it)->Type())) KV::SingletonHub::Instance().UnRegister((*it)->Type());
}

void LoadContent(const std::string& what);

// Made by the first call; a process uses the store with the content or without it.
ContentServices& Base(const std::string& what, bool withContent) {
    // The first call decides whether the content is loaded. Asking for it later fails, because the
    // list of kept services is already fixed; asking without it is accepted either way, which
    // RestartServices makes use of.
    static bool loaded = withContent;
    if (withContent && !loaded) Fail(what + ": the store was made without the content");
    static ContentServices content = [&what, withContent] {
        ContentServices made;
        testing_support::ResetProcessState();
        testing_support::InstallNullServices();
        std::filesystem::create_directories(made.folder);
        engine::Paths::SetPersistentFolder(made.folder);
        engine::Paths::SetPackagedFolder(testing_support::SourceDir() / "content");
        // The clock is in milliseconds, and the 64-bit type keeps the product from overflowing.
        // The cached time is dropped after the clock is set, so that no earlier time is used.
        engine::WallClock::Set(std::make_shared<engine::ManualWallClock>(std::int64_t{1788264000} * 1000, 0));
        KV::TimeHelper::ResetCache();
        bool ready = false;
        KV::DataBase::On([&ready] { ready = true; });
        for (int i = 0; i < 20 && !ready; ++i) Frames(1);
        if (!ready) Fail(what + ": the store did not open");
        if (withContent) LoadContent(what);
        // Taken last, after the store has opened and the content has loaded, so that both count as
        // kept. Whatever registers after this point belongs to an input.
        for (KV::ASingleton* service : KV::SingletonHub::Instance().Services()) made.kept.insert(service->Type());
        // The hub goes before the statics it registered with.
        std::atexit([] { testing_support::ResetProcessState(); });
        return made;
    }();
    return content;
}

void LoadContent(const std::string& what) {
    KV::Singleton<KV::UnitVODictionary>::Dock();
    KV::Singleton<KV::LevelUpVODictionary>::Dock();
    KV::Singleton<KV::LevelVODictionary>::Dock();
    KV::Singleton<KV::ModifyVODictionary>::Dock();
    KV::Singleton<KV::EquipVODictionary>::Dock();
    KV::Singleton<KV::ComponentVODictionary>::Dock();
    KV::Singleton<KV::MagicVODictionary>::Dock();
    KV::Singleton<KV::BulletVODictionary>::Dock();
    KV::Singleton<KV::DropVODictionary>::Dock();
    KV::Singleton<KV::RechargeVODictionary>::Dock();
    KV::Singleton<KV::WorldVODictionary>::Dock();
    KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
    // Dock creates the table services, and their loads finish over the following frames. A table
    // that failed or did not load stops the run, since inputs would otherwise be read against
    // incomplete content.
    for (int i = 0; i < 100 && !KV::ConfigSystem::EveryTableSettled(); ++i) Frames(1);
    const KV::ConfigSystem::TablesReport tables = KV::ConfigSystem::Tables();
    if (!tables.Settled() || !tables.failed.empty() || !tables.notLoaded.empty())
        Fail(what + ": the shipped content tables did not load");
}

// Back to the empty save. The first time every table is dropped and the tables that
// every start makes (the key/value tables, the save's) are made and emptied; after
// that those tables are only emptied and every other table is dropped. That leaves
// the same schema with few changes to it: each change makes the store prepare its
// statements and check its tables again, which cost most of an input's time.
// Whatever leaves another schema is dropped whole and made again.
bool Emptied(KV::DataBase& db, const ContentServices& content) {
    // Needs emptySchema to hold a value, which Empty checks first. The schema is read completely
    // before the loop, so dropping tables does not disturb the query.
    try {
        for (const auto& entry : ReadSchema(db)) {
            // sqlite_sequence is SQLite's own table and cannot be dropped. Indexes need no step of
            // their own, as they go with their table.
            if (entry[0] != "table" || entry[1] == "sqlite_sequence") continue;
            if (content.emptyTables.count(entry[1])) db.ClearTable(entry[1]);
            else db.DeleteTable(entry[1]);
        }
        // Finds what the loop does not undo, such as a view, or a kept table whose columns an
        // input changed. The caller then rebuilds the store.
        return ReadSchema(db) == *content.emptySchema;
    } catch (const KV::DbError&) {
        return false;  // a table the store does not know: dropped with the rest
    }
}

KV::DataBase& Empty(ContentServices& content) {
    KV::DataBase& db = KV::Singleton<KV::DataBase>::Dock();
    // The first flush writes what the input queued. Disposing the services may queue more, so a
    // second flush follows; otherwise those writes could land in the tables after they were
    // emptied.
    db.Flush();
    DropLaterServices(content);
    db.Flush();
    if (!content.emptySchema || !Emptied(db, content)) {
        db.DropDatabase();
        KV::DataBase::InitDataPrefs();
        // The tables every start makes: the key/value tables and the save's.
        (void)KV::Model::SaveObject();
        db.Flush();
        // Making the tables also made services. They go before the schema is recorded, so that
        // their last writes are in the tables when these are cleared.
        DropLaterServices(content);
        db.Flush();
        // A rebuild may happen more than once, so names from an earlier one are removed first.
        content.emptyTables.clear();
        for (const auto& entry : ReadSchema(db))
            if (entry[0] == "table" && entry[1] != "sqlite_sequence") content.emptyTables.insert(entry[1]);
        for (const std::string& table : content.emptyTables) db.ClearTable(table);
        content.emptySchema = ReadSchema(db);
    }
    // Runs on both paths, after the tables are empty.
    KV::DataBase::InitDataPrefs();
    return db;
}

} // namespace

// Shares one base with EmptyStore. In one process EmptyStore may follow ContentStore and then
// works with the content loaded, while the reverse order stops the run.
KV::DataBase& ContentStore(const std::string& what) { return Empty(Base(what, true)); }

KV::DataBase& EmptyStore(const std::string& what) { return Empty(Base(what, false)); }

// The first half of Empty without the clearing: flush, drop, and flush again for writes queued by
// the disposals. It expects ContentStore or EmptyStore to have run before.
void RestartServices() {
    KV::DataBase& db = KV::Singleton<KV::DataBase>::Dock();
    db.Flush();
    DropLaterServices(Base("restart", false));
    db.Flush();
    KV::DataBase::InitDataPrefs();
}

void FreshTables() {
    TableCopy& tables = Tables();
    // The old services go first, so that none of them still works on the folders while the files
    // are put back and the persistent folder is removed.
    testing_support::ResetProcessState();
    testing_support::InstallNullServices();
    if (!tables.replaced.empty()) {
        auto original = tables.originals.find(tables.replaced);
        if (original != tables.originals.end()) WriteFile(tables.packaged / "Config" / tables.replaced, original->second);
        tables.replaced.clear();
    }
    std::error_code ec;
    // Nothing an earlier input saved may reach the next one. A folder that does not exist yet is
    // no error here.
    std::filesystem::remove_all(tables.persistent, ec);
    std::filesystem::create_directories(tables.persistent, ec);
    engine::Paths::SetPackagedFolder(tables.packaged);
    engine::Paths::SetPersistentFolder(tables.persistent);
}

void PutTable(const std::string& name, std::string_view bytes) {
    Tables().replaced = name;
    WriteFile(Tables().packaged / "Config" / name, bytes);
}

// Each frame advances by a fixed 1/60 second, so a wait of 20 frames is a third of a second of
// game time, whatever the speed of the machine.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Instance().Frame(1.f / 60.f);
}

void Fail(const std::string& what) {
    // Goes straight to stderr, because Init may have turned the logger's sinks off.
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz
