#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace KV::json_read {

// A member of a record that holds a value of the wrong kind.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each Read fills `out` from the member `name` of `record`. A missing or null
// member leaves `out` at its initial value; a member of the wrong kind throws
// FieldError naming the member.
void Read(const nlohmann::json& record, const char* name, std::int32_t& out);
void Read(const nlohmann::json& record, const char* name, float& out);
void Read(const nlohmann::json& record, const char* name, std::string& out);
void Read(const nlohmann::json& record, const char* name, std::vector<std::int32_t>& out);
void Read(const nlohmann::json& record, const char* name, std::vector<float>& out);

// The value of a member, for nested entries (objects with their own ReadConfig).
const nlohmann::json* Member(const nlohmann::json& record, const char* name);
[[noreturn]] void Fail(const char* name, const std::string& what);

template <typename T>
    requires requires(const nlohmann::json& j, T& t) { ReadConfig(j, t); }
void Read(const nlohmann::json& record, const char* name, T& out) {
    const nlohmann::json* value = Member(record, name);
    if (!value) return;
    if (!value->is_object()) Fail(name, "expected an object");
    try {
        ReadConfig(*value, out);
    } catch (const FieldError& e) {
        Fail(name, e.what());
    }
}

template <typename T>
    requires requires(const nlohmann::json& j, T& t) { ReadConfig(j, t); }
void Read(const nlohmann::json& record, const char* name, std::vector<T>& out) {
    const nlohmann::json* value = Member(record, name);
    if (!value) return;
    if (!value->is_array()) Fail(name, "expected an array of objects");
    std::vector<T> list;
    list.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& item = (*value)[i];
        if (!item.is_object()) Fail(name, "entry " + std::to_string(i) + " is not an object");
        T entry{};
        try {
            ReadConfig(item, entry);
        } catch (const FieldError& e) {
            Fail(name, "entry " + std::to_string(i) + ": " + e.what());
        }
        list.push_back(std::move(entry));
    }
    out = std::move(list);
}

} // namespace KV::json_read
