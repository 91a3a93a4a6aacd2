#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"

using engine::Event;
using engine::Subscriptions;

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnPing() { log->push_back(name); }
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

// Something a callback owns that says when the event lets go of it.
std::shared_ptr<int> Farewell(std::vector<std::string>& log, std::string name) {
    return std::shared_ptr<int>(new int(0), [&log, name](int* p) {
        log.push_back(name);
        delete p;
    });
}

}  // namespace

TEST(Subscriptions, ClearTakesBackEveryHandlerLastAddedFirst) {
    std::vector<std::string> gone;
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Event<> ping;
    Event<int> value;
    Subscriptions subs;
    subs.Add(ping, [g = Farewell(gone, "first")] {});
    subs.Add<&Listener::OnValue>(value, &a);
    subs.Add(value, [g = Farewell(gone, "second")](int) {});
    subs.Add(ping, [g = Farewell(gone, "third")] {});
    EXPECT_EQ(subs.Count(), 4u);
    EXPECT_EQ(ping.Count(), 2u);
    EXPECT_EQ(value.Count(), 2u);

    subs.Clear();

    EXPECT_EQ(gone, (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_TRUE(subs.Empty());
    EXPECT_FALSE(ping.HasSubscribers());
    EXPECT_FALSE(value.HasSubscribers());
    value.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Subscriptions, ClearingTwiceLeavesOtherHoldersAloneAndTheRecordReusable) {
    std::vector<std::string> log;
    Listener mine{&log, "mine"}, theirs{&log, "theirs"};
    Event<int> e;
    e.Add<&Listener::OnValue>(&theirs);
    int tokenCalls = 0;
    const engine::EventToken theirToken = e.Add([&](int) { ++tokenCalls; });
    Subscriptions subs;
    subs.Add<&Listener::OnValue>(e, &mine);
    subs.Add(e, [&](int v) { log.push_back("lambda" + std::to_string(v)); });

    subs.Clear();
    subs.Clear();
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"theirs1"}));
    EXPECT_EQ(tokenCalls, 1);

    // The same record serves the next entry of its state.
    subs.Add<&Listener::OnValue>(e, &mine);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"theirs1", "theirs2", "mine2"}));
    EXPECT_EQ(tokenCalls, 2);

    // What the others added still comes off by their own means.
    e.Remove(theirToken);
    e.Remove<&Listener::OnValue>(&theirs);
    subs.Clear();
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Subscriptions, DestroyingTheRecordTakesBackWhatItStillHolds) {
    std::vector<std::string> log;
    Event<> e;
    {
        auto listener = std::make_unique<Listener>(Listener{&log, "gone"});
        Subscriptions subs;
        subs.Add<&Listener::OnPing>(e, listener.get());
        subs.Add(e, [&] { log.push_back("lambda"); });
        e.Invoke();
        ASSERT_EQ(log.size(), 2u);
    }
    EXPECT_FALSE(e.HasSubscribers());
    e.Invoke();
    EXPECT_EQ(log.size(), 2u);
}

TEST(Subscriptions, AnEventGoneFirstIsLeftAlone) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    // The event lives in storage that is scribbled over once it is destroyed, as freed
    // memory taken by something else would be: touching it afterwards would crash.
    alignas(Event<>) unsigned char storage[sizeof(Event<>)];
    auto* doomed = new (storage) Event<>();
    Event<> survivor;
    {
        Subscriptions subs;
        subs.Add<&Listener::OnPing>(*doomed, &a);
        subs.Add<&Listener::OnPing>(survivor, &a);
        subs.Add(*doomed, [] {});
        doomed->~Event<>();
        std::memset(storage, 0xA5, sizeof storage);
        subs.Clear();
        EXPECT_FALSE(survivor.HasSubscribers());

        // Gone before the record itself is destroyed, too.
        auto* again = new (storage) Event<>();
        subs.Add<&Listener::OnPing>(*again, &a);
        again->~Event<>();
        std::memset(storage, 0x5A, sizeof storage);
    }
    EXPECT_TRUE(log.empty());
}

TEST(Subscriptions, ACopyOfAnEventLivesAndDiesOnItsOwn) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<> original;
    Subscriptions subs;
    subs.Add<&Listener::OnPing>(original, &a);
    {
        Event<> copy = original;
        EXPECT_EQ(copy.Count(), 1u);
    }
    // The copy's end says nothing about the original, which still loses the handler.
    subs.Clear();
    EXPECT_FALSE(original.HasSubscribers());

    // A record that subscribed to a copy still takes its handler off that copy.
    Event<> copy = original;
    subs.Add<&Listener::OnPing>(copy, &a);
    subs.Clear();
    EXPECT_FALSE(copy.HasSubscribers());
}

// A handler that changes its holder's state takes the old state's handlers off and adds
// the new state's while the event is being raised.
TEST(Subscriptions, HandlersTakenBackDuringARaiseStillRunInThatRaiseOnly) {
    std::vector<std::string> log;
    Event<> e;
    Subscriptions oldState, newState;
    oldState.Add(e, [&] {
        log.push_back("old:first");
        oldState.Clear();
        newState.Add(e, [&] { log.push_back("new"); });
    });
    oldState.Add(e, [&] { log.push_back("old:second"); });

    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"old:first", "old:second"}));
    EXPECT_TRUE(oldState.Empty());

    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));

    // A handler that clears its own record (and so itself) mid-raise.
    log.clear();
    newState.Clear();
    newState.Add(e, [&] {
        log.push_back("self");
        newState.Clear();
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    EXPECT_FALSE(e.HasSubscribers());
}
