#pragma once
#include <utility>
#include <vector>

namespace KV {

// The root of one configuration document: its "Data" array of records.
template <typename T>
struct Config {
    std::vector<T> Data;

    Config() = default;
    explicit Config(std::vector<T> data) : Data(std::move(data)) {}
};

} // namespace KV
