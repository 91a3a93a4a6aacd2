#pragma once
// How a state class is used as a registry key: one address per class (compared as a
// pointer, so lookups cost nothing), plus its type for names in messages.

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

class IState;

struct StateKey {
    const void* id = nullptr;
    const std::type_info* type = nullptr;
    bool operator==(const StateKey& o) const { return id == o.id; }

    template <class T>
    static StateKey Of() {
        return StateKey{&Tag<T>::id, &typeid(T)};
    }

private:
    template <class T>
    struct Tag {
        static inline const char id = 0;
    };
};

// The states of one machine in registration order (which is also enumeration order).
class StateRegistry {
public:
    struct Entry {
        StateKey key;
        std::unique_ptr<IState> state;
    };

    IState* Find(const StateKey& key) const {
        for (const Entry& e : entries_)
            if (e.key == key) return e.state.get();
        return nullptr;
    }
    // The key the given state object was registered under, or an empty key.
    StateKey KeyOf(const IState* state) const {
        for (const Entry& e : entries_)
            if (e.state.get() == state) return e.key;
        return StateKey{};
    }
    bool Contains(const StateKey& key) const { return Find(key) != nullptr; }
    void Add(const StateKey& key, std::unique_ptr<IState> state) { entries_.push_back(Entry{key, std::move(state)}); }
    void Remove(const StateKey& key);
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
