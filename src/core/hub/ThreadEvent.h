#pragma once
#include <any>
#include <string>
#include <vector>

namespace KV {

// A request to the download worker: its kind and its parameters.
struct ThreadEvent {
    std::string Key;
    std::vector<std::any> evParams;
};

// A notice from the download worker: its kind and its parameter (may be empty).
struct NotiData {
    NotiData(std::string name, std::any param) : evName(std::move(name)), evParam(std::move(param)) {}
    std::string evName;
    std::any evParam;
};

} // namespace KV
