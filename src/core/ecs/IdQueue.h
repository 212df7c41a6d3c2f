#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace KV {

// A first-in first-out queue of ids over one growing buffer: taking moves a read
// position, and an emptied queue keeps its room, so a drained and refilled queue
// allocates nothing once it has grown to its working size.
class IdQueue {
public:
    bool Empty() const { return head_ == ids_.size(); }
    std::size_t Count() const { return ids_.size() - head_; }
    void Enqueue(std::uint64_t id) { ids_.push_back(id); }
    std::uint64_t Dequeue() {
        std::uint64_t id = ids_[head_++];
        if (head_ == ids_.size()) Clear();
        return id;
    }
    void Clear() {
        ids_.clear();
        head_ = 0;
    }
    friend void swap(IdQueue& a, IdQueue& b) noexcept {
        std::swap(a.ids_, b.ids_);
        std::swap(a.head_, b.head_);
    }

private:
    std::vector<std::uint64_t> ids_;
    std::size_t head_ = 0;
};

} // namespace KV
