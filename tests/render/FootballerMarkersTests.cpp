// Which footballer wears the human's marker, and how the name plates are laid out around it
// (no window: the choices are made before anything is drawn).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"
#include "render/FootballerMarkers.h"

using render::LayOutPlates;
using render::PlateLayout;
using render::ScreenRect;

namespace {

// The tests compare rectangles through this text, so equal means equal to the stream's six
// significant digits, and a failure prints readable edges. Plate(200, 200) reads [160, 180 - 240,
// 200].
std::string Show(const ScreenRect& r) {
    std::ostringstream s;
    s << "[" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << "]";
    return s.str();
}

// A name plate of 80 x 20 pixels whose bottom centre is at (x, y).
ScreenRect Plate(float x, float y) { return {x - 40.0f, y - 20.0f, x + 40.0f, y}; }

// The user's marker: a chevron and the footballer under it, 24 x 60 pixels.
const ScreenRect kMarker{628.0f, 300.0f, 652.0f, 360.0f};

// Only the bounds are set; maxShift and maxShared keep the defaults of PlateLayout, and the tests
// read them from the layout instead of repeating their values.
PlateLayout Screen() {
    PlateLayout layout;
    layout.bounds = {0.0f, 0.0f, 1280.0f, 720.0f};
    return layout;
}

// The longer of the moves across and down, not the straight distance: 30 across and 12 up gives
// 30. It looks at the left and top edges only, so it is a true measure of the move only while the
// plate keeps its size.
float Shift(const ScreenRect& from, const ScreenRect& to) {
    return std::max(std::abs(to.left - from.left), std::abs(to.top - from.top));
}

}  // namespace

TEST(PlateLayout, NothingToPlaceOrNothingInTheWay) {
    EXPECT_TRUE(LayOutPlates({}, {kMarker}, Screen()).empty()) << "no plate at all";
    EXPECT_TRUE(LayOutPlates({}, {}, Screen()).empty());

    // Plates that cover nothing stay where they want to be, marker or not.
    const std::vector<ScreenRect> plates = {Plate(200, 200), Plate(400, 200), Plate(640, 290)};
    // The third plate spans 270 to 290 from top to bottom and the marker starts at 300, so the two
    // are close but do not touch. A layout that kept plates further off than needed would move it
    // and fail here.
    for (const std::vector<ScreenRect>& keepOut : {std::vector<ScreenRect>{}, std::vector<ScreenRect>{kMarker}}) {
        const auto placed = LayOutPlates(plates, keepOut, Screen());
        ASSERT_EQ(placed.size(), plates.size());
        for (std::size_t i = 0; i < plates.size(); ++i) {
            ASSERT_TRUE(placed[i]) << i;
            EXPECT_EQ(Show(*placed[i]), Show(plates[i])) << i;
        }
    }
}

