/*
 * Shows or changes the stored settings from the command line. Each word is parsed into an Edit, a
 * function that changes one field, and none is run until all words have parsed, so a bad word
 * leaves the saved record alone. The saved record, or the defaults when there is none, then takes
 * the edits in order, is saved if there were any, and is printed as JSON.
 */
#include "SettingsCommand.h"

#include <charconv>
#include <exception>
#include <functional>
#include <optional>

#include "engine/services/Assets.h"
#include "game/Data/SettingsFile.h"
#include "game/Data/SettingsLoader.h"
#include "game/Managers/DataManager.h"

namespace {
using Edit = std::function<void(SettingsDto&)>;

// Shortest text that reads back as the same float: 0.6, not 0.60000002.
std::string FloatText(float v) {
    // The shortest form of a float fits in 32 characters, exponent included. to_chars ignores the
    // locale, so the decimal mark is the point JSON requires.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("null");
}

// A JSON string; bytes that are not UTF-8 (a path can hold anything) become U+FFFD.
std::string JsonString(const std::string& s) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c >= 0x80) {
            // The first byte gives the length of the sequence: 0xc3 starts two bytes, 0xe2 three,
            // 0xf0 four. Bytes 0x80 to 0xc1 cannot start one and give 0.
            const std::size_t n = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
            // The length is checked first, so a sequence cut off at the end of the string is
            // refused before the loop could read past it.
            bool valid = n > 0 && i + n <= s.size();
            for (std::size_t k = 1; valid && k < n; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xc0) == 0x80;
            if (!valid) {
                out += "\\ufffd";
                ++i;
                continue;
            }
            out.append(s, i, n);
            i += n;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out + "\"";
}

std::string Json(const std::string& path, const SettingsDto& s, bool fromFile, const std::string& reason) {
    const MatchSettingsDto& m = s.MatchSettings();
    const SoundSettingsDto& sound = s.SoundSettings();
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::string out = "{\"path\": " + JsonString(path);
    out += ", \"source\": " + std::string(fromFile ? "\"file\"" : "\"defaults\"");
    // The reason explains why the defaults are in force, so it is left out when the record came
    // from the file.
    if (!fromFile) out += ", \"reason\": " + JsonString(reason);
    out += ", \"IsRadarOn\": " + flag(m.IsRadarOn());
    out += ", \"HalfLength\": " + FloatText(m.HalfLength());
    out += ", \"MatchDifficulty\": \"" + std::string(EnumToString(m.MatchDifficulty())) + "\"";
    out += ", \"IsSoundOn\": " + flag(sound.IsSoundOn());
    out += ", \"MusicVolume\": " + FloatText(sound.MusicVolume());
    out += ", \"SfxVolume\": " + FloatText(sound.SfxVolume());
    return out + "}";
}

std::optional<bool> OnOff(const std::string& v) {
    if (v == "on") return true;
    if (v == "off") return false;
    return std::nullopt;
}

// A plain decimal number, nothing before or after it.
std::optional<float> Number(const std::string& v) {
    float f = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // from_chars stops at the first character it cannot use and still reports success: "4min"
    // gives 4 with end at the "m". Comparing end with the end of the text turns that down.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return f;
}

// One KEY=VALUE word as a change to the record, or none with `error` filled.
std::optional<Edit> ParseEdit(const std::string& word, std::string& error) {
    // Splits at the first "=", so "radar=on=x" has the value "on=x" and is refused. Without any
    // "=" the key is the whole word, which the first branch catches before the key is looked at.
    const std::size_t eq = word.find('=');
    const std::string key = word.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
    if (eq == std::string::npos) {
        error = "'" + word + "' is not KEY=VALUE";
    } else if (key == "radar" || key == "sound") {
        if (auto on = OnOff(value)) {
            // The value is captured by copy because the edit runs after this function has
            // returned.
            if (key == "radar") return Edit([v = *on](SettingsDto& s) { s.MatchSettings().SetIsRadarOn(v); });
            return Edit([v = *on](SettingsDto& s) { s.SoundSettings().SetIsSoundOn(v); });
        }
        error = key + " takes on or off, not '" + value + "'";
    } else if (key == "half-length") {
        // Only what the menus offer: a stored 3.5 is read and kept, but not made here.
        auto minutes = Number(value);
        // Comparing floats exactly works here, as 3, 4 and 5 have exact float values; "4.0" passes
        // and "4.5" does not.
        if (minutes && (*minutes == 3.0f || *minutes == 4.0f || *minutes == 5.0f))
            return Edit([v = *minutes](SettingsDto& s) { s.MatchSettings().SetHalfLength(v); });
        error = "half-length takes 3, 4 or 5 (minutes), not '" + value + "'";
    } else if (key == "difficulty") {
        if (auto level = EnumFromString<MatchDifficultyEnum>(value))
            return Edit([v = *level](SettingsDto& s) { s.MatchSettings().SetMatchDifficulty(v); });
        error = "difficulty takes Easy, Normal or Hard, not '" + value + "'";
    } else if (key == "music" || key == "sfx") {
        auto volume = Number(value);
        if (volume && IsUsableVolume(*volume)) {
            if (key == "music") return Edit([v = *volume](SettingsDto& s) { s.SoundSettings().SetMusicVolume(v); });
            return Edit([v = *volume](SettingsDto& s) { s.SoundSettings().SetSfxVolume(v); });
        }
        error = key + " takes a volume from 0 to 1, not '" + value + "'";
    } else {
        error = "unknown setting '" + key + "' (radar, half-length, difficulty, sound, music, sfx)";
    }
    return std::nullopt;
}
}  // namespace

int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<Edit> edits;
    for (const std::string& word : args) {
        std::string error;
        std::optional<Edit> edit = ParseEdit(word, error);
        if (!edit) {
            err << "elevens --settings: " << error << "\n";
            return 2;
        }
        edits.push_back(std::move(*edit));
    }
    SettingsDto settings;
    try {
        // Read even when a saved record will replace them, so unreadable defaults end the command
        // with 1 in either case.
        settings = LoadDefaultSettings(engine::AssetPath("data/default-settings.json"));
    } catch (const std::exception& e) {
        err << "elevens --settings: cannot read the default settings: " << e.what() << "\n";
        return 1;
    }
    const std::string name(SettingsSaveFileName);
    const std::string path = DataManager::DataFilePath(name);
    DataManager data;
    std::string reason;
    std::optional<SettingsDto> saved = data.GetData<SettingsDto>(name, &reason);
    if (saved) settings = *saved;
    if (!edits.empty()) {
        // Applied in the order given, so with "music=0.2 music=0.5" the last one, 0.5, is stored.
        for (const Edit& edit : edits) edit(settings);
        if (!data.SaveData(settings, name)) return 1;
        // The record is now on disk, so the JSON names the file as its source even if there was
        // none before.
        saved = settings;
    }
    out << "Settings file: " << path << "\n" << Json(path, settings, saved.has_value(), reason) << "\n";
    return 0;
}
