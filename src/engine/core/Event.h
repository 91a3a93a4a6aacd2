#pragma once
// Ordered multicast callbacks.
//
// - Adding the same callback twice calls it twice.
// - Removal is by identity: (object, member function) or a token; it removes the LAST
//   matching entry, so a state that added a handler removes exactly what it added.
// - Raise iterates over the list as it was when the raise began: a callback removed during
//   the raise still runs in that raise, one added during it does not.
// The list is copy-on-write, so raising allocates nothing; a change during a raise writes
// to a list kept from an earlier such change, so states that add and remove their handlers
// while an event is being raised do not allocate either once those lists have room.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Identity of a subscription: who subscribed and with what.
struct CallbackKey {
    const void* object = nullptr;
    const void* function = nullptr;
    std::uint64_t token = 0;
    bool operator==(const CallbackKey&) const = default;
};

namespace detail {
// One address per member function pointer value, used as its identity.
template <auto Member>
struct MemberId {
    static inline const char id = 0;
};
std::uint64_t NextEventToken();

// Lets whoever keeps a record of its subscriptions (engine::Subscriptions) see that an event
// is gone before taking a handler off it: events live in components, and a scene's
// components go with it. A copy of an event is another event, with a life of its own.
class EventLife {
public:
    EventLife() = default;
    EventLife(const EventLife&) noexcept {}
    EventLife& operator=(const EventLife&) noexcept { return *this; }
    std::weak_ptr<const void> Life() {
        if (!life_) life_ = std::make_shared<const char>('\0');
        return life_;
    }

private:
    std::shared_ptr<const char> life_;
};
}  // namespace detail

using EventToken = std::uint64_t;

template <class... Args>
class Event : public detail::EventLife {
public:
    using Callback = std::function<void(Args...)>;

    // Subscribes obj->Member. Remove with Remove<&C::Member>(obj).
    template <auto Member, class C>
    void Add(C* obj) {
        CallbackKey key{obj, &detail::MemberId<Member>::id, 0};
        Append(key, [obj](Args... args) { (obj->*Member)(args...); });
    }
    template <auto Member, class C>
    void Remove(C* obj) {
        RemoveKey(CallbackKey{obj, &detail::MemberId<Member>::id, 0});
    }

    // Subscribes any callable; the returned token removes it.
    template <class F>
    requires std::is_invocable_v < std::decay_t<F>
    &, Args... > EventToken Add(F&& f) {
        using Stored = std::decay_t<F>;
        EventToken t = detail::NextEventToken();
        const CallbackKey key{nullptr, nullptr, t};
        if constexpr (std::is_trivially_copyable_v<Stored> && sizeof(Stored) <= 2 * sizeof(void*)) {
            Append(key, Callback(std::forward<F>(f)));
        } else {
            // A callable that a std::function keeps on the heap (one capturing a weak
            // pointer, say) is shared between the copies of the list instead, so that a
            // change during a raise copies no callable.
            Writable().push_back(Entry{key, Callback(), std::make_shared<const Callback>(std::forward<F>(f))});
        }
        return t;
    }
    void Remove(EventToken token) { RemoveKey(CallbackKey{nullptr, nullptr, token}); }

    void Clear() {
        entries_.reset();
        for (std::shared_ptr<List>& spare : spares_) spare.reset();
    }
    bool HasSubscribers() const { return entries_ && !entries_->empty(); }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }

    // Raising with no subscribers does nothing.
    void Invoke(Args... args) const {
        if (!HasSubscribers()) return;
        std::shared_ptr<const List> snapshot = entries_;  // keeps the list alive
        for (const Entry& e : *snapshot) {
            if (e.shared)
                (*e.shared)(args...);
            else
                e.callback(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        CallbackKey key;
        Callback callback;                       // small callables, kept in place
        std::shared_ptr<const Callback> shared;  // the others
    };
    using List = std::vector<Entry>;

    // Returns a list that no raise in progress is iterating.
    List& Writable() {
        if (!entries_) {
            entries_ = std::make_shared<List>();
        } else if (entries_.use_count() > 1) {
            for (std::shared_ptr<List>& spare : spares_) {
                if (!spare || spare.use_count() != 1) continue;
                // Copy assignment keeps the spare list's room; the list being iterated
                // becomes the spare once its raise ends.
                *spare = *entries_;
                std::swap(entries_, spare);
                return *entries_;
            }
            std::shared_ptr<List> iterated = entries_;
            entries_ = std::make_shared<List>(*iterated);
            for (std::shared_ptr<List>& spare : spares_) {
                if (spare) continue;
                spare = std::move(iterated);
                break;
            }
        }
        return *entries_;
    }
    void Append(const CallbackKey& key, Callback cb) { Writable().push_back(Entry{key, std::move(cb), nullptr}); }
    void RemoveKey(const CallbackKey& key) {
        if (!entries_) return;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i].key == key) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> entries_;
    // Lists that raises were iterating when the event changed, reused once those raises
    // ended; a few, for changes made inside nested raises.
    std::shared_ptr<List> spares_[3];
};

}  // namespace engine
