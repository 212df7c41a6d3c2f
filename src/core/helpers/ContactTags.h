#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KV {

// The per-tag memory of a contact relay: which watched tags touched the relay's
// object since the end of the last frame, and the last contact of each.
template <typename Record>
class ContactTags {
public:
    // Starts watching on first ask; answers the tag's flag and hands out its record.
    bool Query(const std::string& tag, Record& out) {
        auto it = state_.find(tag);
        if (it == state_.end()) {
            colliTags.push_back(tag);
            it = state_.emplace(tag, false).first;
            records_[tag] = Entry{};
        }
        const Entry& e = records_[tag];
        out = e.target.Exists() ? e.record : Record{};
        return it->second;
    }
    // A contact with `other`: flags and records every watched tag the other object carries.
    void Note(engine::Collider& other, const Record& record) {
        for (const std::string& tag : colliTags) {
            if (other.gameObject().CompareTag(tag)) {
                state_[tag] = true;
                records_[tag] = Entry{record, engine::Ref<engine::Collider>(&other)};
            }
        }
    }
    void ClearFrame() {
        for (const std::string& tag : colliTags) {
            state_[tag] = false;
            records_[tag] = Entry{};
        }
    }
    void Clear() {
        colliTags.clear();
        state_.clear();
        records_.clear();
    }
    const std::vector<std::string>& Tags() const { return colliTags; }

private:
    struct Entry {
        Record record{};
        engine::Ref<engine::Collider> target;
    };
    std::vector<std::string> colliTags;
    std::unordered_map<std::string, bool> state_;
    std::unordered_map<std::string, Entry> records_;
};

} // namespace KV
