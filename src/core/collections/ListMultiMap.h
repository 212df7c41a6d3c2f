#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace KV {

// What MultiMap and UnOrderMultiMap share: a map from a key to a list of values in
// the order added. Lists that fall empty or are removed are cleared and parked for
// the next key that needs one, at most ParkedListBound + 1 of them.
template <typename Map, typename T, typename K>
class ListMultiMap {
public:
    using List = std::vector<K>;
    using ListPtr = std::shared_ptr<List>;
    static constexpr std::size_t ParkedListBound = 100;

    void Add(const T& t, const K& k) {
        auto it = dictionary.find(t);
        if (it == dictionary.end()) it = dictionary.emplace(t, FetchList()).first;
        it->second->push_back(k);
    }
    // Removes the first occurrence of k; a list that falls empty is parked and t removed.
    bool Remove(const T& t, const K& k) {
        auto it = dictionary.find(t);
        if (it == dictionary.end()) return false;
        List& list = *it->second;
        auto at = std::find(list.begin(), list.end(), k);
        if (at == list.end()) return false;
        list.erase(at);
        if (list.empty()) {
            RecycleList(it->second);
            dictionary.erase(it);
        }
        return true;
    }
    bool Remove(const T& t) {
        auto it = dictionary.find(t);
        if (it == dictionary.end()) return false;
        RecycleList(it->second);
        dictionary.erase(it);
        return true;
    }

    // The live list of t, or nullptr.
    ListPtr operator[](const T& t) const {
        auto it = dictionary.find(t);
        return it == dictionary.end() ? nullptr : it->second;
    }
    List GetAll(const T& t) const {
        auto it = dictionary.find(t);
        return it == dictionary.end() ? List{} : *it->second;
    }
    K GetOne(const T& t) const {
        auto it = dictionary.find(t);
        if (it == dictionary.end() || it->second->empty()) return K{};
        return it->second->front();
    }
    bool Contains(const T& t, const K& k) const {
        auto it = dictionary.find(t);
        return it != dictionary.end() && std::find(it->second->begin(), it->second->end(), k) != it->second->end();
    }
    bool ContainsKey(const T& t) const { return dictionary.find(t) != dictionary.end(); }
    std::size_t Count() const { return dictionary.size(); }
    Map& GetDictionary() { return dictionary; }
    const Map& GetDictionary() const { return dictionary; }

    // A parked list (cleared) or a new one.
    ListPtr FetchList() {
        if (queue.empty()) return std::make_shared<List>();
        ListPtr list = std::move(queue.front());
        queue.pop_front();
        list->clear();
        return list;
    }
    void RecycleList(const ListPtr& list) {
        if (!list) return;
        list->clear();
        if (queue.size() <= ParkedListBound) queue.push_back(list);
    }
    std::size_t ParkedCount() const { return queue.size(); }

protected:
    Map dictionary;
    std::deque<ListPtr> queue;
};

} // namespace KV
