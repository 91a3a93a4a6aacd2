/*
 * Turns the JSON text of the default settings into a SettingsDto, with one nested reader per
 * section. LoadDefaultSettings just fetches the text and passes its path on as the name to use in
 * messages, so the checks sit in ParseDefaultSettings and apply equally to text that never was a
 * file.
 */
#include "game/Data/SettingsLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/ContentJson.h"
#include "game/Data/LoaderSupport.h"

namespace {
using json = nlohmann::json;
using Reader = content::ObjectReader<json>;
using content::Place;
}  // namespace

SettingsDto ParseDefaultSettings(const std::string& text, const std::string& fileName) {
    const json document = engine::ParseContentJson(text, fileName);
    Reader root(document, Place{fileName, "", ""});
    SettingsDto settings;

    Reader match(root.Required("MatchSettings"), root.PlaceOf("MatchSettings").Entry("match settings"));
    const bool isRadarOn = match.Bool("IsRadarOn");
    const float halfLength = match.Float("HalfLength", 1, 45);
    const auto difficulty = match.Enum<MatchDifficultyEnum>("MatchDifficulty");
    settings.SetMatchSettings(MatchSettingsDto(isRadarOn, halfLength, difficulty));
    // Closes the section, so a member added to the format has to be read above this call.
    match.Finish();

    Reader sound(root.Required("SoundSettings"), root.PlaceOf("SoundSettings").Entry("sound settings"));
    const bool isSoundOn = sound.Bool("IsSoundOn");
    const float musicVolume = sound.Float("MusicVolume", 0, 1);
    const float sfxVolume = sound.Float("SfxVolume", 0, 1);
    settings.SetSoundSettings(SoundSettingsDto(isSoundOn, musicVolume, sfxVolume));
    sound.Finish();
    root.Finish();
    return settings;
}

SettingsDto LoadDefaultSettings(const std::string& path) {
    return ParseDefaultSettings(content::ReadTextFile(path), path);
}
