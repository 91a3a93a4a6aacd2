#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

namespace {
// Has two members so that removal can be tested by member as well as by object. It borrows the
// log, which must outlive it.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnPing() { log->push_back(name); }
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};
}  // namespace

TEST(Event, RaisingWithNoSubscribersDoesNothing) {
    Event<int> e;
    EXPECT_FALSE(e.HasSubscribers());
    e.Invoke(3);  // must not throw or crash
    // A token that was never handed out is ignored.
    e.Remove(12345);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, CallbacksRunInOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Add<&Listener::OnValue>(&a);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, RemovalTakesTheLastMatchingEntryByObjectAndMember) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<> e;
    e.Add<&Listener::OnPing>(&a);
    e.Add<&Listener::OnPing>(&b);
    e.Add<&Listener::OnPing>(&a);
    e.Add(std::function<void()>([&] { log.push_back("t"); }));
    // The entries are a, b, a, t. Taking the last a leaves a, b, t; taking the first would leave
    // b, a, t.
    e.Remove<&Listener::OnPing>(&a);
    // Same object, other member: nothing matches, nothing goes.
    e.Remove<&Listener::OnValue>(&b);
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "t"}));
}

TEST(Event, TokensRemoveExactlyTheirOwnCallback) {
    int a = 0, b = 0;
    Event<> e;
    auto ta = e.Add([&] { ++a; });
    e.Add([&] { ++b; });
    e.Remove(ta);
    e.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(Event, ARaiseRunsOverTheSnapshotTakenWhenItStarted) {
    std::vector<std::string> log;
    Event<> e;
    // Captured by reference, so the first callback sees the token assigned further down, before
    // the raise.
    engine::EventToken later = 0;
    // The first callback removes a later one and adds a new one during the raise.
    e.Add([&] {
        log.push_back("first");
        e.Remove(later);
        e.Add([&] { log.push_back("added"); });
    });
    later = e.Add([&] { log.push_back("later"); });
    e.Invoke();
    // The removed callback still runs in this raise, and the added one waits for the next.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
    log.clear();
    e.Invoke();  // now: first (adds another), added
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ACallbackMayRaiseTheSameEventAgain) {
    Event<int> e;
    std::vector<int> seen;
    e.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 3) e.Invoke(depth + 1);
    });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// A state that leaves and comes back inside a raise removes its handler and adds it again;
// the list changed during one raise is written again (with its room) during the next. Every
// raise must still call what was subscribed when it started, nested raises and copies of
// the event included.
TEST(Event, ChangesDuringRaiseAfterRaiseEachSeeTheirOwnSnapshot) {
    std::vector<std::string> log;
    Event<int> e;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add<&Listener::OnValue>(&a);
    e.Add([&](int round) {
        log.push_back("swap" + std::to_string(round));
        e.Remove<&Listener::OnValue>(&a);
        e.Add<&Listener::OnValue>(&a);  // now after this callback: not in this raise
        if (round == 2) e.Invoke(20);   // a nested raise sees the list as changed so far
    });
    e.Add<&Listener::OnValue>(&b);
    Event<int> copy = e;
    e.Invoke(1);
    e.Invoke(2);
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "swap1", "b1",                          //
                                             "swap2", "swap20", "b20", "a20", "b2", "a2",  //
                                             "swap3", "b3", "a3"}));
    log.clear();
    // The copy kept the list as it was when copied, and changes on its own.
    copy.Remove<&Listener::OnValue>(&b);
    copy.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a4", "swap4"}));
    log.clear();
    e.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"swap5", "b5", "a5"}));
}
