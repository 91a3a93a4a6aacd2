/*
 * Feeds short scripts to the input script parser and checks either the actions that come back or
 * the text of the InputScriptError it throws. Nearly all cases pass text straight to
 * InputScript::Parse; two go through InputScript::Load, with a temporary file and a directory.
 * Accepted lines are compared field by field, while refused ones are judged by the message, which
 * starts with a source name and a line number. No action is played here, so no SDL window or event
 * queue is needed, just SDL's scancode constants. The tests share no state and can run in any
 * order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/InputScript.h"

using namespace engine;
using Kind = InputScriptAction::Kind;

TEST(InputScriptParse, GoodLinesGiveTheirActions) {
    struct Case {
        const char* line;
        double at;
        Kind kind;
        // Each of the fields from here down is compared just for the kind named beside it; rows of
        // other kinds fill it with a placeholder.
        int scancode;         // Key
        const char* control;  // Click
        float x, y;           // Tap
    };
    // The rows also pin down the line syntax: tabs and a trailing carriage return count as blanks,
    // a key name may contain a space (Left Shift) and ignores case, a '#' starts a comment even in
    // the middle of a word, and a tap accepts both ends of its range, 0 and 1.
    const std::vector<Case> cases = {
        {"1.5 key Return", 1.5, Kind::Key, SDL_SCANCODE_RETURN, "", 0, 0},
        {"0 key Escape", 0.0, Kind::Key, SDL_SCANCODE_ESCAPE, "", 0, 0},
        {"2 key Space   # jump in", 2.0, Kind::Key, SDL_SCANCODE_SPACE, "", 0, 0},
        {"3 key A", 3.0, Kind::Key, SDL_SCANCODE_A, "", 0, 0},
        {"3 key a", 3.0, Kind::Key, SDL_SCANCODE_A, "", 0, 0},
        {"4 key Left Shift", 4.0, Kind::Key, SDL_SCANCODE_LSHIFT, "", 0, 0},
        {"  5\tkey\tUp\r", 5.0, Kind::Key, SDL_SCANCODE_UP, "", 0, 0},
        {"6 click BtnSettings", 6.0, Kind::Click, 0, "BtnSettings", 0, 0},
        {"7 click UserControlledTeamInfo.BtnSelectNextTeam#x", 7.0, Kind::Click, 0,
         "UserControlledTeamInfo.BtnSelectNextTeam", 0, 0},
        {"8 click _btnBack", 8.0, Kind::Click, 0, "_btnBack", 0, 0},
        {"8.5 click PrepareForMatchMainMenu/_btnBack", 8.5, Kind::Click, 0, "PrepareForMatchMainMenu/_btnBack", 0, 0},
        {"9.25 tap 0.5 0.9", 9.25, Kind::Tap, 0, "", 0.5f, 0.9f},
        {"10 tap 0 1", 10.0, Kind::Tap, 0, "", 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const InputScript s = InputScript::Parse(c.line);
        ASSERT_EQ(s.actions.size(), 1u);
        const InputScriptAction& a = s.actions[0];
        EXPECT_EQ(a.line, 1);
        EXPECT_DOUBLE_EQ(a.at, c.at);
        EXPECT_EQ(a.kind, c.kind);
        if (c.kind == Kind::Key) {
            EXPECT_EQ(a.scancode, c.scancode);
        }
        if (c.kind == Kind::Click) {
            EXPECT_EQ(a.control, c.control);
        }
        if (c.kind == Kind::Tap) {
            EXPECT_FLOAT_EQ(a.x, c.x);
            EXPECT_FLOAT_EQ(a.y, c.y);
        }
    }
}

TEST(InputScriptParse, BadLinesAreReportedWithTheirLineNumbers) {
    struct Case {
        const char* line;
        const char* reason;  // a fragment of the message
    };
    // Both nan and 1e999 are forms strtod accepts, the second overflowing to infinity, but neither
    // is a moment a script can reach, so they are refused like plain words. In 1.5s the leading
    // number is fine and the leftover letter makes it bad.
    const std::vector<Case> cases = {
        {"key Return", "not a number of seconds"},
        {"-1 key Return", "not a number of seconds"},
        {"nan key Return", "not a number of seconds"},
        {"1e999 key Return", "not a number of seconds"},
        {"1.5s key Return", "not a number of seconds"},
        {"1", "expected"},
        {"1 key", "key needs"},
        {"1 key NoSuchKey", "unknown key name 'NoSuchKey'"},
        {"1 click", "click needs"},
        {"1 click Btn Other", "click needs"},
        {"1 click Menu..Btn", "not a control name"},
        {"1 click .Btn", "not a control name"},
        {"1 click Menu/", "not a control name"},
        {"1 click Menu/.Btn", "not a control name"},
        {"1 tap 0.5", "tap needs"},
        {"1 tap x 0.5", "tap needs"},
        {"1 tap 1.5 0.5", "fractions"},
        {"1 tap 0.5 -0.1", "fractions"},
        {"1 press Return", "unknown action 'press'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Good and blank lines around the bad one: the number is the bad line's own.
        const std::string text = "# header\n0 key Return\n\n" + std::string(c.line) + "\n2 tap 0 0\n";
        try {
            InputScript::Parse(text, "demo.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("demo.txt:4: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << "only the bad line: " << what;
        }
    }
}

TEST(InputScriptParse, EveryBadLineIsListedAndActionsAreOrderedByTime) {
    try {
        InputScript::Parse("1 key Nope\n2 key Return\n3 wave\n");
        ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
        EXPECT_STREQ(e.what(),
                     "input script:1: unknown key name 'Nope'\n"
                     "input script:3: unknown action 'wave' (key, click or tap)");
    }
    // Out of order lines play by time; equal times keep the order of the lines.
    const InputScript s = InputScript::Parse("3 key C\n1 key A\n3 key D\n2 key B\n");
    std::vector<int> lines;
    for (const auto& a : s.actions) lines.push_back(a.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 1, 3}));
}

TEST(InputScriptParse, LoadReadsAFileAndNamesItInErrors) {
    const std::string path = ::testing::TempDir() + "input_script_test.txt";
    {
        // The inner scope closes the stream, so the text is on disk before Load reads it.
        std::ofstream out(path);
        out << "0.5 key Return\n1 tap 2 2\n";
    }
    try {
        InputScript::Load(path);
        ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(path + ":2: ", 0), 0u) << e.what();
    }
    std::remove(path.c_str());
    // With the file gone, a failed open must raise the same exception type as a bad line.
    EXPECT_THROW(InputScript::Load(path), InputScriptError);
}

// strtod and SDL's name look-ups stop at a NUL byte, so a word holding one read as
// something else: "\0x" as 0 seconds, "Return\0x" as the Return key.
TEST(InputScriptParse, ALineHoldingANulByteIsABadLine) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, which a plain literal would lose on conversion to
    // a string. The first entry is split because "\05" would be read as one octal escape instead
    // of a NUL and a 5.
    const std::vector<std::string> lines = {
        "\0"s + "5 key Return",  "\0"s + " key Return",      "1\0"s + " key Return",
        "1 key Return\0"s + "x", "1 click Btn\0"s + "Other", "1 tap 0.5 0.5\0"s,
    };
    for (const std::string& line : lines) {
        // PrintToString escapes the NUL, so a failure shows the whole line.
        SCOPED_TRACE(::testing::PrintToString(line));
        try {
            const InputScript s = InputScript::Parse("0 key Escape\n" + line + "\n", "demo.txt");
            ADD_FAILURE() << "accepted as " << s.actions.size() << " actions";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("demo.txt:2: ", 0), 0u) << e.what();
        }
    }
    // After a '#' anything goes, a NUL byte too.
    EXPECT_EQ(InputScript::Parse("1 key Return # \0 x"s).actions.size(), 1u);
}

// A file that is not a script at all has a bad line on every line: the list names the
// first few and counts the rest, so the message stays readable whatever the file.
TEST(InputScriptParse, AScriptOfManyBadLinesListsTheFirstTwentyAndCountsTheRest) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "not a line\n";
    try {
        InputScript::Parse(text, "big.txt");
        ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
        const std::string what = e.what();
        std::vector<std::string> lines;
        // Splits the message at its newlines. The <= lets a trailing newline show up as an extra
        // empty line, and the last piece sets pos to size + 1, which ends the loop.
        for (std::size_t pos = 0; pos <= what.size();) {
            std::size_t end = what.find('\n', pos);
            if (end == std::string::npos) end = what.size();
            lines.push_back(what.substr(pos, end - pos));
            pos = end + 1;
        }
        // Twenty listed lines plus one summary, where 100000 - 20 = 99980. The failure text is cut
        // to 2000 characters in case the limit stops working.
        ASSERT_EQ(lines.size(), 21u) << what.substr(0, 2000);
        EXPECT_EQ(lines[0].rfind("big.txt:1: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[19].rfind("big.txt:20: ", 0), 0u) << lines[19];
        EXPECT_EQ(lines[20], "big.txt: 99980 more bad lines not listed (100000 in all)");
    }
}

// A directory opens as a stream that reads as nothing; it is not an empty script.
TEST(InputScriptParse, ADirectoryIsNotAScript) {
    const std::string dir = ::testing::TempDir();
    try {
        InputScript::Load(dir);
        ADD_FAILURE() << "a directory loaded as a script";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
}
