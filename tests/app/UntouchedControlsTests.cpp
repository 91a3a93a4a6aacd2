// Whole headless matches against a user side that nobody steers: the user's footballers
// stand wherever the ball finds them, so play moves on only because the computer side
// comes for the ball. On a table of seeds, no stretch of match time between two events
// of the match (a change of possession, a shot, a catch or dive, a stop, a restart, a goal)
// may reach 20 match minutes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRunner.h"

namespace {

// The match clock of an event ("MM:SS", minutes past 90 in extra time) in match minutes.
double MatchMinutes(const nlohmann::json& event) {
    const std::string clock = event.value("clock", "00:00");
    const std::size_t colon = clock.find(':');
    return std::stod(clock.substr(0, colon)) + std::stod(clock.substr(colon + 1)) / 60.0;
}

struct Stretch {
    double minutes = 0.0;
    std::string from, to;
};

// The longest run of match time from one event to the next, from the first kick-off on.
Stretch LongestStretchWithoutAnEvent(const std::vector<nlohmann::json>& events) {
    Stretch longest;
    const nlohmann::json* previous = nullptr;
    for (const auto& e : events) {
        if (!previous && e.value("type", "") != "half_start") continue;
        if (previous) {
            const double gap = MatchMinutes(e) - MatchMinutes(*previous);
            if (gap > longest.minutes) longest = {gap, previous->dump(), e.dump()};
        }
        previous = &e;
    }
    return longest;
}

class UntouchedControls : public ::testing::TestWithParam<std::uint32_t> {};

}  // namespace

TEST_P(UntouchedControls, NoStretchOfTwentyMatchMinutesPassesWithoutAnEvent) {
    HeadlessOptions options;
    options.seed = GetParam();
    options.quiet = true;
    options.homeUserControlled = true;
    const HeadlessReport report = PlayHeadlessMatch(options);
    ASSERT_EQ(report.exitCode, 0) << report.summary.dump();
    const Stretch longest = LongestStretchWithoutAnEvent(report.events);
    EXPECT_LT(longest.minutes, 20.0) << "from " << longest.from << "\nto " << longest.to;
}

INSTANTIATE_TEST_SUITE_P(Seeds, UntouchedControls, ::testing::Range<std::uint32_t>(1, 41),
                         [](const ::testing::TestParamInfo<std::uint32_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });
