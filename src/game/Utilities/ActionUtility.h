/*
 * Overloads for events with zero to three arguments forward the values to Invoke, or drop them
 * when there are no subscribers.
 */
#pragma once
// Raises an event only when somebody listens; the arguments come first, the event last.

#include <type_traits>

#include "engine/core/Event.h"

class ActionUtility {
public:
    static void Invoke_Action(const engine::Event<>& e) {
        if (e.HasSubscribers()) e.Invoke();
    }
    // type_identity_t keeps `a` out of deduction, so A comes from the event alone: passing 1 with
    // an Event<float> converts it to float.
    template <class A>
    static void Invoke_Action(std::type_identity_t<A> a, const engine::Event<A>& e) {
        if (e.HasSubscribers()) e.Invoke(a);
    }
    template <class A, class B>
    static void Invoke_Action(std::type_identity_t<A> a, std::type_identity_t<B> b, const engine::Event<A, B>& e) {
        if (e.HasSubscribers()) e.Invoke(a, b);
    }
    template <class A, class B, class C>
    static void Invoke_Action(std::type_identity_t<A> a, std::type_identity_t<B> b, std::type_identity_t<C> c,
                              const engine::Event<A, B, C>& e) {
        if (e.HasSubscribers()) e.Invoke(a, b, c);
    }
};
