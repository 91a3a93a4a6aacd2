#pragma once
// A record of the handlers one holder added to events, so that it takes them all back in
// one call, last added first. A state fills one in Enter and clears it in Exit; a component
// that listens for its whole life keeps one under a name that says so.
//
// - Clearing removes each handler from its event unless that event is gone already (a
//   scene's components, and with them their events, may go before the listener does).
// - Destroying the record clears it, so a holder torn down without its Exit leaves no
//   handler behind that points at it.
// - Clearing during a raise of one of the events follows the event's rule: the handlers
//   still run in that raise, and no longer in the next.
// A cleared record keeps its room, so states that come and go allocate nothing once warm.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // Adds obj->Member to the event.
    template <auto Member, class C, class... Args>
    void Add(Event<Args...>& event, C* obj) {
        event.template Add<Member>(obj);
        Keep(event, obj, 0, &RemoveMember<Member, C, Args...>);
    }

    // Adds any callable to the event.
    template <class F, class... Args>
    void Add(Event<Args...>& event, F&& callback) {
        const EventToken token = event.Add(std::forward<F>(callback));
        Keep(event, nullptr, token, &RemoveToken<Args...>);
    }

    // Removes everything added since the last Clear, in reverse order.
    void Clear();

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

private:
    using RemoveFn = void (*)(void* event, const void* object, EventToken token);
    struct Entry {
        std::weak_ptr<const void> life;
        void* event = nullptr;
        const void* object = nullptr;
        EventToken token = 0;
        RemoveFn remove = nullptr;
    };

    template <class... Args>
    void Keep(Event<Args...>& event, const void* object, EventToken token, RemoveFn remove) {
        entries_.push_back(Entry{event.Life(), &event, object, token, remove});
    }

    template <auto Member, class C, class... Args>
    static void RemoveMember(void* event, const void* object, EventToken) {
        static_cast<Event<Args...>*>(event)->template Remove<Member>(static_cast<C*>(const_cast<void*>(object)));
    }
    template <class... Args>
    static void RemoveToken(void* event, const void*, EventToken token) {
        static_cast<Event<Args...>*>(event)->Remove(token);
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
