/*
 * Builds the list of sounds from JSON text, keeping the order of the file. Each list entry goes
 * through ReadSound, which picks the name for its messages with Labelled before it reads the
 * members; ParseSoundTable then compares the id with those of earlier entries. A failure ends the
 * parse, so no partial list is returned.
 */
#include "game/Data/SoundTableLoader.h"

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ContentJson.h"
#include "game/Data/LoaderSupport.h"

namespace {

using json = nlohmann::json;
using Reader = content::ObjectReader<json>;
using content::Place;
using content::Quoted;

// Messages name the sound by its label when it has one, else by its place in the list.
Place Labelled(const json& value, const Place& place) {
    // Runs before the Reader has looked at the value, so a wrong type or a missing label is no
    // failure here and keeps the numbered place.
    if (!value.is_object()) return place;
    auto name = value.find("Name");
    if (name == value.end() || !name->is_string() || name->get<std::string>().empty()) return place;
    return place.Entry("sound " + Quoted(name->get<std::string>()));
}

AudioSourceComponentDto ReadSound(const json& value, const Place& place) {
    Reader r(value, Labelled(value, place));
    // The label is not stored. It is read so that Finish knows the member, and the empty default
    // lets an entry leave it out.
    r.String("Name", std::string());
    AudioSourceComponentDto sound;
    sound.SetId(r.Int("Id", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    sound.SetAudioClip(r.String("AudioClip"));
    sound.SetSoundype(r.Enum<SoundTypeEnum>("Soundype"));
    sound.SetVolume(r.Float("Volume", 0, 1));
    sound.SetCanLoop(r.Bool("CanLoop"));
    sound.SetCanPlayOnAwake(r.Bool("CanPlayOnAwake"));
    r.Finish();
    return sound;
}

}  // namespace

std::vector<AudioSourceComponentDto> ParseSoundTable(const std::string& text, const std::string& fileName) {
    const json document = engine::ParseContentJson(text, fileName);
    Reader root(document, Place{fileName, "", ""});
    const json& list = root.Array("Sounds");
    const Place listPlace = root.PlaceOf("Sounds");
    std::vector<AudioSourceComponentDto> sounds;
    std::map<std::int32_t, std::size_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Place place = listPlace.At(i).Entry("sound " + std::to_string(i));
        AudioSourceComponentDto sound = ReadSound(list[i], place);
        // emplace leaves an existing key alone, so it->second is the first user's index: ids 6, 7,
        // 6 fail at the third entry, naming sound 0.
        if (auto [it, fresh] = seen.emplace(sound.Id(), i); !fresh)
            place.At("Id").Fail("id " + std::to_string(sound.Id()) + " is already used by sound " +
                                std::to_string(it->second));
        sounds.push_back(std::move(sound));
    }
    root.Finish();
    return sounds;
}

std::vector<AudioSourceComponentDto> LoadSoundTable(const std::string& path) {
    return ParseSoundTable(content::ReadTextFile(path), path);
}
