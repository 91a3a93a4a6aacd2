#pragma once
// A timed input script: what a person would press, click and tap, one action a line, for
// automated runs, demos and reproducing a report.
//
//   # comment (also after an action)
//   1.5  key Return                          an SDL key name: pressed, released a frame later
//   3    click BtnSettings                   the centre of the active control of that name
//   4    click UserControlledTeamInfo.BtnSelectNextTeam   qualified by a menu or panel
//                                            ('.' or '/' between the names)
//   6.25 tap 0.5 0.9                         a finger at fractions of the window (x, y down)
//
// Times are seconds since the start of the run; they need not be in order (actions at
// the same time keep their order of lines).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputScriptAction {
    enum class Kind { Key, Click, Tap };
    int line = 0;  // 1-based, for messages
    double at = 0.0;
    Kind kind = Kind::Key;
    // Key: the name as written, SDL's key code and scancode (either may be 0 when SDL
    // knows the key only one way).
    std::string keyName;
    int keyCode = 0;
    int scancode = 0;
    // Click: "Name", "Menu.Panel.Name" or "Menu/Panel/Name".
    std::string control;
    // Tap: fractions of the window, 0..1.
    float x = 0.0f;
    float y = 0.0f;
};

// Every malformed line of a script, one "FILE:LINE: reason" per line of what().
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputScript {
    std::vector<InputScriptAction> actions;  // by time

    // `source` names the script in messages. Throws InputScriptError listing every bad line.
    static InputScript Parse(std::string_view text, const std::string& source = "input script");
    // Throws InputScriptError when the file cannot be read.
    static InputScript Load(const std::string& path);
};

}  // namespace engine