TEST(PlateLayout, APlateOverTheMarkerMovesOffItToTheNearestClearPlace) {
    struct Case {
        const char* what;
        ScreenRect plate;
        PlateLayout layout;
        // Where it should end up relative to the marker.
        enum { Above, Below, Beside, NotAbove } side;
    };
    PlateLayout lowCeiling = Screen();
    // A plate 20 high resting on the marker's top edge at 300 would start at 280, above this bound
    // of 290.
    lowCeiling.bounds.top = 290.0f;  // no room above the marker on this screen
    // The expected side is the one with the shortest way out. The first plate spans 310 to 330 and
    // needs 30 up, 50 down or 52 sideways, so it goes up. The one over the feet spans 352 to 372
    // and needs only 8 down.
    const Case cases[] = {
        {"right over the body", Plate(640, 330), Screen(), Case::Above},
        {"over the chevron", Plate(640, 312), Screen(), Case::Above},
        {"over the feet", Plate(640, 372), Screen(), Case::Below},
        {"off to one side, over its edge", Plate(690, 320), Screen(), Case::Beside},
        {"with the screen's edge just above", Plate(640, 315), lowCeiling, Case::NotAbove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the table itself: a plate that missed the marker would stay where it is and prove
        // nothing.
        ASSERT_TRUE(c.plate.Overlaps(kMarker)) << "the case puts the plate over the marker";
        const auto placed = LayOutPlates({c.plate}, {kMarker}, c.layout);
        ASSERT_EQ(placed.size(), 1u);
        ASSERT_TRUE(placed[0]) << "there is room near by: the plate stays";
        const ScreenRect& r = *placed[0];
        EXPECT_FALSE(r.Overlaps(kMarker)) << Show(r);
        EXPECT_LE(Shift(c.plate, r), c.layout.maxShift);
        EXPECT_NEAR(r.width(), c.plate.width(), 1e-3f);
        EXPECT_NEAR(r.height(), c.plate.height(), 1e-3f);
        switch (c.side) {
            case Case::Above:
                EXPECT_LE(r.bottom, kMarker.top) << Show(r);
                EXPECT_NEAR(r.left, c.plate.left, 1e-3f) << "straight up";
                break;
            case Case::Below:
                EXPECT_GE(r.top, kMarker.bottom) << Show(r);
                break;
            case Case::Beside:
                EXPECT_TRUE(r.left >= kMarker.right || r.right <= kMarker.left || r.bottom <= kMarker.top) << Show(r);
                // This plate spans 650 to 730 and the marker ends at 652, so 2 pixels to the right
                // or 20 up clear it. Going round by the left would take over 100.
                EXPECT_LT(Shift(c.plate, r), 45.0f) << "the small move, not the long way round";
                break;
            case Case::NotAbove:
                EXPECT_GT(r.bottom, kMarker.top) << Show(r);
                break;
        }
        EXPECT_GE(r.top, c.layout.bounds.top) << "kept on the screen";
    }
}

TEST(PlateLayout, PlatesThatWantOnePlaceShareItOutAndTheFirstKeepsIt) {
    // The wishes lie within 7 pixels of each other and the plates are 80 x 20, so each pair
    // overlaps until the layout moves them.
    const std::vector<ScreenRect> plates = {Plate(300, 300), Plate(305, 302), Plate(298, 299)};
    const auto placed = LayOutPlates(plates, {}, Screen());
    ASSERT_EQ(placed.size(), 3u);
    ASSERT_TRUE(placed[0] && placed[1] && placed[2]);
    // The order of the input is the order of priority.
    EXPECT_EQ(Show(*placed[0]), Show(plates[0])) << "the first placed wins its own place";
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_FALSE(placed[a]->Overlaps(*placed[b])) << a << " and " << b;
}

TEST(PlateLayout, APlateWithNoRoomNearItIsLeftOut) {
    // The marker fills everything within reach of the plate: better no plate than one that
    // covers the human's footballer.
    const ScreenRect huge{100.0f, 100.0f, 900.0f, 600.0f};
    // The first plate spans 330 to 350 from top to bottom, and its shortest way out of the big
    // rectangle is 250 pixels up. The second ends at 90 across and 60 down, clear of the rectangle
    // that starts at 100.
    const auto placed = LayOutPlates({Plate(500, 350), Plate(50, 60)}, {huge}, Screen());
    ASSERT_EQ(placed.size(), 2u);
    // A plate that is left out keeps its slot as an empty optional, so results and wishes still
    // match by index.
    EXPECT_FALSE(placed[0]);
    ASSERT_TRUE(placed[1]) << "a plate elsewhere is not affected";
    EXPECT_EQ(Show(*placed[1]), Show(Plate(50, 60)));
}

TEST(PlateLayout, WhateverThePlatesTheMarkerIsNeverCovered) {
    // Crowds of plates about one or two markers, as a goalmouth scramble puts them.
    std::mt19937 rng(20261225u);
    // The generator's seed is fixed, so a failing trial number can be run again. The standard does
    // not fix how distributions turn its numbers into values, so another standard library may give
    // other crowds.
    std::uniform_real_distribution<float> around(-70.0f, 70.0f), size(0.6f, 1.6f);
    std::uniform_int_distribution<int> count(1, 14), markers(1, 2);
    const PlateLayout layout = Screen();
    int shown = 0, moved = 0, hidden = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<ScreenRect> keepOut;
        for (int m = markers(rng); m > 0; --m) keepOut.push_back(kMarker.Moved(around(rng), around(rng) * 0.5f));
        std::vector<ScreenRect> plates;
        for (int n = count(rng); n > 0; --n) {
            // Only the width varies, from 48 to 128 pixels; the height stays 20.
            const float s = size(rng);
            const float x = 640.0f + around(rng), y = 330.0f + around(rng);
            plates.push_back({x - 40.0f * s, y - 20.0f, x + 40.0f * s, y});
        }
        const auto placed = LayOutPlates(plates, keepOut, layout);
        ASSERT_EQ(placed.size(), plates.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (!placed[i]) {
                ++hidden;
                continue;
            }
            ++shown;
            const ScreenRect& r = *placed[i];
            // Counted among the plates shown, so it can be set against shown below; a hidden plate
            // has no move to measure.
            if (Shift(plates[i], r) > 0.0f) ++moved;
            for (const ScreenRect& k : keepOut) ASSERT_FALSE(r.Overlaps(k)) << "trial " << trial << ": " << Show(r);
            ASSERT_LE(Shift(plates[i], r), layout.maxShift) << "trial " << trial;
            for (std::size_t j = 0; j < i; ++j) {
                if (!placed[j]) continue;
                // The overlap is held against the smaller plate of the pair, so a narrow plate
                // cannot vanish under a wide one while still taking up only a small part of it.
                const float smaller = std::min(r.area(), placed[j]->area());
                ASSERT_LE(r.OverlapArea(*placed[j]), layout.maxShared * smaller + 1e-3f)
                    << "trial " << trial << ": plates " << j << " and " << i << " cover each other";
            }
        }
    }
    // The crowds are thick enough to make the layout work for its living.
    EXPECT_GT(moved, shown / 4);
    EXPECT_GT(shown, hidden) << "most plates find a place";
}

