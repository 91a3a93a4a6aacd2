/*
 * Turns the words of the command line into a CommandLine by way of one table of options.
 * ParseCommandLine goes through the words from left to right: Find gives the row, the row's apply
 * checks the value and stores it, and the first refusal ends the parse with its message. Only when
 * all the words are read does Conflict judge the combination and ShareMatchChoices copy the match
 * choices to the window's options, so neither depends on the order in which options were typed.
 * UsageText prints the same table, so a new row brings its own help.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <optional>
#include <utility>

#include "ScreenWalk.h"
#include "game/Utilities/Enums.h"

namespace {

std::string ScreenNames() {
    std::string names;
    for (const std::string& n : ScreenWalk::Names()) names += (names.empty() ? "" : ", ") + n;
    return names;
}

// The whole text must be used up, so "12a" fails. A number too large for long long is not reported
// but comes back as the nearest limit, so callers must check the range, as each one here does. On
// failure out may already be overwritten.
bool ParseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0';
}

// A finite number and nothing else: "nan" and "inf" would pass every comparison that
// checks a time and leave a run that never ends.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it after a success, so a value left
    // from an earlier call would refuse a good number. "1e999" is refused through it.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// "1280x720" into its two sides; false for anything else or a side out of range.
bool ParseWindowSize(const std::string& v, int& width, int& height) {
    // Splits at the first x. In "1280x720x2" the second part is "720x2", which ParseInt refuses,
    // and an empty side as in "x720" fails too.
    const std::size_t x = v.find('x');
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h)) return false;
    // Checked while still long long, before the casts narrow the values. The outputs are written
    // only after this, so a refused size leaves the caller's defaults as they were.
    if (w < kMinWindowSide || w > kMaxWindowSide || h < kMinWindowSide || h > kMaxWindowSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Takes the option's value (or, for an option without one, the option itself) into the
// command line; false when it will not do, with `error` set to why (it starts as the
// option's refusal).
using Apply = bool (*)(CommandLine&, const std::string& value, std::string& error);

// In `help` and `refusal`, {screens} stands for the names of the screens and {sides} for the
// range of a window's side.
struct Option {
    const char* name;     // "--seed"; a row of the help alone when it does not start with "--"
    const char* value;    // how the help shows its value ("N"); empty: the option takes none
    const char* help;     // the help's lines, '\n' between them
    const char* refusal;  // the error for a missing or unusable value
    Apply apply = nullptr;
    // Only as the first word, and the words after it are its own (--settings).
    bool firstWordOnly = false;
};

// Sets the flag and gives back true, so a row can store and accept in one expression.
// --no-extra-time clears its flag instead and has to negate the assignment to accept.
bool Flag(bool& flag) { return flag = true; }

// Works on a copy, so the table's texts keep their placeholders.
std::string Expand(std::string text) {
    const std::pair<std::string, std::string> fields[] = {
        {"{screens}", ScreenNames()},
        {"{sides}", std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide)}};
    // The search goes on behind the text just put in, so an inserted value is not itself searched
    // for the same field.
    for (const auto& [field, value] : fields)
        for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
            text.replace(at, field.size(), value);
    return text;
}

// The order of the rows is the order of the help and means nothing to the parse. The lambdas
// capture nothing, as a plain function pointer requires, so all they can change is what they are
// handed. A row whose apply can return false needs a refusal text, because an empty error means
// success.
const Option kOptions[] = {
    {"(no mode)", "", "the game: start-up screen, menus, matches", "", nullptr},
    {"--headless", "", "play one match between two computer teams, no window", "",
     [](CommandLine& c, const std::string&, std::string&) { return Flag(c.headless); }},
    {"--quick-match", "", "straight to a match in a window, the home team yours", "",
     [](CommandLine& c, const std::string&, std::string&) { return Flag(c.window.quickMatch); }},
    {"--watch", "", "straight to a match between two computer teams", "",
     [](CommandLine& c, const std::string&, std::string&) { return Flag(c.window.watch); }},
    {"--screen", "NAME", "start the game and go to a screen with the default choices:\n{screens}",
     "--screen needs a screen's name: {screens}",
     [](CommandLine& c, const std::string& v, std::string& error) {
         // Returning without touching error keeps the refusal, which lists the screens; an unknown
         // name gets a message of its own that repeats the name.
         if (v.empty()) return false;
         if (!ScreenWalk::StateOf(v)) {
             error = "no screen named '" + v + "'; the screens are " + ScreenNames();
             return false;
         }
         // Stored only once the name is known to be a screen. A name that is not empty also counts
         // as a chosen mode in Conflict and windowAsked.
         c.window.screen = v;
         return true;
     }},
    {"--screenshot", "FILE", "with a window: write a PNG at --at and exit", "--screenshot needs a file name",
     [](CommandLine& c, const std::string& v, std::string&) {
         c.window.screenshotPath = v;
         return !v.empty();
     }},
    {"--at", "SECONDS",
     "game seconds at which to take the screenshot (with\n"
     "--screen: after reaching the screen; with --quick-match\n"
     "or --watch: after the tap that starts the match, so the\n"
     "twenty-second walk-out comes first)",
     "--at needs a number of game seconds",
     [](CommandLine& c, const std::string& v, std::string&) {
         double d = 0.0;
         // Zero is allowed here, unlike for --max-game-seconds, which would then stop at once.
         if (!ParseDouble(v, d) || d < 0.0) return false;
         c.window.screenshotAt = d;
         // The number alone cannot tell a typed value from the default, and Conflict has to know
         // whether --at was given at all.
         c.screenshotAtGiven = true;
         return true;
     }},
    {"--input-script", "FILE",
     "with a window: play timed input from FILE, lines of\n"
     "'SECONDS key NAME', 'SECONDS click CONTROL', 'SECONDS tap X Y'",
     "--input-script needs a file name",
     [](CommandLine& c, const std::string& v, std::string&) {
         c.window.inputScriptPath = v;
         return !v.empty();
     }},
    {"--fast", "",
     "with a window: step frames as fast as they go, drawing\n"
     "every one (soaks and scripted runs)",
     "", [](CommandLine& c, const std::string&, std::string&) { return Flag(c.window.fast); }},
    {"--window-size", "WxH",
     "with a window: its size in points, each side {sides}\n(default 1280x720; 480x800 is a phone held upright)",
     "--window-size needs WIDTHxHEIGHT in points, each side from {sides} (1280x720)",
     [](CommandLine& c, const std::string& v, std::string&) {
         if (!ParseWindowSize(v, c.window.windowWidth, c.window.windowHeight)) return false;
         // Remembered apart from the size, since typing the default size still asks for a window.
         return Flag(c.windowSizeGiven);
     }},
    {"--seed", "N", "random seed (same seed, same match)", "--seed needs a whole number from 0 to 4294967295",
     [](CommandLine& c, const std::string& v, std::string&) {
         long long n = 0;
         // Tested in 64 bits before the cast: 4294967296 would otherwise wrap round to seed 0
         // without a word.
         if (!ParseInt(v, n) || n < 0 || n > 0xffffffffLL) return false;
         c.match.seed = static_cast<std::uint32_t>(n);
         return true;
     }},
    {"--half-length", "3|4|5", "real minutes per half (default 3)", "--half-length takes 3, 4 or 5",
     [](CommandLine& c, const std::string& v, std::string&) {
         // Compares the text itself, so "03" and "3.0" are refused and stoi only ever gets one of
         // three digits.
         if (v != "3" && v != "4" && v != "5") return false;
         c.match.halfLength = static_cast<float>(std::stoi(v));
         return true;
     }},
    {"--difficulty", "Easy|Normal|Hard", "", "--difficulty takes Easy, Normal or Hard",
     [](CommandLine& c, const std::string& v, std::string&) {
         const std::optional<MatchDifficultyEnum> level = EnumFromString<MatchDifficultyEnum>(v);
         if (!level) return false;
         c.match.difficulty = *level;
         return true;
     }},
    {"--user-side", "home|away",
     "headless: that side takes the user's difficulty record,\n"
     "the computer still playing it",
     "--user-side takes home or away",
     [](CommandLine& c, const std::string& v, std::string&) {
         if (v != "home" && v != "away") return false;
         // With --autoplayer the away side is refused by Conflict, and ShareMatchChoices then sets
         // home.
         c.match.userSide = v == "home" ? MatchSide::Home : MatchSide::Away;
         return true;
     }},
    {"--autoplayer", "",
     "a stand-in player plays your side (home) through the\n"
     "controls: with --headless or --quick-match",
     "", [](CommandLine& c, const std::string&, std::string&) { return Flag(c.match.autoplayer); }},
    {"--home", "SHORTNAME", "home team (default: the first team)", "--home needs a team's short name",
     [](CommandLine& c, const std::string& v, std::string&) {
         c.match.home = v;
         return !v.empty();
     }},
    {"--away", "SHORTNAME", "away team (default: the next team)", "--away needs a team's short name",
     [](CommandLine& c, const std::string& v, std::string&) {
         c.match.away = v;
         return !v.empty();
     }},
    {"--home-kit", "I", "kit index of the home team (default 0)", "--home-kit needs a kit index",
     [](CommandLine& c, const std::string& v, std::string&) {
         long long n = 0;
         // Tests only the range 0 to 99, not whether the team has such a kit; the team's own
         // option may come later in the line.
         if (!ParseInt(v, n) || n < 0 || n > 99) return false;
         c.match.homeKit = static_cast<int>(n);
         return true;
     }},
    {"--away-kit", "I", "kit index of the away team (default 1)", "--away-kit needs a kit index",
     [](CommandLine& c, const std::string& v, std::string&) {
         long long n = 0;
         if (!ParseInt(v, n) || n < 0 || n > 99) return false;
         c.match.awayKit = static_cast<int>(n);
         return true;
     }},
    {"--no-extra-time", "", "end a level match after normal time", "",
     [](CommandLine& c, const std::string&, std::string&) { return !(c.match.extraTime = false); }},
    {"--max-game-seconds", "S",
     "stop after S seconds of game time (with a window: S\n"
     "unscaled game seconds after the start, the clock of\n"
     "input scripts)",
     "--max-game-seconds needs a positive number",
     [](CommandLine& c, const std::string& v, std::string&) {
         double d = 0.0;
         // Zero is refused along with negative numbers, since the run has to last for some time.
         if (!ParseDouble(v, d) || d <= 0.0) return false;
         c.match.maxGameSeconds = d;
         return true;
     }},
    {"--frame-stats", "",
     "with a window: print one JSON line when the run ends:\n"
     "frames, fps, frame/simulation/drawing ms (p50, p99, max),\n"
     "CPU cores used and peak memory",
     "", [](CommandLine& c, const std::string&, std::string&) { return Flag(c.window.frameStats); }},
    {"--events", "FILE", "write one JSON object per line for every event of the match", "--events needs a file name",
     [](CommandLine& c, const std::string& v, std::string&) {
         c.match.eventsFile = v;
         return !v.empty();
     }},
    {"--quiet", "", "log errors only", "",
     [](CommandLine& c, const std::string&, std::string&) { return Flag(c.match.quiet); }},
    {"--settings", "[KEY=VALUE ...]",
     "show the saved settings, or change and save them:\n"
     "radar=on|off half-length=3|4|5 difficulty=Easy|Normal|Hard\n"
     "sound=on|off music=0..1 sfx=0..1",
     "",
     [](CommandLine& c, const std::string&, std::string&) {
         // Only marks the action; ParseCommandLine then collects the KEY=VALUE words without
         // checking them.
         c.action = CommandLine::Action::Settings;
         return true;
     },
     true},
    {"--version", "", "print the version and exit", "",
     [](CommandLine& c, const std::string&, std::string&) {
         c.action = CommandLine::Action::Version;
         return true;
     }},
    {"--help", "", "print this text and exit", "",
     [](CommandLine& c, const std::string&, std::string&) {
         c.action = CommandLine::Action::Help;
         return true;
     }},
};

// The word must match a name in full, so "--seed=5" and shortened names are not found. Rows
// without an apply exist for the help alone and are passed over, which makes "(no mode)" an
// unknown option when typed.
const Option* Find(const std::string& word) {
    for (const Option& o : kOptions)
        if (o.apply && o.name == word) return &o;
    return nullptr;
}

// Options that cannot go together, or need another: the first that applies, in one line.
std::string Conflict(const CommandLine& c) {
    const WindowedOptions& w = c.window;
    const HeadlessOptions& m = c.match;
    // Counts the chosen modes: --headless with --watch gives 1 + 1 = 2 and is refused, while none
    // at all gives 0 and passes.
    if (static_cast<int>(c.headless) + static_cast<int>(w.quickMatch) + static_cast<int>(w.watch) +
            static_cast<int>(!w.screen.empty()) >
        1)
        return "choose one of --headless, --quick-match, --watch and --screen";
    if (c.screenshotAtGiven && w.screenshotPath.empty()) return "--at goes with --screenshot";
    if (c.headless && !w.screenshotPath.empty()) return "--screenshot needs a window";
    if (c.headless && !w.inputScriptPath.empty()) return "--input-script needs a window";
    if (c.headless && c.windowSizeGiven) return "--window-size needs a window";
    if (c.headless && w.frameStats)
        return "--frame-stats needs a window (a headless run reports its speed in its summary)";
    if (c.headless && w.fast) return "--fast needs a window (a headless run is always as fast as it goes)";
    // Has to see the side as it was typed. ShareMatchChoices sets it to home for the autoplayer,
    // so if that ran first this would never apply.
    if (m.autoplayer && m.userSide == MatchSide::Away)
        return "--autoplayer plays the user's side, which is the home side";
    if (m.autoplayer && (w.watch || !w.screen.empty())) return "--autoplayer goes with --headless or --quick-match";
    // An empty text means that nothing clashes; it goes straight into the result's error.
    return {};
}

// The window plays the same match choices, and logs and stops as a headless run would.
void ShareMatchChoices(CommandLine& c) {
    if (c.match.autoplayer) c.match.userSide = MatchSide::Home;
    // The cast picks out the part of the window's options that is a MatchChoiceRecord, so this
    // copies the shared choices and leaves the rest of the window's options alone. The lines below
    // copy by hand what lies outside that record; another such field needs a line of its own.
    static_cast<MatchChoiceRecord&>(c.window) = c.match;
    c.window.autoplayer = c.match.autoplayer;
    c.window.quiet = c.match.quiet;
    c.window.eventsFile = c.match.eventsFile;
    c.window.maxGameSeconds = c.match.maxGameSeconds;
}

}  // namespace

// True when a window mode or an option that needs a window was given. --at is not in the list
// because Conflict lets it pass only with --screenshot, which is. Options that a headless run
// takes as well, such as --events or --quiet, do not count.
bool CommandLine::windowAsked() const {
    return window.quickMatch || window.watch || !window.screen.empty() || !window.screenshotPath.empty() ||
           windowSizeGiven || window.fast || window.frameStats || !window.inputScriptPath.empty();
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, std::uint32_t defaultSeed) {
    CommandLineResult result;
    CommandLine& c = result.line;
    // Set before the words are read, so that --seed replaces it.
    c.match.seed = defaultSeed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = Find(args[i]);
        // --settings anywhere but first is reported as unknown, just like a misspelt word.
        if (!option || (option->firstWordOnly && i != 0)) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        std::string value;
        // --settings has a value text for the help only; its words are collected further down.
        if (*option->value && !option->firstWordOnly) {
            // An option's value is the next word, unless that word is itself an option
            // ("--screenshot --watch" would otherwise write a file named --watch).
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = Expand(option->refusal);
                return result;
            }
            // Moves the loop past the value, so it is not read as an option next. A single dash
            // does not stop a word from being a value: "--seed -5" gets this far and is refused by
            // the range check.
            value = args[++i];
        }
        // Starts as the row's refusal, which apply may replace with something more exact, as
        // --screen does.
        std::string error = Expand(option->refusal);
        if (!option->apply(c, value, error)) {
            result.error = error;
            return result;
        }
        if (c.action == CommandLine::Action::Settings) {
            // The option is accepted only as word 0, so its own words begin at index 1. This
            // returns before Conflict and ShareMatchChoices, which only a run needs.
            c.settings.assign(args.begin() + 1, args.end());
            return result;
        }
        // --help and --version end the parse at once, so words after them are not looked at, while
        // a mistake before them is still reported.
        if (c.action != CommandLine::Action::Run) return result;
    }
    // This order matters: Conflict reads the choices as typed, and ShareMatchChoices changes the
    // user's side. The copy is made even after a conflict, so callers must go by error.
    result.error = Conflict(c);
    ShareMatchChoices(c);
    return result;
}

std::string UsageText() {
    std::string text =
        "Usage: elevens [--headless | --quick-match | --watch | --screen NAME] [OPTIONS] [--version] [--help]\n\n";
    // Width of the option column, not counting the two spaces before it. "--seed N" has 8
    // characters and gets 16 spaces; "--settings [KEY=VALUE ...]" has 26, too many, so its help
    // starts after two spaces and its further lines go back to the common column.
    constexpr std::size_t kColumn = 24;
    for (const Option& o : kOptions) {
        const std::string left = *o.value ? std::string(o.name) + " " + o.value : std::string(o.name);
        const std::string help = Expand(o.help);
        // A row without help, such as --difficulty, prints its name and value alone, with no
        // trailing spaces.
        if (help.empty()) {
            text += "  " + left + "\n";
            continue;
        }
        // The first line after the option (two spaces after one too long for the column),
        // the rest under it.
        std::string indent = "  " + left + std::string(left.size() + 2 <= kColumn ? kColumn - left.size() : 2, ' ');
        // The first pass uses the indent with the option in it; the loop's step then swaps it for
        // blanks. For "a\nb", of size 3, the first line ends at 1 and from becomes 2; then find
        // gives npos, min makes it 3, from becomes 4 and the loop ends.
        for (std::size_t from = 0; from <= help.size(); indent = std::string(kColumn + 2, ' ')) {
            const std::size_t end = std::min(help.find('\n', from), help.size());
            text += indent + help.substr(from, end - from) + "\n";
            from = end + 1;
        }
    }
    text +=
        "\n"
        "The last line of a headless run is a JSON summary of the match.\n"
        "Without a mode: the game when there is a display, else a headless match.\n";
    return text;
}
