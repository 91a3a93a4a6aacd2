/*
 * Tests the state machine by running small states that write their calls into one shared log, and
 * comparing that log and the machine's current, previous and next state with what is expected.
 * Each machine registers its states and picks the initial one in AddStates; Initialize then enters
 * that state, and ticks and ChangeState drive it from there. Hierarchical states act as a machine
 * for their own sub-states, so the tests also follow calls through the levels. The later tests
 * cover changes requested in the middle of a change, the shared change count, and event
 * subscriptions held by a state. The log is global and has to be cleared before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/StateMachine/BFSM.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/BState.h"

namespace {
// Holds the calls in the order they happened, across all machines in a test, so one comparison
// checks both which calls were made and their sequence.
std::vector<std::string> g_log;

// States are registered and looked up by class, so each number gives a separate class with the
// same behaviour. Logged<1> writes "S1.Enter", "S1.Exit" and "S1.Execute".
template <int N>
struct Logged : BState {
    void Enter() override { g_log.push_back(Name() + ".Enter"); }
    void Exit() override { g_log.push_back(Name() + ".Exit"); }
    void Execute() override { g_log.push_back(Name() + ".Execute"); }
    std::string Name() const { return "S" + std::to_string(N); }
};
using S1 = Logged<1>;
using S2 = Logged<2>;
using S3 = Logged<3>;
// Added to none of the machines here, so that asking for it has to fail.
struct Unregistered : BState {};
// Inherits the behaviour of S1 but is a class of its own, which separates an exact class check
// from a cast.
struct Derived : S1 {};

struct TwoStateMachine : BFSM {
    void AddStates() override {
        AddState<S1>();
        AddState<S2>();
        SetInitialState<S1>();
    }
};

// Registers a state but names no initial one, so Initialize has to fail.
struct NoInitialMachine : BFSM {
    void AddStates() override { AddState<S1>(); }
};

// A hierarchical state with three sub-states that step on each Execute.
struct Sub1 : BState {
    void Enter() override { g_log.push_back("Sub1.Enter"); }
    // Only declared here because the body changes to Sub2, which is defined further down.
    void Execute() override;
};
struct Sub2 : BState {
    void Enter() override { g_log.push_back("Sub2.Enter"); }
    void Execute() override;
};
struct Sub3 : BState {
    void Enter() override { g_log.push_back("Sub3.Enter"); }
    void Exit() override { g_log.push_back("Sub3.Exit"); }
};
// Machine() is the hierarchical state that owns this sub-state, not the top machine, so the change
// stays inside that level.
void Sub1::Execute() { Machine()->ChangeState<Sub2>(); }
void Sub2::Execute() { Machine()->ChangeState<Sub3>(); }

struct Parent : BHState {
    void AddStates() override {
        AddState<Sub1>();
        AddState<Sub2>();
        AddState<Sub3>();
        SetInitialState<Sub1>();
    }
    void Exit() override {
        // The base call exits the current sub-state, so it comes first: the log then reads
        // "Sub3.Exit" before "Parent.Exit", from the inside out.
        BHState::Exit();
        g_log.push_back("Parent.Exit");
    }
};
struct HierarchicalMachine : BFSM {
    void AddStates() override {
        AddState<Parent>();
        AddState<S1>();
        SetInitialState<Parent>();
    }
};
struct ParentWithoutInitial : BHState {
    void AddStates() override { AddState<Sub1>(); }
};
// The machine itself does have an initial state; the error arises one level down, when that state
// needs a sub-state to start in.
struct BrokenHierarchyMachine : BFSM {
    void AddStates() override {
        AddState<ParentWithoutInitial>();
        SetInitialState<ParentWithoutInitial>();
    }
};

class StateMachine : public ::testing::Test {
protected:
    // Without this the entries of an earlier test would still be in the global log.
    void SetUp() override { g_log.clear(); }
};
}  // namespace

TEST_F(StateMachine, InitializeRegistersInOrderNamesStatesAndEntersTheInitialOne) {
    TwoStateMachine m;
    m.Initialize();
    EXPECT_EQ(m.MachineName(), "TwoStateMachine");
    ASSERT_EQ(m.States().size(), 2u);
    // The list keeps the order of registration, so index 0 is the state added first.
    EXPECT_EQ(m.GetStates<BState>()[0], m.GetState<S1>());
    // The state name is derived from the class, alias or not, and is unrelated to the Name() used
    // for the log.
    EXPECT_EQ(m.GetState<S2>()->StateName(), "Logged<2>");
    EXPECT_EQ(m.GetState<S1>()->Machine(), &m);
    // In a machine with one level the direct owner and the topmost machine are the same object.
    EXPECT_EQ(m.GetState<S1>()->SuperMachine(), &m);
    EXPECT_TRUE(m.IsCurrentState<S1>());
    EXPECT_EQ(g_log, (std::vector<std::string>{"S1.Enter"}));
}

TEST_F(StateMachine, RegisteringTheSameClassTwiceKeepsTheFirst) {
    TwoStateMachine m;
    // States can be added directly, without Initialize; nothing is entered here.
    m.AddState<S1>();
    IState* first = m.GetState<S1>();
    m.AddState<S1>();
    EXPECT_EQ(m.GetState<S1>(), first);
    EXPECT_EQ(m.States().size(), 1u);
}

TEST_F(StateMachine, AMissingInitialStateRaisesTheFixedMessageAndEntersNothing) {
    NoInitialMachine m;
    try {
        m.Initialize();
        FAIL() << "expected an error";
    } catch (const FsmError& e) {
        // The whole text is compared character by character, including the machine's name running
        // straight into the word "Initial".
        EXPECT_STREQ(e.what(),
                     "\nNoInitialMachineInitial state not specified.\tSpecify the initial state "
                     "inside the AddStates()!!!\n");
    }
    // The error comes before any state is entered, so the log is empty and there is no current
    // state.
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(m.CurrentState(), nullptr);
}

TEST_F(StateMachine, AHierarchicalStateWithoutInitialSubStateNamesItself) {
    BrokenHierarchyMachine m;
    try {
        m.Initialize();
        FAIL() << "expected an error";
    } catch (const FsmError& e) {
        // The name is that of the hierarchical state rather than of the machine, and here a space
        // follows it.
        EXPECT_STREQ(e.what(),
                     "\nParentWithoutInitial Initial state not specified.\tSpecify the initial "
                     "state inside the AddStates()!!!\n");
    }
}

TEST_F(StateMachine, ChangingToTheCurrentStateExitsAndReentersIt) {
    TwoStateMachine m;
    m.Initialize();
    g_log.clear();
    // Naming the current state is a full change and not a no-op. Afterwards the previous and the
    // current state are both S1.
    m.ChangeState<S1>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"S1.Exit", "S1.Enter"}));
    EXPECT_EQ(m.PreviousState(), m.CurrentState());
    EXPECT_EQ(m.NextState(), nullptr);
}

TEST_F(StateMachine, ChangingToAnUnregisteredStateRaisesAndKeepsTheCurrentState) {
    TwoStateMachine m;
    m.Initialize();
    m.ChangeState<S2>();
    g_log.clear();
    try {
        m.ChangeState<Unregistered>();
        FAIL() << "expected an error";
    } catch (const FsmError& e) {
        std::string msg = e.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check that leaves the rest of the message open.
        EXPECT_EQ(msg.rfind("\nBFSM could not find 'Unregistered' in the state machine", 0), 0u) << msg;
    }
    EXPECT_TRUE(m.IsCurrentState<S2>());
    // Before the failed call the previous state was S1. It is now S2, so the attempt records the
    // current state as the previous one even though no change follows.
    EXPECT_EQ(m.PreviousState(), m.GetState<S2>());
    EXPECT_EQ(m.NextState(), nullptr);
    EXPECT_TRUE(g_log.empty()) << "nothing exited or entered";
    // The machine has to remain usable after the error, and the tick still reaches S2.
    m.OnExecute();
    EXPECT_EQ(g_log, (std::vector<std::string>{"S2.Execute"}));
    EXPECT_THROW(m.GetState<Unregistered>(), FsmError);
}

TEST_F(StateMachine, GoToPreviousStateTogglesBetweenTwoStates) {
    TwoStateMachine m;
    m.Initialize();
    m.ChangeState<S2>();
    // Going back is itself a change that records the state it leaves: from S2 with S1 behind it to
    // S1 with S2 behind it, so a second call returns to S2.
    m.GoToPreviousState();
    EXPECT_TRUE(m.IsCurrentState<S1>());
    m.GoToPreviousState();
    EXPECT_TRUE(m.IsCurrentState<S2>());
    EXPECT_TRUE(m.IsPreviousState<S1>());
}

TEST_F(StateMachine, IsCurrentStateIsExactAboutTheClass) {
    struct M : BFSM {
        void AddStates() override {
            AddState<Derived>();
            SetInitialState<Derived>();
        }
    } m;
    m.Initialize();
    // The current-state check compares the exact class, so the base class S1 does not count, while
    // GetCurrentState casts and therefore accepts it.
    EXPECT_TRUE(m.IsCurrentState<Derived>());
    EXPECT_FALSE(m.IsCurrentState<S1>());
    EXPECT_NE(m.GetCurrentState<S1>(), nullptr) << "the cast still works";
}

TEST_F(StateMachine, TicksBeforeInitializeAreIgnored) {
    TwoStateMachine m;
    // No state is current yet, so each kind of tick has to return without an error and without
    // reaching a state.
    m.OnExecute();
    m.OnManualExecute();
    m.OnPhysicsExecute();
    m.OnAnimatorExecuteIK(0);
    m.OnAnimatorExecuteMove();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(StateMachine, AHierarchicalStateRestartsInItsInitialSubState) {
    HierarchicalMachine m;
    m.Initialize();
    auto* parent = m.GetState<Parent>();
    // A sub-state's direct owner is the hierarchical state, while SuperMachine leads up to the
    // top.
    EXPECT_EQ(parent->GetState<Sub1>()->Machine(), parent);
    EXPECT_EQ(parent->GetState<Sub1>()->SuperMachine(), &m);
    EXPECT_EQ(parent->MachineName(), "Parent");
    // The name of a hierarchical state includes its current sub-state on a new line, so it changes
    // as the sub-states do.
    EXPECT_EQ(parent->StateName(), "Parent\nSub1");
    m.OnExecute();  // Sub1 -> Sub2
    m.OnExecute();  // Sub2 -> Sub3
    EXPECT_TRUE(parent->IsCurrentState<Sub3>());
    g_log.clear();
    m.ChangeState<S1>();
    // Leaving the parent exits the sub-state it had reached, here Sub3, before the parent itself
    // is done.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Sub3.Exit", "Parent.Exit", "S1.Enter"}));
    g_log.clear();
    m.ChangeState<Parent>();
    // Coming back enters Sub1 and not Sub3, so the position within the parent is not remembered.
    // The parent writes no line of its own on entering.
    EXPECT_EQ(g_log, (std::vector<std::string>{"S1.Exit", "Sub1.Enter"}));
    EXPECT_TRUE(parent->IsCurrentState<Sub1>());
}

TEST_F(StateMachine, NestedHierarchiesNameOneLinePerLevel) {
    struct Inner : BHState {
        void AddStates() override {
            AddState<Sub3>();
            SetInitialState<Sub3>();
        }
    };
    struct Outer : BHState {
        void AddStates() override {
            AddState<Inner>();
            SetInitialState<Inner>();
        }
    };
    struct M : BFSM {
        void AddStates() override {
            AddState<Outer>();
            SetInitialState<Outer>();
        }
    } m;
    m.Initialize();
    EXPECT_EQ(m.CurrentState()->StateName(), "Outer\nInner\nSub3");
    auto* outer = m.GetState<Outer>();
    // The innermost state still finds the top machine, two hierarchical levels up.
    EXPECT_EQ(outer->GetState<Inner>()->GetState<Sub3>()->SuperMachine(), &m);
}

TEST_F(StateMachine, AStateMayChangeStateFromInsideItsEnter) {
    struct Chooser : BState {
        // This runs while the change into Chooser is still under way, so one ChangeState is nested
        // in another.
        void Enter() override { Machine()->ChangeState<S2>(); }
    };
    struct M : BFSM {
        void AddStates() override {
            AddState<S1>();
            AddState<Chooser>();
            AddState<S2>();
            SetInitialState<S1>();
        }
    } m;
    m.Initialize();
    m.ChangeState<Chooser>();
    EXPECT_TRUE(m.IsCurrentState<S2>());
    // The previous state is Chooser and not S1: it counts as entered, however briefly.
    EXPECT_TRUE(m.IsPreviousState<Chooser>());
}

// A state whose Exit sets off a change of its own machine (an event it raises on leaving,
// handled by a sibling that moves the machine on): the machine ends in that state, having
// exited the leaving one once, and never sits in no state.
TEST_F(StateMachine, AChangeAskedForWhileTheStateExitsRetargetsTheChangeUnderWay) {
    struct Leaver : BState {
        void Enter() override { g_log.push_back("Leaver.Enter"); }
        void Exit() override {
            g_log.push_back("Leaver.Exit");
            // At this point the machine is already on its way to S2, so the request replaces the
            // target of that change.
            Machine()->ChangeState<S3>();
        }
    };
    struct M : BFSM {
        void AddStates() override {
            AddState<Leaver>();
            AddState<S2>();
            AddState<S3>();
            SetInitialState<Leaver>();
        }
    } m;
    m.Initialize();
    m.ChangeState<S2>();
    ASSERT_NE(m.CurrentState(), nullptr);
    EXPECT_TRUE(m.IsCurrentState<S3>());
    EXPECT_TRUE(m.IsPreviousState<Leaver>());
    EXPECT_EQ(m.NextState(), nullptr);
    // S2, the state first asked for, never appears, and the exit is logged once, so the new
    // request does not exit the leaving state again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Leaver.Enter", "Leaver.Exit", "S3.Enter"}));
    // The machine goes on normally afterwards.
    m.ChangeState<S2>();
    EXPECT_TRUE(m.IsCurrentState<S2>());
}

// Observers that read machines' states every frame look again only when the shared count
// of state changes moved: every way a current state changes, in a machine or in a
// hierarchical state's inner machine, must move it, and nothing else may.
TEST_F(StateMachine, EveryChangeOfACurrentStateMovesTheSharedCount) {
    HierarchicalMachine m;
    TwoStateMachine plain;
    // The count is shared by all machines, including those of earlier tests, so only differences
    // from this starting value mean anything.
    std::uint64_t seen = BFSM::StateChanges();
    // Tells whether the count moved since the last call and takes the new value as the base for
    // the next, so each step is judged by itself. Calling it twice for one step would give false
    // the second time.
    auto moved = [&seen] {
        const std::uint64_t now = BFSM::StateChanges();
        const bool changed = now != seen;
        seen = now;
        return changed;
    };
    // The steps build on each other and their order matters. The plain machine, for example,
    // starts in S1, is set to S2, is set to S2 again without counting, and then returns to S1,
    // which counts.
    const struct {
        const char* what;
        std::function<void()> act;
        bool changes;
    } steps[] = {
        {"initialising", [&] { m.Initialize(); }, true},
        {"a sub-state changing inside a hierarchical state", [&] { m.OnExecute(); }, true},
        {"reading states",
         [&] {
             (void)m.IsCurrentState<Parent>();
             (void)m.GetCurrentState<Parent>();
         },
         false},
        {"changing the top state", [&] { m.ChangeState<S1>(); }, true},
        {"initialising another machine", [&] { plain.Initialize(); }, true},
        {"setting the current state", [&] { plain.SetCurrentState<S2>(); }, true},
        {"setting the state it is in", [&] { plain.SetCurrentState<S2>(); }, false},
        {"back to the initial state", [&] { plain.SetInitialStateToCurrentState(); }, true},
        {"back to the previous state", [&] { m.GoToPreviousState(); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(moved(), s.changes);
    }
}

// A state listens through its own record: Exit takes its handlers back, a machine torn
// down while the state is current leaves none behind, and an event that went first (the
// match scene goes on a restart while the application's states live on) is left alone.
namespace {
// AddState creates the state from its class alone, so the event reaches it through this pointer,
// which must be set before the machine is initialised.
engine::Event<int>* g_heard = nullptr;

struct Listening : BState {
    void Enter() override {
        // Both ways of subscribing are used, a member function bound to this state and a plain
        // lambda, so that Exit is shown to take back either kind.
        _subscriptions.Add<&Listening::Instance_OnHeard>(*g_heard, this);
        _subscriptions.Add(*g_heard, [](int) { g_log.push_back("lambda"); });
    }
    void Exit() override { _subscriptions.Clear(); }
    void Instance_OnHeard(int v) { g_log.push_back("heard" + std::to_string(v)); }
};

struct ListeningMachine : BFSM {
    void AddStates() override {
        AddState<Listening>();
        AddState<S2>();
        SetInitialState<Listening>();
    }
};
}  // namespace

TEST_F(StateMachine, AStateHearsItsEventsOnlyWhileCurrentAndLeavesNoneBehind) {
    engine::Event<int> heard;
    g_heard = &heard;
    {
        ListeningMachine m;
        m.Initialize();
        heard.Invoke(1);
        m.ChangeState<S2>();
        // The listening state is no longer current, so this value must leave no trace in the log.
        heard.Invoke(2);
        m.ChangeState<Listening>();
        heard.Invoke(3);
        EXPECT_EQ(g_log, (std::vector<std::string>{"heard1", "lambda", "S2.Enter", "S2.Exit", "heard3", "lambda"}));
        // Two handlers and not four: entering again adds a fresh pair only because the first pair
        // was removed on exit.
        EXPECT_EQ(heard.Count(), 2u);
    }
    // Torn down with the state current and no Exit: nothing may still point at it.
    EXPECT_FALSE(heard.HasSubscribers());
    // The event is local to this test, so the global pointer would dangle once the test ends.
    g_heard = nullptr;
}

TEST_F(StateMachine, AStateWhoseEventWentFirstLeavesSafely) {
    // Storage scribbled over once the event is destroyed, as reused memory would be.
    alignas(engine::Event<int>) unsigned char storage[sizeof(engine::Event<int>)];
    // Building the event in a plain buffer lets the test destroy it by hand while the memory stays
    // there to be overwritten.
    g_heard = new (storage) engine::Event<int>();
    ListeningMachine m;
    m.Initialize();
    g_heard->~Event<int>();
    // From here a subscription record that still followed its pointer to the event would work on
    // these bytes instead of a live object.
    std::memset(storage, 0xA5, sizeof storage);
    g_heard = nullptr;
    // This calls the listening state's Exit, which clears subscriptions to an event that is
    // already gone. The change has to finish normally, and since that Exit writes no line, only
    // "S2.Enter" is logged.
    m.ChangeState<S2>();
    EXPECT_TRUE(m.IsCurrentState<S2>());
    EXPECT_EQ(g_log, (std::vector<std::string>{"S2.Enter"}));
}
