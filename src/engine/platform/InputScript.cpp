#include "engine/platform/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word, up to its last byte: strtod stops at a NUL, so a word that starts with
// one would otherwise read as 0.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno == 0 && std::isfinite(out);
}

// Key names may hold blanks ("Left Shift", "Keypad Enter"): the rest of the line is the name.
std::string Rest(const std::vector<std::string>& words, std::size_t from) {
    std::string name;
    for (std::size_t i = from; i < words.size(); ++i) name += (name.empty() ? "" : " ") + words[i];
    return name;
}

// Names separated by '.' or '/', none of them empty.
bool ValidControlPath(const std::string& path) {
    bool segmentEmpty = true;
    for (char ch : path) {
        if (ch == '.' || ch == '/') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
        } else {
            segmentEmpty = false;
        }
    }
    return !segmentEmpty;
}

// Empty when the line is good.
std::string ParseAction(const std::vector<std::string>& words, InputScriptAction& a) {
    if (words.size() < 2) return "expected 'SECONDS key NAME', 'SECONDS click CONTROL' or 'SECONDS tap X Y'";
    if (!ParseNumber(words[0], a.at) || a.at < 0.0) return "'" + words[0] + "' is not a number of seconds (0 or more)";
    const std::string& verb = words[1];
    if (verb == "key") {
        if (words.size() < 3) return "key needs an SDL key name";
        a.kind = InputScriptAction::Kind::Key;
        a.keyName = Rest(words, 2);
        // Without a video subsystem SDL cannot turn key codes into scancodes, but it knows
        // the scancode names, which are the key names of the keys scripts use.
        a.keyCode = static_cast<int>(SDL_GetKeyFromName(a.keyName.c_str()));
        a.scancode = static_cast<int>(SDL_GetScancodeFromName(a.keyName.c_str()));
        if (a.scancode == SDL_SCANCODE_UNKNOWN && a.keyCode != SDLK_UNKNOWN)
            a.scancode = static_cast<int>(SDL_GetScancodeFromKey(a.keyCode));
        if (a.keyCode == SDLK_UNKNOWN && a.scancode == SDL_SCANCODE_UNKNOWN)
            return "unknown key name '" + a.keyName + "'";
        return {};
    }
    if (verb == "click") {
        if (words.size() != 3) return "click needs one control name";
        const std::string& c = words[2];
        if (!ValidControlPath(c)) return "'" + c + "' is not a control name (Name, Menu.Name or Menu/Name)";
        a.kind = InputScriptAction::Kind::Click;
        a.control = c;
        return {};
    }
    if (verb == "tap") {
        double x = 0.0, y = 0.0;
        if (words.size() != 4 || !ParseNumber(words[2], x) || !ParseNumber(words[3], y))
            return "tap needs two numbers X Y";
        if (x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0) return "tap X Y are fractions of the window, each from 0 to 1";
        a.kind = InputScriptAction::Kind::Tap;
        a.x = static_cast<float>(x);
        a.y = static_cast<float>(y);
        return {};
    }
    return "unknown action '" + verb + "' (key, click or tap)";
}

// A script that is not one at all (a binary file, a log) has a bad line on almost every
// line; the first few say what is wrong, the rest only add to a wall of text.
constexpr int kListedBadLines = 20;

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& source) {
    InputScript script;
    std::string errors;
    int badLines = 0;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        InputScriptAction action;
        action.line = lineNumber;
        // SDL reads names only up to a NUL, so a name holding one would name another key.
        const std::string problem =
            line.find('\0') != std::string_view::npos ? "the line holds a NUL byte" : ParseAction(words, action);
        if (problem.empty()) {
            script.actions.push_back(std::move(action));
        } else if (++badLines <= kListedBadLines) {
            errors += (errors.empty() ? "" : "\n") + source + ":" + std::to_string(lineNumber) + ": " + problem;
        }
    }
    if (badLines > kListedBadLines)
        errors += "\n" + source + ": " + std::to_string(badLines - kListedBadLines) + " more bad lines not listed (" +
                  std::to_string(badLines) + " in all)";
    if (!errors.empty()) throw InputScriptError(errors);
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const InputScriptAction& a, const InputScriptAction& b) { return a.at < b.at; });
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    // A directory opens as a stream that reads as nothing, which would pass for an empty
    // script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw InputScriptError(path + ": is a directory, not an input script");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError(path + ": cannot read the input script");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw InputScriptError(path + ": cannot read the input script");
    return Parse(text.str(), path);
}

}  // namespace engine
