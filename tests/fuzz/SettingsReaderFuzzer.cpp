// Any bytes at all: the reader gives a record or a reason, never both, never neither; a
// record it gives writes and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/Data/SettingsFile.h"

namespace {
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same(const SettingsDto& a, const SettingsDto& b) {
    return a.MatchSettings().IsRadarOn() == b.MatchSettings().IsRadarOn() &&
           Same(a.MatchSettings().HalfLength(), b.MatchSettings().HalfLength()) &&
           a.MatchSettings().MatchDifficulty() == b.MatchSettings().MatchDifficulty() &&
           a.SoundSettings().IsSoundOn() == b.SoundSettings().IsSoundOn() &&
           Same(a.SoundSettings().MusicVolume(), b.SoundSettings().MusicVolume()) &&
           Same(a.SoundSettings().SfxVolume(), b.SoundSettings().SfxVolume());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SettingsReadResult read = ReadSettingsGraph(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.settings.has_value() == !read.reason.empty()) std::abort();
    if (!read.settings) return 0;
    const std::string written = WriteSettingsGraph(*read.settings);
    const SettingsReadResult again = ReadSettingsGraph(written);
    if (written.size() != 446 || !again.settings || !Same(*again.settings, *read.settings)) std::abort();
    return 0;
}
