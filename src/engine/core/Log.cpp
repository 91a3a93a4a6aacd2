/*
 * Filters each line by level, appends it to an optional file, then hands it to a single
 * destination: the installed sink, or stderr when there is none. The static calls all work on one
 * shared state, and LogCapture borrows that state for its lifetime, so nested captures must end in
 * reverse order for the right sink and level to come back.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {
struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::unique_ptr<std::ofstream> file;
};
// Built on the first call, so logging also works from static initialisers that run before this
// file's own.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    if (level < s.minimum) return;
    // The file gets the line even when a sink is installed; a stream that failed to open or write
    // is skipped.
    if (s.file && s.file->good()) {
        *s.file << '[' << LevelName(level) << "] " << message << '\n';
        // Flushed per line so that a crash soon afterwards does not lose it.
        s.file->flush();
    }
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetFile(const std::string& path) {
    if (path.empty()) {
        State().file.reset();
        return;
    }
    State().file = std::make_unique<std::ofstream>(path, std::ios::app);
}

LogCapture::LogCapture() : previousLevel_(Log::MinimumLevel()) {
    Log::SetMinimumLevel(LogLevel::Debug);
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) { lines_.push_back(Line{level, text}); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetMinimumLevel(previousLevel_);
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
