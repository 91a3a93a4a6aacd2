#pragma once
// Levelled log lines to stderr. Tests install a sink to capture what was written.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& message) { Write(LogLevel::Debug, message); }
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, const std::string& message);

    // Lines below this level are dropped (default: Info).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Also append every line to this file (empty path: stop).
    static void SetFile(const std::string& path);

    static const char* LevelName(LogLevel level);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
    LogLevel previousLevel_;
};

}  // namespace engine
