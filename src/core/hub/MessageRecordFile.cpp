/*
 * Turns recordings and the record count into JSON text and back. When writing, arguments, messages
 * and records are gathered into one JSON tree, which goes to disk in a single atomic write. When
 * reading, the file is first checked for size and syntax, then the fields are checked while the
 * records are built; a failed check throws, and ReadBook turns that into one log line and an empty
 * result. No state is kept between calls, so writer and reader agree only through the key names
 * and type tags, which have to change together.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/hub/MessageRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace KV {
namespace {
using nlohmann::json;
namespace fs = std::filesystem;

// Equals 67108864 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t MaxRecordFileBytes = 64u * 1024u * 1024u;
constexpr std::size_t MaxArgs = 5;

// The stored form is an object with one member whose key is the type tag, so 7 as a 32-bit integer
// becomes {"int":7}, and an empty argument becomes null. The pointer form of any_cast gives null
// unless the held type matches exactly, so a text has to be held as std::string; a const char*
// ends in the warning.
json ArgToJson(const std::any& a) {
    if (!a.has_value()) return nullptr;
    if (auto* v = std::any_cast<bool>(&a)) return json{{"bool", *v}};
    if (auto* v = std::any_cast<std::int32_t>(&a)) return json{{"int", *v}};
    if (auto* v = std::any_cast<std::int64_t>(&a)) return json{{"long", *v}};
    if (auto* v = std::any_cast<std::uint64_t>(&a)) return json{{"ulong", *v}};
    if (auto* v = std::any_cast<float>(&a)) return json{{"float", *v}};
    if (auto* v = std::any_cast<double>(&a)) return json{{"double", *v}};
    if (auto* v = std::any_cast<std::string>(&a)) return json{{"string", *v}};
    engine::log::Warning("MessageRecorder: an argument of type {} cannot be recorded and is stored empty",
                         a.type().name());
    return nullptr;
}

// Reverses ArgToJson. The tag decides the C++ type of the result, because code that later casts
// the std::any needs the exact type back. A wrong shape, tag or value throws, and ReadBook catches
// it.
std::any ArgFromJson(const json& j) {
    if (j.is_null()) return {};
    if (!j.is_object() || j.size() != 1) throw std::runtime_error("an argument is not a single typed value");
    const auto first = j.begin();
    const std::string& kind = first.key();
    const json& v = first.value();
    if (kind == "bool" && v.is_boolean()) return v.get<bool>();
    if (kind == "int" && v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            throw std::runtime_error("an int argument is out of range");
        return static_cast<std::int32_t>(n);
    }
    // The parser holds non-negative whole numbers as unsigned and negative ones as signed, so a
    // long needs two branches: -5 passes here and 5 passes the next one. 9223372036854775808 is
    // one above the int64 maximum, matches neither and reaches the throw at the end.
    if (kind == "long" && v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (kind == "long" && v.is_number_unsigned() &&
        v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return v.get<std::int64_t>();
    if (kind == "ulong" && v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (kind == "float" && v.is_number()) {
        // A value beyond the float range would be written back as null.
        const double d = v.get<double>();
        // 1e39 is refused, as the largest float is about 3.4e38. The negated comparison also turns
        // away a NaN, for which <= is false.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
            throw std::runtime_error("a float argument is out of range");
        return static_cast<float>(d);
    }
    if (kind == "double" && v.is_number()) return v.get<double>();
    if (kind == "string" && v.is_string()) return v.get<std::string>();
    throw std::runtime_error("an argument has an unknown type or a value of the wrong kind");
}

// Both bounds are accepted. 3.0 is refused although its value is whole, since the parser holds it
// as a floating-point number. A missing field is an error too; no default is filled in.
std::int32_t IntField(const json& o, const char* name, std::int32_t lo, std::int32_t hi) {
    auto it = o.find(name);
    if (it == o.end() || !it->is_number_integer()) throw std::runtime_error(std::string(name) + " is not a whole number");
    auto n = it->get<std::int64_t>();
    if (n < lo || n > hi) throw std::runtime_error(std::string(name) + " is out of range");
    return static_cast<std::int32_t>(n);
}

bool WriteWhole(const fs::path& file, const std::string& text) {
    std::error_code ec;
    // A bare file name has no parent to create. The error code is not examined: the write below
    // decides the result and supplies the logged text.
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (engine::AtomicFile::Write(file, text, error)) return true;
    engine::log::Error("MessageRecorder: cannot write {}: {}", file.string(), error);
    return false;
}

std::optional<json> ReadJson(const fs::path& file) {
    std::error_code ec;
    // The size is asked for before anything is read, so an oversized file is not pulled into
    // memory. A missing file also ends here, with the system's message.
    auto size = fs::file_size(file, ec);
    if (ec) {
        engine::log::Error("MessageRecorder: cannot read {}: {}", file.string(), ec.message());
        return std::nullopt;
    }
    if (size > MaxRecordFileBytes) {
        engine::log::Error("MessageRecorder: {} is too large to be a record file", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad syntax comes back as a discarded value. An empty text counts as bad
    // syntax, which is also where a file that could not be opened ends up.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        engine::log::Error("MessageRecorder: {} is not valid JSON", file.string());
        return std::nullopt;
    }
    return j;
}
// The key of a message's code in record files, under the spelling the files were
// first written with.
constexpr const char* StoredCodeKey = "ExcuteCode";

} // namespace

// The number of arguments is not checked here, but ReadBook refuses a book with more than MaxArgs
// in one message, so callers must keep to that limit.
bool MessageRecordFile::WriteBook(const fs::path& file, const std::vector<RecordData>& records) {
    json list = json::array();
    for (const RecordData& r : records) {
        json messages = json::array();
        for (const MessageData& m : r.Messages) {
            json args = json::array();
            for (const std::any& a : m.args) args.push_back(ArgToJson(a));
            // Area and code are stored as the enumerators' numbers, so renumbering either enum
            // changes what existing files mean.
            messages.push_back(json{{"AreaCode", static_cast<std::int32_t>(m.area)},
                                    {StoredCodeKey, static_cast<std::int32_t>(m.code)},
                                    {"Args", std::move(args)}});
        }
        list.push_back(json{{"Time", r.Time}, {"Messages", std::move(messages)}});
    }
    return WriteWhole(file, json{{"records", std::move(list)}}.dump());
}

std::optional<std::vector<RecordData>> MessageRecordFile::ReadBook(const fs::path& file) {
    std::optional<json> j = ReadJson(file);
    if (!j) return std::nullopt;
    try {
        // The key is tested before [] is used, because that operator adds a missing key to a
        // mutable JSON object.
        if (!j->is_object() || !j->contains("records") || !(*j)["records"].is_array())
            throw std::runtime_error("it has no list of records");
        std::vector<RecordData> out;
        for (const json& r : (*j)["records"]) {
            if (!r.is_object()) throw std::runtime_error("a record is not an object");
            auto time = r.find("Time");
            if (time == r.end() || !time->is_number()) throw std::runtime_error("a record has no time");
            RecordData data;
            data.Time = time->get<float>();
            // Zero is allowed. Times are not compared with one another; the records keep the order
            // they have in the file.
            if (!std::isfinite(data.Time) || data.Time < 0.f) throw std::runtime_error("a record time is not valid");
            auto messages = r.find("Messages");
            if (messages == r.end() || !messages->is_array()) throw std::runtime_error("a record has no messages");
            for (const json& m : *messages) {
                if (!m.is_object()) throw std::runtime_error("a message is not an object");
                MessageData md;
                md.area = static_cast<AreaCode>(IntField(m, "AreaCode", 0, static_cast<int>(AreaCode::None)));
                md.code = static_cast<ExecuteCode>(IntField(m, StoredCodeKey, 0, static_cast<int>(ExecuteCode::None)));
                auto args = m.find("Args");
                // Fewer than five arguments are accepted; StartPlay fills up the rest.
                if (args == m.end() || !args->is_array() || args->size() > MaxArgs)
                    throw std::runtime_error("a message has no list of at most five arguments");
                for (const json& a : *args) md.args.push_back(ArgFromJson(a));
                data.Messages.push_back(std::move(md));
            }
            out.push_back(std::move(data));
        }
        return out;
    } catch (const std::exception& e) {
        engine::log::Error("MessageRecorder: {} is not a record file ({}); it is not played", file.string(), e.what());
        return std::nullopt;
    }
}

bool MessageRecordFile::WriteCount(const fs::path& file, const RecordCount& count) {
    return WriteWhole(file, json{{"count", count.count}}.dump());
}

RecordCount MessageRecordFile::ReadCount(const fs::path& file) {
    std::error_code ec;
    // A missing file is answered before ReadJson, which would log an error for it.
    if (!fs::exists(file, ec)) return {};
    std::optional<json> j = ReadJson(file);
    if (j && j->is_object()) {
        auto c = j->find("count");
        if (c != j->end() && c->is_number_integer()) {
            auto n = c->get<std::int64_t>();
            if (n >= 0 && n <= std::numeric_limits<std::int32_t>::max()) return RecordCount{static_cast<int>(n)};
        }
    }
    // Reached also after ReadJson has failed and logged its own line, so an unreadable file gives
    // two log lines.
    engine::log::Error("MessageRecorder: {} holds no record count; counting from 0", file.string());
    return {};
}

} // namespace KV
