// The command line as words in, options or a one-line refusal out, without starting the game.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Fixed in place of a real clock's seed so that runs repeat, and unlike any seed the cases pass,
// so finding it in a parsed line shows that the fallback was used.
constexpr std::uint32_t kClockSeed = 424242;

// Words start at the first option, with no program name before them, and each call parses a fresh
// list.
CommandLineResult Parse(const std::vector<std::string>& words) { return ParseCommandLine(words, kClockSeed); }

// The option names the help shows at the start of its lines ("  --seed N    ...").
std::vector<std::string> HelpOptionNames() {
    // Names keep the order of the help, dashes included, so each can be handed straight back to
    // the parser.
    std::vector<std::string> names;
    std::istringstream lines(UsageText());
    for (std::string line; std::getline(lines, line);) {
        // With a start position of 0, rfind can match only at the beginning of the line, which
        // makes it a prefix test. Headings, blank lines and continuation lines fail it and are
        // passed over.
        if (line.rfind("  --", 0) != 0) continue;
        // The search starts at 2 to step over the indentation. In "  --seed N" the next space is
        // at 8, so substr(2, 6) gives "--seed". A name that ends its line finds no space and is
        // taken to the end.
        const std::size_t end = line.find(' ', 2);
        names.push_back(line.substr(2, end == std::string::npos ? std::string::npos : end - 2));
    }
    return names;
}

}  // namespace

