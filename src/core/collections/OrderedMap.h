/*
 * Stores each entry in a list node and maps its key to that node's iterator in a hash index, so
 * lookups go through the index while iteration follows the list. Adds all go through try_emplace,
 * which appends at the end, and both erases and clear update the two containers together. The
 * containers must hold the same keys between calls, since find, get and erase follow the stored
 * iterators without checking them.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace KV {

// A hash map that visits its entries in the order they were added. Entries live in
// list nodes, so references to values stay valid until their entry is erased.
// `Version()` changes on every add, erase and clear: visits use it to notice a map
// changed under them.
template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    explicit OrderedMap(std::size_t capacity) { index_.reserve(capacity); }
    OrderedMap(const OrderedMap& other) { *this = other; }
    // The index holds iterators into its own list, so a copy cannot take over the other's index
    // and adds the entries one by one instead. A fresh copy of three entries ends at version 3,
    // whatever the source's version.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        clear();
        for (const auto& [k, v] : other) try_emplace(k, v);
        return *this;
    }
    // Moving hands over the list nodes themselves, so the iterators in the moved index stay valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return list_.begin(); }
    iterator end() { return list_.end(); }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    void reserve(std::size_t n) { index_.reserve(n); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? list_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? list_.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    std::size_t count(const K& key) const { return index_.count(key); }

    // The value of `key`, or nullptr.
    V* get(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* get(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }

    // Missing key: std::out_of_range.
    V& at(const K& key) {
        if (V* v = get(key)) return *v;
        throw std::out_of_range("The given key was not present in the map.");
    }
    const V& at(const K& key) const {
        if (const V* v = get(key)) return *v;
        throw std::out_of_range("The given key was not present in the map.");
    }

    template <typename... A>
    std::pair<iterator, bool> try_emplace(const K& key, A&&... args) {
        auto it = index_.find(key);
        // A known key returns before args are forwarded, so the caller's value is not consumed;
        // insert_or_assign relies on this.
        if (it != index_.end()) return {it->second, false};
        list_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                           std::forward_as_tuple(std::forward<A>(args)...));
        iterator node = std::prev(list_.end());
        index_.emplace(key, node);
        ++version_;
        return {node, true};
    }
    template <typename U>
    std::pair<iterator, bool> emplace(const K& key, U&& value) {
        return try_emplace(key, std::forward<U>(value));
    }
    template <typename U>
    std::pair<iterator, bool> insert_or_assign(const K& key, U&& value) {
        auto [it, added] = try_emplace(key, std::forward<U>(value));
        // For a known key the entry keeps its place in the order and the version stays as it was,
        // so overwriting a value does not stop a VisitMap walk.
        if (!added) it->second = std::forward<U>(value);
        return {it, added};
    }
    // Even a read of a missing key adds a value-initialized V and raises the version.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    std::size_t erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        iterator node = it->second;
        index_.erase(it);
        list_.erase(node);
        ++version_;
        return 1;
    }
    iterator erase(iterator node) {
        // The key is read from the node itself, so the index entry must go while the node is still
        // alive.
        index_.erase(node->first);
        ++version_;
        return list_.erase(node);
    }
    void clear() {
        // Clearing an empty map leaves the version alone, so a visit does not count it as a
        // change.
        if (list_.empty()) return;
        index_.clear();
        list_.clear();
        ++version_;
    }

    std::uint64_t Version() const { return version_; }

private:
    List list_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
    std::uint64_t version_ = 0;
};

} // namespace KV
