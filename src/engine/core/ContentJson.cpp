#include "engine/core/ContentJson.h"

#include <algorithm>
#include <vector>

#include "engine/core/ContentError.h"

namespace engine {

using json = nlohmann::json;

namespace {

std::string Child(const std::string& pointer, std::string_view token) { return JsonPointerChild(pointer, token); }
std::string Child(const std::string& pointer, std::size_t index) { return JsonPointerChild(pointer, index); }

// Follows the parser through the document so that a fault of the text can be reported at
// the JSON pointer of the value being read when it happened.
class PointerTracker {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(number_integer_t) { return Value(); }
    bool number_unsigned(number_unsigned_t) { return Value(); }
    bool number_float(number_float_t, const string_t&) { return Value(); }
    bool string(string_t&) { return Value(); }
    bool binary(binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        frames_.push_back(Frame{});
        return true;
    }
    bool key(string_t& k) {
        frames_.back().key = k;
        frames_.back().hasKey = true;
        return true;
    }
    bool end_object() {
        frames_.pop_back();
        return Value();
    }
    bool start_array(std::size_t) {
        Frame frame;
        frame.isArray = true;
        frames_.push_back(frame);
        return true;
    }
    bool end_array() {
        frames_.pop_back();
        return Value();
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        errorPosition = position;
        for (const Frame& f : frames_) {
            if (f.isArray)
                errorPointer = Child(errorPointer, f.index);
            else if (f.hasKey)
                errorPointer = Child(errorPointer, f.key);
        }
        return false;
    }

    std::string errorPointer;
    std::size_t errorPosition = 0;  // bytes read when it happened

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;
        std::string key;
        bool hasKey = false;
    };
    // A value is complete: the next one in an array has the next index; in an object the
    // key is spent, so an error before the next key belongs to the object itself.
    bool Value() {
        if (frames_.empty()) return true;
        if (frames_.back().isArray)
            ++frames_.back().index;
        else
            frames_.back().hasKey = false;
        return true;
    }
    std::vector<Frame> frames_;
};

// The library's words without its "[json.exception.parse_error.101] " prefix, which is
// noise to whoever edits the file.
std::string LibraryText(const json::exception& e) {
    std::string what = e.what();
    if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
        what = what.substr(end + 2);
    return what;
}

// "line L, column C" of the byte at `position` (counted from 1, as the parser counts).
std::string LineAndColumn(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, std::min(position, text.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t column = lastBreak == std::string_view::npos ? before.size() : before.size() - lastBreak - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string JsonPointerChild(const std::string& pointer, std::string_view token) {
    std::string out = pointer + "/";
    out.reserve(out.size() + token.size());
    for (char c : token) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string JsonPointerChild(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

json ParseContentJson(std::string_view text, const std::string& file, const std::string& wording) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // Parse again, following the document, to say where.
        PointerTracker tracker;
        json::sax_parse(text, &tracker);
        std::string reason = wording + ": " + LibraryText(e);
        // Syntax errors say where already; a number out of range does not.
        if (!dynamic_cast<const json::parse_error*>(&e))
            reason += " (" + LineAndColumn(text, tracker.errorPosition) + ")";
        throw ContentError(file, tracker.errorPointer, reason);
    }
}

}  // namespace engine
