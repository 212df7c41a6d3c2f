#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/hub/ASingleton.h"
#include "core/hub/TypeName.h"
#include "data/tables/framework/ConfigLoader.h"

namespace KV {

// Where a table's loading stands.
enum class TableLoadState {
    NotLoaded,  // no load started (tables loaded on demand, before their Load)
    Loading,    // a file of the table is still being read
    Loaded,     // every file of the last round of loads came in
    Failed,     // a file of the last round failed (the reasons are in Failures)
};

// Base of every table service: the IsLoad flag, the files in flight and the
// failures of the last round of loads.
class AConfigTable : public ASingleton {
public:
    AConfigTable(std::type_index type, std::string name) : ASingleton(type, std::move(name)) {}

    bool IsLoad() const { return isLoad_; }
    TableLoadState LoadState() const;
    // "<file>: <reason>" for each file of the last round that failed.
    const std::vector<std::string>& Failures() const { return failures_; }

protected:
    void SetIsLoad(bool value) { isLoad_ = value; }
    // A file that the loader read but that the table's own index refused.
    void MarkFailed(const std::string& configPath, const std::string& reason);

    // Starts the load of one file of records R; `loaded` gets the records by ID on
    // success, `failed` (if given) runs after a failure has been recorded. A table
    // dropped before its file came in is not called back.
    template <typename R, typename F>
    void LoadFile(const std::string& configPath, F loaded, std::function<void()> failed = {}) {
        BeginFile();
        std::weak_ptr<char> alive = life_;
        ConfigLoader<R>().Load(
            configPath,
            [this, alive, loaded = std::move(loaded)](const typename ConfigLoader<R>::Map& map) mutable {
                if (alive.expired()) return;
                EndFile();
                loaded(map);
            },
            [this, alive, configPath, failed = std::move(failed)](const std::string& reason) {
                if (alive.expired()) return;
                FailFile(configPath, reason);
                if (failed) failed();
            });
    }
    // Reports a file whose records the table's own index refused: the error line of
    // a failed load, and the failure in Failures().
    void RefuseFile(const std::string& configPath, const std::string& reason);

private:
    void BeginFile();
    void EndFile();
    void FailFile(const std::string& configPath, const std::string& reason);

    std::shared_ptr<char> life_ = std::make_shared<char>();
    bool isLoad_ = false;
    int pending_ = 0;
    std::vector<std::string> failures_;
};

// Fills in the type and name of the deriving table service.
template <typename T>
class TConfigTable : public AConfigTable {
public:
    TConfigTable() : AConfigTable(std::type_index(typeid(T)), TypeNameOf<T>()) {}
};

} // namespace KV