// Each row must be refused with the expected text at the start of its error. Numeric rows sit just
// outside the accepted range where there is one: 4294967296 is one past the largest 32-bit seed,
// and 239 and 7681 are one point beyond the window limits.
TEST(CommandLine, RefusesWhatCannotMakeARun) {
    // `error` is compared as a prefix, so a row may give just the opening of a long message. It
    // must not be empty, since an empty prefix would match any result, even an accepted line.
    struct Case {
        std::vector<std::string> words;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"headless"}, "unknown option 'headless'"},
        // --settings is a command of its own, only as the first word.
        {{"--seed", "5", "--settings"}, "unknown option '--settings'"},
        // A value that is the next option is no value: no file named --watch.
        {{"--screenshot", "--watch"}, "--screenshot needs a file name"},
        {{"--events"}, "--events needs a file name"},
        {{"--events", ""}, "--events needs a file name"},
        {{"--input-script", "--fast"}, "--input-script needs a file name"},
        {{"--screen"}, "--screen needs a screen's name: home, settings"},
        {{"--screen", "lobby"}, "no screen named 'lobby'; the screens are home, settings"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "12abc"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--half-length", "6"}, "--half-length takes 3, 4 or 5"},
        {{"--half-length", "3.0"}, "--half-length takes 3, 4 or 5"},
        {{"--difficulty", "hard"}, "--difficulty takes Easy, Normal or Hard"},
        {{"--difficulty"}, "--difficulty takes Easy, Normal or Hard"},
        {{"--user-side", "none"}, "--user-side takes home or away"},
        {{"--away"}, "--away needs a team's short name"},
        {{"--away-kit", "100"}, "--away-kit needs a kit index"},
        {{"--home-kit", "-1"}, "--home-kit needs a kit index"},
        {{"--at", "nan"}, "--at needs a number of game seconds"},
        {{"--at", "-0.5"}, "--at needs a number of game seconds"},
        {{"--at", "1e999"}, "--at needs a number of game seconds"},
        {{"--max-game-seconds", "0"}, "--max-game-seconds needs a positive number"},
        {{"--max-game-seconds", "inf"}, "--max-game-seconds needs a positive number"},
        {{"--window-size", "1280x"}, "--window-size needs WIDTHxHEIGHT in points, each side from 240 to 7680"},
        {{"--window-size", "239x720"}, "--window-size needs WIDTHxHEIGHT"},
        {{"--window-size", "1280x7681"}, "--window-size needs WIDTHxHEIGHT"},
        {{"--headless", "--watch"}, "choose one of --headless, --quick-match, --watch and --screen"},
        {{"--quick-match", "--screen", "home"}, "choose one of --headless, --quick-match, --watch and --screen"},
        {{"--at", "3"}, "--at goes with --screenshot"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--headless", "--input-script", "s.txt"}, "--input-script needs a window"},
        {{"--headless", "--window-size", "480x800"}, "--window-size needs a window"},
        {{"--frame-stats", "--headless"}, "--frame-stats needs a window"},
        {{"--headless", "--fast"}, "--fast needs a window"},
        {{"--autoplayer", "--user-side", "away"}, "--autoplayer plays the user's side, which is the home side"},
        {{"--watch", "--autoplayer"}, "--autoplayer goes with --headless or --quick-match"},
        {{"--autoplayer", "--screen", "home"}, "--autoplayer goes with --headless or --quick-match"},
        // A word that cannot be read is refused before a later --help is reached.
        {{"--seed", "x", "--help"}, "--seed needs a whole number"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = Parse(c.words);
        // Joined only for the failure message, to show which row went wrong.
        std::string words;
        for (const std::string& w : c.words) words += w + " ";
        // An accepted line has an empty error, in which a non-empty prefix is not found: rfind
        // then returns npos rather than 0 and the row fails.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << words << "-> '" << r.error << "'";
    }
}

// Each row must parse without an error and then satisfy its own check on the resulting options.
TEST(CommandLine, ReadsTheRunItDescribes) {
    // A predicate rather than an expected CommandLine, so that a row names only the fields it is
    // about and stays valid when other options are added.
    struct Case {
        std::vector<std::string> words;
        std::function<bool(const CommandLine&)> holds;
        std::string what;
    };
    using A = CommandLine::Action;
    const std::vector<Case> cases = {
        {{},
         [](const CommandLine& c) { return c.action == A::Run && !c.headless && !c.windowAsked(); },
         "no words: a run whose kind the display decides"},
        {{},
         [](const CommandLine& c) { return c.match.seed == kClockSeed && c.window.seed == kClockSeed; },
         "no seed: the clock's, for the window too"},
        {{"--seed", "4294967295"},
         [](const CommandLine& c) { return c.match.seed == 4294967295u; },
         "the largest seed"},
        {{"--help", "--frob"},
         [](const CommandLine& c) { return c.action == A::Help; },
         "--help answers before a later word is read"},
        {{"--version"}, [](const CommandLine& c) { return c.action == A::Version; }, "--version"},
        {{"--settings", "radar=off", "--seed"},
         [](const CommandLine& c) {
             // The whole list is compared, so order counts too. The trailing "--seed" has no
             // number and would be refused if it were read as an option; here it has to survive as
             // a plain word.
             return c.action == A::Settings && c.settings == std::vector<std::string>{"radar=off", "--seed"};
         },
         "--settings takes every word after it"},
        {{"--headless", "--no-extra-time", "--max-game-seconds", "90.5"},
         [](const CommandLine& c) {
             // 90.5 has an exact binary form, so comparing with == is sound.
             return c.headless && !c.windowAsked() && !c.match.extraTime && c.match.maxGameSeconds == 90.5;
         },
         "a headless run's own options"},
        {{"--headless", "--autoplayer"},
         [](const CommandLine& c) { return c.match.autoplayer && c.match.userSide == MatchSide::Home; },
         "the stand-in plays the user's side, the home side"},
        {{"--user-side", "away"},
         [](const CommandLine& c) { return c.match.userSide == MatchSide::Away; },
         "a user side for the record"},
        {{"--watch", "--seed", "7", "--home", "GMV", "--away", "HRV", "--home-kit", "1", "--away-kit", "0",
          "--half-length", "5", "--difficulty", "Hard"},
         [](const CommandLine& c) {
             // The two teams and the two kit indexes differ from each other, so a mix-up of home
             // and away would fail the row.
             const WindowedOptions& w = c.window;
             return w.watch && c.windowAsked() && w.seed == 7 && w.home == "GMV" && w.away == "HRV" && w.homeKit == 1 &&
                    w.awayKit == 0 && w.halfLength == 5.0f && w.difficulty == MatchDifficultyEnum::Hard;
         },
         "the match choices reach the window"},
        {{"--quick-match", "--events", "e.jsonl", "--quiet", "--max-game-seconds", "20", "--autoplayer"},
         [](const CommandLine& c) {
             const WindowedOptions& w = c.window;
             return w.quickMatch && w.eventsFile == "e.jsonl" && w.quiet && w.maxGameSeconds == 20.0 && w.autoplayer;
         },
         "logging, stopping and the stand-in reach the window"},
        {{"--window-size", "480x800"},
         [](const CommandLine& c) {
             return c.windowAsked() && c.window.windowWidth == 480 && c.window.windowHeight == 800;
         },
         "a window size asks for a window"},
        {{"--screen", "settings", "--screenshot", "s.png", "--at", "0"},
         [](const CommandLine& c) {
             // Zero is the lowest time --at accepts; the refusal table has -0.5 just below it.
             return c.window.screen == "settings" && c.window.screenshotPath == "s.png" && c.window.screenshotAt == 0.0;
         },
         "a picture of a screen"},
        {{"--fast"}, [](const CommandLine& c) { return c.window.fast && c.windowAsked(); }, "--fast asks for a window"},
        {{"--frame-stats"},
         [](const CommandLine& c) { return c.window.frameStats && c.windowAsked(); },
         "--frame-stats asks for a window"},
        {{"--input-script", "s.txt"},
         [](const CommandLine& c) { return c.windowAsked(); },
         "an input script asks for a window"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = Parse(c.words);
        EXPECT_EQ(r.error, "") << c.what;
        // EXPECT_EQ does not stop the test, so the options are looked at only when parsing
        // succeeded; a refused row then fails once, on its error text.
        if (r.error.empty()) {
            EXPECT_TRUE(c.holds(r.line)) << c.what;
        }
    }
}

// Going from help to parser, every listed name is tried. Going from parser to help, only the names
// written out at the end are looked up, so a new option is covered that way once it is added
// there.
TEST(CommandLine, TheHelpShowsEveryOptionTheParserTakesAndNoOther) {
    const std::vector<std::string> names = HelpOptionNames();
    // Without this, an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // Alone, an option that needs a value is refused for the value, never as unknown.
        const CommandLineResult r = Parse({name});
        EXPECT_EQ(r.error.find("unknown option"), std::string::npos) << name << ": " << r.error;
    }
    // And an option the parser takes is in the help.
    for (const char* taken : {"--headless", "--seed", "--window-size", "--frame-stats", "--settings", "--help"})
        EXPECT_NE(std::find(names.begin(), names.end(), taken), names.end()) << taken;
}

// Columns count from 0. Indented lines without an option name are held to the same column, because
// their run of spaces is itself the gap.
TEST(CommandLine, TheHelpLinesUpItsDescriptions) {
    std::istringstream lines(UsageText());
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        // Two leading spaces mark a row; headings and unindented text are not measured.
        if (line.rfind("  ", 0) != 0) continue;
        ++rows;
        // Every description starts in one column, or two spaces after an option too long
        // for it.
        const std::size_t gap = line.find("  ", 2);
        // The row still counts towards the total, as it was counted before this check.
        if (gap == std::string::npos) continue;  // an option with nothing to say
        const std::size_t text = line.find_first_not_of(' ', gap);
        // "  --seed N" ends at 10, so its description must start at 26. An option ending at 30 has
        // run past that column, so its text must start at 32. Up to a gap of 24, only column 26
        // will do.
        EXPECT_TRUE(text == 26 || (gap > 24 && text == gap + 2)) << line;
    }
    // Guards against a change of indentation that would leave no rows to measure and so nothing to
    // fail.
    EXPECT_GT(rows, 20);
}
