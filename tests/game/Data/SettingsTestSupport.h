/*
 * Builds settings records, compares them bit by bit, and edits the bytes of a saved graph for
 * tests that need a damaged file. Name and Int32Bytes encode single pieces the way the file holds
 * them, and ReplaceOnce uses such pieces as search patterns to swap one spot. Fixture loads
 * reference files through ReadBytes, and DataDirTest points the game's data directory at a fresh
 * temporary folder for the length of a test.
 */
#pragma once
// Shared by the settings tests: records, byte surgery on saved graphs, and a private data
// directory per test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/Data/SettingsDto.h"

namespace settings_test {

inline SettingsDto Record(bool radar, float half, MatchDifficultyEnum level, bool sound, float music, float sfx) {
    SettingsDto s;
    s.SetMatchSettings(MatchSettingsDto(radar, half, level));
    s.SetSoundSettings(SoundSettingsDto(sound, music, sfx));
    return s;
}

inline std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Field by field, floats by their bits (so -0 and 0 differ).
inline ::testing::AssertionResult SameSettings(const SettingsDto& a, const SettingsDto& b) {
    const auto& ma = a.MatchSettings();
    const auto& mb = b.MatchSettings();
    const auto& sa = a.SoundSettings();
    const auto& sb = b.SoundSettings();
    // Comparing bits also lets two equal NaN patterns match, which == would refuse.
    if (ma.IsRadarOn() == mb.IsRadarOn() && Bits(ma.HalfLength()) == Bits(mb.HalfLength()) &&
        ma.MatchDifficulty() == mb.MatchDifficulty() && sa.IsSoundOn() == sb.IsSoundOn() &&
        Bits(sa.MusicVolume()) == Bits(sb.MusicVolume()) && Bits(sa.SfxVolume()) == Bits(sb.SfxVolume()))
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "radar " << ma.IsRadarOn() << "/" << mb.IsRadarOn() << ", half " << ma.HalfLength() << "/" << mb.HalfLength()
        << ", difficulty " << int(ma.MatchDifficulty()) << "/" << int(mb.MatchDifficulty()) << ", sound "
        << sa.IsSoundOn() << "/" << sb.IsSoundOn() << ", music " << sa.MusicVolume() << "/" << sb.MusicVolume()
        << ", sfx " << sa.SfxVolume() << "/" << sb.SfxVolume();
    return ::testing::AssertionFailure() << out.str();
}

// A length-prefixed name as the file holds it (names under 128 bytes).
inline std::string Name(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// Replaces the one occurrence of `from`; fails the test when there is not exactly one.
inline std::string ReplaceOnce(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "pattern not in the graph";
    // The failure is already recorded; going on would make replace throw on the npos position.
    if (at == std::string::npos) return bytes;
    // Searches from the next byte, not past the match, so overlapping occurrences count too.
    EXPECT_EQ(bytes.find(from, at + 1), std::string::npos) << "pattern occurs twice";
    return bytes.replace(at, from.size(), to);
}

inline std::string Int32Bytes(std::int32_t v) {
    std::string out;
    // Low byte first. The cast to unsigned keeps the shift free of sign extension: -5 gives fb ff
    // ff ff.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return out;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that didn't open yields an empty string here and no error, so callers have to check
    // the content.
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out on
    // return. The parent directory must exist.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::filesystem::path(ELEVENS_SETTINGS_FIXTURES) / name);
}

// Each test gets its own persistent data directory through ELEVENS_DATA_DIR.
class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "elevens-settings-XXXXXX").string();
        // mkdtemp replaces the six X in the buffer itself, so pattern holds the real directory
        // name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ::setenv("ELEVENS_DATA_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken permissions away. Each entry gets them back before the iterator
        // steps into it, so that remove_all can get through.
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
        ::unsetenv("ELEVENS_DATA_DIR");
    }
    std::filesystem::path SettingsPath() const { return dir_ / "Data" / "Settings.binary"; }

    std::filesystem::path dir_;
};

}  // namespace settings_test
