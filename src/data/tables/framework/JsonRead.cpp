/*
 * Reads one named member of a JSON record into a typed field, with strict conversion. Each Read
 * overload asks Member for the value, leaves the field alone if there is none, and otherwise
 * checks the type before assigning. A mismatch goes through Fail, whose exception ConfigLoader
 * catches to refuse the whole file.
 */
#include "data/tables/framework/JsonRead.h"

#include <cmath>
#include <limits>

namespace KV::json_read {
namespace {

std::int32_t ToInt(const nlohmann::json& value, const char* name) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            // Compared as unsigned, since a value above the int64 range would turn negative as a
            // signed one; 3000000000 exceeds 2147483647 and fails.
            auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                Fail(name, "whole number out of range");
            return static_cast<std::int32_t>(u);
        }
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            Fail(name, "whole number out of range");
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The range is tested before the cast, which is undefined for values out of range. 3.0
        // passes as 3, while 3.5 differs from its floor and fails.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<std::int32_t>::min() &&
            d <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(d);
        Fail(name, "expected a whole number, found " + value.dump());
    }
    Fail(name, std::string("expected a whole number, found ") + value.type_name());
}

float ToFloat(const nlohmann::json& value, const char* name) {
    if (!value.is_number()) Fail(name, std::string("expected a number, found ") + value.type_name());
    const double d = value.get<double>();
    // Written as a negation so that NaN, for which the comparison is false, fails too; 1e39 is
    // above the float maximum of about 3.4e38.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        Fail(name, "number out of the float range, found " + value.dump());
    return static_cast<float>(d);
}

} // namespace

const nlohmann::json* Member(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return nullptr;
    // Points into record, so it must not outlive it.
    return &*it;
}

void Fail(const char* name, const std::string& what) {
    throw FieldError(std::string("member \"") + name + "\": " + what);
}

void Read(const nlohmann::json& record, const char* name, std::int32_t& out) {
    if (const nlohmann::json* v = Member(record, name)) out = ToInt(*v, name);
}

void Read(const nlohmann::json& record, const char* name, float& out) {
    if (const nlohmann::json* v = Member(record, name)) out = ToFloat(*v, name);
}

void Read(const nlohmann::json& record, const char* name, std::string& out) {
    const nlohmann::json* v = Member(record, name);
    if (!v) return;
    if (!v->is_string()) Fail(name, std::string("expected a text, found ") + v->type_name());
    out = v->get<std::string>();
}

void Read(const nlohmann::json& record, const char* name, std::vector<std::int32_t>& out) {
    const nlohmann::json* v = Member(record, name);
    if (!v) return;
    if (!v->is_array()) Fail(name, std::string("expected an array, found ") + v->type_name());
    // Filled aside, so a bad element leaves out unchanged; an array replaces the old content, and
    // an empty one clears it.
    std::vector<std::int32_t> list;
    list.reserve(v->size());
    for (const auto& item : *v) list.push_back(ToInt(item, name));
    out = std::move(list);
}

void Read(const nlohmann::json& record, const char* name, std::vector<float>& out) {
    const nlohmann::json* v = Member(record, name);
    if (!v) return;
    if (!v->is_array()) Fail(name, std::string("expected an array, found ") + v->type_name());
    // Same scheme as for whole numbers, but elements may have fractions.
    std::vector<float> list;
    list.reserve(v->size());
    for (const auto& item : *v) list.push_back(ToFloat(item, name));
    out = std::move(list);
}

} // namespace KV::json_read
