#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/hub/ASingleton.h"
#include "data/tables/framework/ConfigLoader.h"

namespace KV {

// A generic registry of whole tables by record type: bind a path to a record type,
// load it on request into a store of that type, read by id, release. Loads run one
// after another in the order asked for.
//
// It also answers where the loads of every table service stand, so that start-up
// can wait until each table has loaded or failed.
class ConfigSystem : public TSingleton<ConfigSystem> {
public:
    template <typename T>
    using Table = std::map<std::int32_t, T>;
    template <typename T>
    using LoadCallback = std::function<void(const Table<T>* table)>;

    // Marks the service active and binds the language, bullet and effect files.
    void Active() override;

    // Sets the file of record type T (replacing an earlier one).
    template <typename T>
    ConfigSystem& BindConfig(const std::string& path) {
        ConfigPath[std::type_index(typeid(T))] = path;
        return *this;
    }

    // Queues the load of T's table; `callback` gets the table, or none when no
    // path is bound or the file failed. A table already in its store is answered
    // from there without reading the file again.
    template <typename T>
    ConfigSystem& Load(LoadCallback<T> callback) {
        queue_.push_back([this, callback = std::move(callback)](std::function<void()> done) {
            LoadProcess<T>(callback, std::move(done));
        });
        if (!running_) RunNext();
        return *this;
    }

    // The record from T's store; none when the store is empty or the id is missing.
    template <typename T>
    const T* GetConfig(std::int32_t id) const {
        const Table<T>* table = Store<T>();
        if (!table) return nullptr;
        auto it = table->find(id);
        return it == table->end() ? nullptr : &it->second;
    }

    // Clears and drops T's store.
    template <typename T>
    ConfigSystem& Release() {
        stores_.erase(std::type_index(typeid(T)));
        return *this;
    }

    // The table services registered with the hub, by where their loads stand.
    struct TablesReport {
        std::vector<std::string> notLoaded;
        std::vector<std::string> loading;
        std::vector<std::string> loaded;
        // "<table>: <file>: <reason>" for each failed file.
        std::vector<std::string> failed;
        // True when no table is still loading.
        bool Settled() const { return loading.empty(); }
    };
    static TablesReport Tables();
    // True when every registered table service has loaded or failed its files.
    static bool EveryTableSettled() { return Tables().Settled(); }

    std::unordered_map<std::type_index, std::string> ConfigPath;

private:
    using Step = std::function<void(std::function<void()> done)>;

    template <typename T>
    const Table<T>* Store() const {
        auto it = stores_.find(std::type_index(typeid(T)));
        return it == stores_.end() ? nullptr : std::any_cast<Table<T>>(&it->second);
    }

    template <typename T>
    void LoadProcess(const LoadCallback<T>& callback, std::function<void()> done) {
        if (const Table<T>* table = Store<T>()) {
            if (callback) callback(table);
            done();
            return;
        }
        auto path = ConfigPath.find(std::type_index(typeid(T)));
        if (path == ConfigPath.end()) {
            if (callback) callback(nullptr);
            done();
            return;
        }
        std::weak_ptr<char> alive = life_;
        ConfigLoader<T>().Load(
            path->second,
            [this, alive, callback, done](const Table<T>& loaded) {
                if (alive.expired()) return;
                stores_[std::type_index(typeid(T))] = loaded;
                if (callback) callback(Store<T>());
                done();
            },
            [this, alive, callback, done](const std::string&) {
                if (alive.expired()) return;
                if (callback) callback(nullptr);
                done();
            });
    }

    void RunNext();

    std::unordered_map<std::type_index, std::any> stores_;
    std::deque<Step> queue_;
    bool running_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
