// Whole matches at 3-minute halves, headless, on fixed seeds. Each must reach the end with
// a result that fits its score; across them the restarts of open play must occur, and no
// stoppage may outlast 30 s of game time from the ball leaving play to the restart being
// taken.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "HeadlessRunner.h"

namespace {
struct MatchTally {
    std::set<std::string> restartKinds;
    int homeGoals = 0, awayGoals = 0;
    double longestStoppage = 0.0;
    std::string longestStoppageAt;
};

// Seeds are shared by the parameterised runs and the summary below.
constexpr std::uint32_t kFirstSeed = 101;
constexpr int kSeeds = 20;

std::map<std::uint32_t, MatchTally>& Tallies() {
    static std::map<std::uint32_t, MatchTally> tallies;
    return tallies;
}

MatchTally Tally(const HeadlessReport& report) {
    MatchTally t;
    t.homeGoals = report.summary["goals"]["home"].get<int>();
    t.awayGoals = report.summary["goals"]["away"].get<int>();
    double stoppedAt = -1.0;
    for (const auto& e : report.events) {
        std::string type = e.value("type", "");
        double at = e.value("t", 0.0);
        if (type == "stop") stoppedAt = at;
        if (type == "restart") {
            t.restartKinds.insert(e.value("kind", ""));
            if (stoppedAt >= 0.0) {
                double length = at - stoppedAt;
                // The stoppages at half time and before extra time wait for the
                // application's answer, which the runner gives at once; the kick-off that
                // follows them is measured like every other restart.
                if (length > t.longestStoppage) {
                    t.longestStoppage = length;
                    t.longestStoppageAt = e.dump();
                }
                stoppedAt = -1.0;
            }
        }
    }
    return t;
}

class WholeMatch : public ::testing::TestWithParam<std::uint32_t> {};
}  // namespace

TEST_P(WholeMatch, ReachesTheEndWithNoStoppageLongerThan30Seconds) {
    HeadlessOptions options;
    options.seed = GetParam();
    options.quiet = true;
    HeadlessReport report = PlayHeadlessMatch(options);
    ASSERT_EQ(report.exitCode, 0) << report.summary.dump();
    std::string result = report.summary["result"];
    EXPECT_TRUE(result == "Home Team Won" || result == "Away Team Won" || result == "Draw") << result;
    MatchTally t = Tally(report);
    EXPECT_LE(t.longestStoppage, 30.0) << t.longestStoppageAt;
    if (result == "Home Team Won") {
        EXPECT_GT(t.homeGoals, t.awayGoals);
    } else if (result == "Away Team Won") {
        EXPECT_GT(t.awayGoals, t.homeGoals);
    } else {
        EXPECT_EQ(t.homeGoals, t.awayGoals);
    }
    Tallies()[GetParam()] = t;
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, ::testing::Range(kFirstSeed, kFirstSeed + kSeeds),
                         [](const ::testing::TestParamInfo<std::uint32_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

// Runs the seeds itself when the parameterised cases ran in other processes (CTest runs
// each case on its own), so it always looks at all twenty; if twenty matches lack a kind
// it plays on, up to a limit, until each has been seen. Corners, goal kicks and goals have
// become too rare in open play to count on here (shots go between the posts and
// goalkeepers hold most of them): RealScene.ABallOverTheGoalLineIsACornerOrAGoalKickAnd-
// PlayGoesOn and RealScene.AGoalHandsTheKickOffToTheConcedersAfterItsBanner play them in
// the real match instead.
TEST(WholeMatches, AcrossTheSeedsEveryRestartKindOfOpenPlayOccurs) {
    constexpr int kMaxSeeds = 40;
    const char* const kinds[] = {"kick_off", "throw_in", "counter_kick"};
    std::set<std::string> seen;
    auto allSeen = [&] {
        for (const char* kind : kinds)
            if (!seen.count(kind)) return false;
        return true;
    };
    for (std::uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds || (!allSeen() && seed < kFirstSeed + kMaxSeeds);
         ++seed) {
        if (!Tallies().count(seed)) {
            HeadlessOptions options;
            options.seed = seed;
            options.quiet = true;
            Tallies()[seed] = Tally(PlayHeadlessMatch(options));
        }
        const MatchTally& t = Tallies()[seed];
        seen.insert(t.restartKinds.begin(), t.restartKinds.end());
    }
    for (const char* kind : kinds) EXPECT_TRUE(seen.count(kind)) << kind;
}
