#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "core/hub/qo_Timer.h"
#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/framework/Config.h"
#include "data/tables/framework/ConfigFile.h"
#include "data/tables/framework/JsonRead.h"

namespace KV {

// Loads one packaged JSON file of records of type T. The file is read and indexed
// on the next timer tick after Load, on the main thread; the records of the last
// document read for T are kept per record type.
template <typename T>
class ConfigLoader {
    static_assert(std::is_base_of_v<AConfigStruct, T>, "configuration records derive from AConfigStruct");

public:
    using Map = std::map<std::int32_t, T>;
    using EndAction = std::function<void(const Map&)>;
    using FailAction = std::function<void(const std::string& reason)>;

    // The document parsed last for T.
    static Config<T>& data() {
        static Config<T> document;
        return document;
    }
    // The records of that document by ID; cleared and refilled by every load of T.
    static Map& Id_config_map() {
        static Map map;
        return map;
    }

    // Starts the load of `configPath` (the file name with a leading "/"). On
    // success `endAction` gets the records by ID. A file that is missing, does not
    // parse, has no "Data" array, holds a record of the wrong shape or an ID twice
    // is reported at error level and `failAction` (if any) gets the reason.
    void Load(const std::string& configPath, EndAction endAction, FailAction failAction = {}) {
        qo_Timer::NextFrameExecute(
            [configPath, endAction = std::move(endAction), failAction = std::move(failAction)] {
                std::string reason;
                if (load(configPath, reason)) {
                    if (endAction) endAction(Id_config_map());
                } else {
                    ConfigFile::ReportFailure(configPath, reason);
                    if (failAction) failAction(reason);
                }
            });
    }

    // Reads, parses and indexes the file at once; false with the reason on failure.
    static bool load(const std::string& configPath, std::string& reason) {
        nlohmann::json records;
        if (!ConfigFile::ReadData(configPath, records, reason)) return false;
        Config<T> document;
        document.Data.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const nlohmann::json& item = records[i];
            if (!item.is_object()) {
                reason = "record " + std::to_string(i) + " is not an object";
                return false;
            }
            T record{};
            try {
                ReadConfig(item, record);
            } catch (const json_read::FieldError& e) {
                reason = "record " + std::to_string(i) + IdText(item) + ": " + e.what();
                return false;
            }
            document.Data.push_back(std::move(record));
        }
        data() = std::move(document);
        Map& map = Id_config_map();
        map.clear();
        for (std::size_t i = 0; i < data().Data.size(); ++i) {
            const T& record = data().Data[i];
            if (!map.emplace(record.ID, record).second) {
                reason = "record " + std::to_string(i) + ": duplicate ID " + std::to_string(record.ID);
                return false;
            }
        }
        return true;
    }

private:
    static std::string IdText(const nlohmann::json& item) {
        auto it = item.find("ID");
        return it == item.end() ? std::string() : " (ID " + it->dump() + ")";
    }
};

} // namespace KV
