// Real matches in the real match scene, headless, from the kick-off to the first time play
// stops. Football must show: the kick-off is taken, passes reach team-mates, the ball
// changes hands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HeadlessRunner.h"

namespace {
// The tally of one match. The two pass counts add up both sides from the summary, while the
// possession count and the flags come from the event list, so a flag left false means that its
// event never came.
struct OpenPlay {
    int passes = 0;
    int passesReceived = 0;
    int possessionChanges = 0;
    bool kickOffTaken = false;
    bool stopped = false;
    nlohmann::json summary;
};

OpenPlay PlayUntilFirstStoppage(std::uint32_t seed) {
    HeadlessOptions options;
    options.seed = seed;
    options.quiet = true;
    // Either limit ends the run: the first stoppage, or 240 game seconds if play never stops, in
    // which case the caller's check on `stopped` fails.
    options.stopAtFirstStoppage = true;
    options.maxGameSeconds = 240.0;
    HeadlessReport report = PlayHeadlessMatch(options);
    OpenPlay play;
    play.summary = report.summary;
    for (const auto& e : report.events) {
        // An event without a type reads as an empty string and matches none of the cases, where a
        // plain lookup could throw.
        std::string type = e.value("type", "");
        if (type == "possession") ++play.possessionChanges;
        if (type == "restart" && e.value("kind", "") == "kick_off") play.kickOffTaken = true;
        if (type == "stop") play.stopped = true;
    }
    for (const char* side : {"home", "away"}) {
        play.passes += report.summary["teams"][side]["passes"].get<int>();
        play.passesReceived += report.summary["teams"][side]["passes_received"].get<int>();
    }
    return play;
}
}  // namespace

TEST(OpenPlay, TwentySeedsPassAndFightForTheBallUntilPlayFirstStops) {
    // These count seeds, not passes: a seed adds one at most, however many passes it shows.
    int withPasses = 0, withChanges = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OpenPlay play = PlayUntilFirstStoppage(seed);
        ASSERT_TRUE(play.summary.contains("result")) << play.summary.dump();
        ASSERT_NE(play.summary["result"], "Error") << play.summary.dump();
        EXPECT_TRUE(play.kickOffTaken);
        EXPECT_TRUE(play.stopped) << "play stops within four minutes: " << play.summary.dump();
        // The first possession change is the kick-off's receiver taking the ball.
        withPasses += play.passesReceived > 0 ? 1 : 0;
        // Two changes count the seed, one does not, since that one is only the receiver's first
        // touch.
        withChanges += play.possessionChanges > 1 ? 1 : 0;
    }
    // Out of twenty seeds, five may pass without a completed pass and eight without a real change
    // of possession.
    EXPECT_GE(withPasses, 15) << "passes between team-mates on most seeds";
    EXPECT_GE(withChanges, 12) << "the ball changes hands on most seeds";
}

TEST(OpenPlay, TheSummaryLineIsWellFormedAndTheSameSeedGivesTheSameMatch) {
    HeadlessOptions options;
    options.seed = 7;
    options.quiet = true;
    // This limit is what cuts the match short, hence the "Unfinished" result and the exit code 1
    // below.
    options.maxGameSeconds = 45.0;
    HeadlessReport first = PlayHeadlessMatch(options);
    const auto& s = first.summary;
    for (const char* key : {"result", "home", "away", "goals", "clock", "frames", "sim_seconds", "wall_seconds", "seed",
                            "teams", "performance"})
        EXPECT_TRUE(s.contains(key)) << key;
    for (const char* key : {"game_seconds_per_wall_second", "ms_per_frame", "peak_memory_mb"})
        EXPECT_GT(s["performance"].value(key, 0.0), 0.0) << key;
    EXPECT_EQ(s["result"], "Unfinished") << "cut short by the game-time limit";
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(s["seed"], 7);
    EXPECT_NEAR(s["sim_seconds"].get<double>(), 45.0, 0.05);
    // The count is exact: at 60 frames a second it would be 2700.
    EXPECT_EQ(s["frames"], std::lround(45.0 * options.frameRate)) << "fixed frames of game time";
    for (const char* side : {"home", "away"})
        for (const char* key : {"shots", "passes", "passes_received", "tackles", "possession"})
            EXPECT_TRUE(s["teams"][side].contains(key)) << side << "." << key;
    // Possession is held as shares of one, not as percentages.
    double possession = s["teams"]["home"]["possession"].get<double>() + s["teams"]["away"]["possession"].get<double>();
    EXPECT_NEAR(possession, 1.0, 0.01);

    HeadlessReport again = PlayHeadlessMatch(options);
    // Copies, so that erasing keys leaves both reports whole. Wall time and performance vary from
    // run to run and must go before the comparison; every other key has to match exactly.
    nlohmann::json a = first.summary, b = again.summary;
    for (const char* machineDependent : {"wall_seconds", "performance"}) {
        a.erase(machineDependent);
        b.erase(machineDependent);
    }
    EXPECT_EQ(a, b) << "the same seed gives the same match";
    // The events are compared by number only, not by content.
    EXPECT_EQ(first.events.size(), again.events.size());
}
