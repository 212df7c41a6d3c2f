#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KV {

// Records by ID that keep the order of their file: lookups by ID, walks in file
// order. The first record of an ID is the one found.
template <typename T>
class FileOrderMap {
public:
    FileOrderMap() = default;
    explicit FileOrderMap(std::vector<T> records) : records_(std::move(records)) {
        index_.reserve(records_.size());
        for (std::size_t i = 0; i < records_.size(); ++i) index_.emplace(records_[i].ID, i);
    }

    const T* Find(std::int32_t id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &records_[it->second];
    }
    std::size_t count(std::int32_t id) const { return index_.count(id); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    const std::vector<T>& Records() const { return records_; }

private:
    std::vector<T> records_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

} // namespace KV