// ---------------------------------------------------------------- the real match

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class UsersMarker : public ::testing::Test {
protected:
    void SetUp() override {
        // The level is shared by the whole process, which is why TearDown puts it back to Info for
        // the tests that follow.
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // Seeded before the match starts, so that each run plays the same match.
        engine::Random::InitState(5);
        input = &engine.EmplaceModule<engine::Input>();
        script = &input->EmplaceSource<engine::ScriptedInput>();
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = true;
        match = &launcher->StartMatch(choice);
        // The callback only raises a flag. Frame answers it once StepFrame has returned, so the
        // match is not switched on from inside its own step.
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
    }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    void Frame() {
        engine.StepFrame(kFrame);
        if (waitingForGo) {
            // Cleared before the message goes out, so a request raised during that call is kept
            // for the next frame.
            waitingForGo = false;
            match->Instance_OnMessagedSwitchToMatchOn();
        }
    }
    // The footballer reading the stick: the human's chaser or dribbler.
    static bool Steered(Player& p) {
        // Works out the answer from the state machines, independently of MarksOf: the main state
        // must be chasing or controlling the ball, and the state inside it the manual one. A
        // player without a machine, or in another main state, is not steered.
        IFSM* fsm = p.InFieldPlayerFSM;
        if (!fsm) return false;
        if (auto* chase = fsm->GetCurrentState<infield::ChaseBallMainState>())
            return chase->IsCurrentState<infield::chase_ball::ManualChase>();
        if (auto* control = fsm->GetCurrentState<infield::ControlBallMainState>())
            return control->IsCurrentState<infield::control_ball::ManualControl>();
        return false;
    }

    // Declared before the launcher so that it is destroyed after it; input and script are plain
    // pointers to modules the engine holds.
    engine::Engine engine;
    engine::Input* input = nullptr;
    engine::ScriptedInput* script = nullptr;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    bool waitingForGo = false;
};
}  // namespace

TEST_F(UsersMarker, OnlyTheFootballerTheHumanSteersWearsItAndOtherHoldersKeepTheRing) {
    // The human runs at the ball whenever chasing and otherwise lets go of the stick, so
    // the ball changes hands both ways.
    script->script = [](engine::ScriptedInput& s) {
        // The button is down for seconds 0 to 3 of every six and up for seconds 4 and 5.
        const int second = static_cast<int>(engine::Time::time());
        s.SetButton("ShortPass/Press", second % 6 < 4);
    };
    int framesWithUser = 0, framesWithOtherHolder = 0;
    // 3600 frames, one minute of play.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frame();
        int users = 0;
        for (Team* team : {match->TeamHome(), match->TeamAway()})
            for (const auto& tp : team->Players) {
                Player& p = *tp->Player;
                const render::FootballerMarks marks = render::MarksOf(p);
                const bool steered = Steered(p);
                // Compared for each footballer of both teams in each frame, so a marker that is
                // missing fails as surely as one too many. The assertion stops at the first,
                // before thousands of frames repeat it.
                ASSERT_EQ(marks.user, steered) << "t=" << engine::Time::time() << " " << p.PlayerName()
                                               << (team == match->TeamHome() ? " (home)" : " (away)");
                EXPECT_FALSE(marks.user && marks.control) << "one marker or the other";
                if (marks.user) {
                    EXPECT_EQ(team, match->TeamHome()) << "only the human's side";
                    ++users;
                }
                // Being the ball's owner is not enough: the ring is asked for only once the
                // holder's main state is also the one that controls the ball.
                if (team == match->TeamAway() && Ball::Instance()->CurrentOwner == &p && p.InFieldPlayerFSM &&
                    p.InFieldPlayerFSM->IsCurrentState<infield::ControlBallMainState>()) {
                    EXPECT_TRUE(marks.control) << "the computer's holder shows the plain ring";
                    ++framesWithOtherHolder;
                }
            }
        // None is allowed too, as in the frames when no home player is in a manual state.
        ASSERT_LE(users, 1) << "t=" << engine::Time::time() << ": two footballers marked as the human's";
        framesWithUser += users;
    }
    // Without these two counts the loop could pass on a match in which nobody was ever steered or
    // the computer never had the ball. 60 frames are one second, 30 are half of one.
    EXPECT_GT(framesWithUser, 60) << "the human steered someone for a while";
    EXPECT_GT(framesWithOtherHolder, 30) << "the computer had the ball for a while";
}
