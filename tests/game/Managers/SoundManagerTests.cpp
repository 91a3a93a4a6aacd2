// The sound manager on the dummy audio driver: what it creates from its table, what Init
// and the settings change, and its errors; the kick-off's hand-over from the walk-out
// theme to the whistle and the crowd.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/Data/SoundTableLoader.h"
#include "game/Managers/SoundIds.h"
#include "game/Managers/SoundManager.h"
#include "game/Scene/GameComponents.h"
#include "game/Shell/MyGameManager.h"
#include "game/Utilities/NullReferenceException.h"
#include "game/States/Managers/MatchManager/MatchTestScene.h"

namespace {

// Builds one row of a sound table in code. Every row uses the same clip, because these tests tell
// sounds apart by id and care only about type, volume and flags. By default a sound loops and
// stays silent until it is started.
AudioSourceComponentDto Entry(int id, SoundTypeEnum type, float volume, bool loop = true, bool playOnAwake = false) {
    AudioSourceComponentDto e;
    e.SetId(id);
    e.SetSoundype(type);
    e.SetVolume(volume);
    e.SetCanLoop(loop);
    e.SetCanPlayOnAwake(playOnAwake);
    e.SetAudioClip("sounds/ambience.wav");
    return e;
}

constexpr SoundTypeEnum Music = SoundTypeEnum::Music;
constexpr SoundTypeEnum Sfx = SoundTypeEnum::Sfx;

class SoundManagerTest : public ::testing::Test {
protected:
    // SDL chooses its audio driver from this variable when audio is initialised, so it is set
    // before a test body creates any sounds. The dummy driver needs no sound hardware, and the
    // final 1 replaces a value already in the environment.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Puts a manager on a new object of its own, so calling it twice gives two competing managers.
    // The sounds are created while the component is being added, which means an error in the table
    // comes out of this call.
    SoundManager& Make(std::vector<AudioSourceComponentDto> table, float music, float sfx) {
        return scene.CreateGameObject("SoundManager").AddComponent<SoundManager>(std::move(table), music, sfx);
    }
    // Returns the manager's own source, not a copy, so a reference kept by a test shows later
    // changes to volume and playing state.
    static engine::AudioSource& Source(const SoundManager& m, int id) {
        auto [found, source] = m.GetAudioSource(id);
        EXPECT_TRUE(found) << "id " << id;
        return *source;
    }
    // Asks the device for the volume of the channel instead of the source for its setting. That is
    // what shows muting: a muted source goes on playing while its channel is at 0.
    static float Heard(const engine::AudioSource& s) { return engine::AudioDevice::Get().ChannelVolume(s.channel()); }

    engine::Engine engine;
    // Initialised from `engine`, which therefore has to be declared before it.
    engine::Scene& scene = engine.scenes().CreateScene("MenuScene");
};

}  // namespace

TEST_F(SoundManagerTest, CreationScalesEachEntryByItsTypeVolumeAndInitAppliesTheTypeVolumesAlone) {
    // Creation multiplies: the effect gets 0.5 * 0.8 = 0.4, and the two music entries get 0.5 *
    // 1.0 and 1.0 * 1.0.
    SoundManager& m = Make({Entry(1, Music, 0.5f, true, true), Entry(2, Sfx, 0.5f), Entry(3, Music, 1.0f)}, 1.0f, 0.8f);
    EXPECT_FALSE(m.IsSoundEnabled());
    EXPECT_FLOAT_EQ(Source(m, 1).volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source(m, 2).volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source(m, 3).volume(), 1.0f);
    // Until Init runs, the switch reads as off but does not mute: a sound that plays on creation
    // is heard at its scaled volume.
    EXPECT_NEAR(Heard(Source(m, 1)), 0.5f, 0.01f) << "playing, unmuted, before Init";

    m.Init(true, 0.3f, 0.7f);
    EXPECT_TRUE(m.IsSoundEnabled());
    EXPECT_FLOAT_EQ(m.MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(m.SoundVolume(), 0.7f);
    // Init replaces volumes and does not scale them. Sounds 1 and 3 were at 0.5 and 1.0 and now
    // both stand at 0.3, so the differences between entries of one type are gone.
    EXPECT_FLOAT_EQ(Source(m, 1).volume(), 0.3f);
    EXPECT_FLOAT_EQ(Source(m, 2).volume(), 0.7f);
    EXPECT_FLOAT_EQ(Source(m, 3).volume(), 0.3f);
    EXPECT_NEAR(Heard(Source(m, 1)), 0.3f, 0.01f) << "at once on the playing music";
}

TEST_F(SoundManagerTest, EntriesPlayOnCreationOnlyWhenAuthoredToAndKeepTheirLoopFlag) {
    SoundManager& m = Make({Entry(1, Music, 1.0f, true, true), Entry(2, Sfx, 1.0f, false, false)}, 1, 1);
    EXPECT_TRUE(Source(m, 1).IsPlaying());
    EXPECT_TRUE(Source(m, 1).loop());
    EXPECT_FALSE(Source(m, 2).IsPlaying());
    EXPECT_FALSE(Source(m, 2).loop());
    EXPECT_EQ(&Source(m, 1).gameObject(), &m.gameObject()) << "the sources live on the manager's object";

    m.PlayAudioClip(2);
    EXPECT_TRUE(Source(m, 2).IsPlaying());
    // Stopping one id must leave the other sound running.
    m.StopAudioClip(1);
    EXPECT_FALSE(Source(m, 1).IsPlaying());
    EXPECT_TRUE(Source(m, 2).IsPlaying());
}

TEST_F(SoundManagerTest, AnUnknownIdIsANullReferenceWithTheIdInTheMessage) {
    SoundManager& m = Make({Entry(1, Music, 1.0f)}, 1, 1);
    // The lookup itself reports a missing id through its result and does not throw; playing and
    // stopping turn the same miss into an exception.
    auto [found, source] = m.GetAudioSource(42);
    EXPECT_FALSE(found);
    EXPECT_EQ(source, nullptr);
    struct Case {
        const char* what;
        void (SoundManager::*call)(int);
        int id;
    };
    // Pointers to members let one loop check both calls. The ids differ, one of them negative, to
    // show that the message carries the id that was passed in.
    for (const Case& c :
         {Case{"play", &SoundManager::PlayAudioClip, 42}, Case{"stop", &SoundManager::StopAudioClip, -3}}) {
        try {
            (m.*c.call)(c.id);
            // Records the failure without leaving the test, so the second case still runs.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const NullReferenceException& e) {
            EXPECT_EQ(std::string(e.what()), "Audio source with id " + std::to_string(c.id) + " couldn't be found")
                << c.what;
        }
    }
}

TEST_F(SoundManagerTest, ARepeatedIdStopsCreationThereWithTheDuplicateKeyMessage) {
    engine::GameObject& o = scene.CreateGameObject("SoundManager");
    try {
        // Rows are handled in order: 1 and the first 5 are created, the second 5 throws, and 9 is
        // not reached.
        o.AddComponent<SoundManager>(std::vector<AudioSourceComponentDto>{Entry(1, Music, 1), Entry(5, Sfx, 1),
                                                                          Entry(5, Music, 1), Entry(9, Sfx, 1)},
                                     1.0f, 1.0f);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "An item with the same key has already been added. Key: 5");
    }
    // The component stays on its object although its creation threw, with the sounds made up to
    // that point still usable.
    SoundManager* m = o.GetComponent<SoundManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->GetAudioSource(1).first);
    EXPECT_TRUE(m->GetAudioSource(5).first);
    EXPECT_FALSE(m->GetAudioSource(9).first) << "sounds after the repeat are not created";
    EXPECT_EQ(m->audioSources.size(), 2u);
    // Counting the components as well as the table shows that the repeated id is refused before a
    // source is added for it.
    EXPECT_EQ(o.GetComponents<engine::AudioSource>().size(), 2u) << "no source for the repeat";
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndMakesNoSounds) {
    SoundManager& first = Make({Entry(1, Music, 1.0f, true, true)}, 1, 1);
    // Its table asks for a sound that plays on creation, so an empty manager here means the table
    // was not used at all.
    SoundManager& second = Make({Entry(1, Music, 1.0f, true, true)}, 1, 1);
    EXPECT_EQ(SoundManager::Instance(), &first);
    EXPECT_TRUE(second.audioSources.empty());
    EXPECT_EQ(second.gameObject().GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(SoundManagerTest, TheSoundSwitchAndTheSlidersActOnPlayingSoundsAtOnce) {
    SoundManager& m = Make({Entry(1, Music, 0.5f, true, true), Entry(2, Sfx, 1.0f, true, true)}, 1, 1);
    engine::AudioSource& music = Source(m, 1);
    engine::AudioSource& crowd = Source(m, 2);

    // The volumes given are stored even with the sound off; they are what becomes audible at the
    // switch below.
    m.Init(false, 0.6f, 0.8f);
    // Compared exactly, since muting sets 0 and not merely a small volume.
    EXPECT_EQ(Heard(music), 0.0f);
    EXPECT_EQ(Heard(crowd), 0.0f);
    EXPECT_TRUE(music.IsPlaying()) << "muted, not stopped";

    m.SetIsSoundEnabled(true);
    EXPECT_NEAR(Heard(music), 0.6f, 0.01f);
    EXPECT_NEAR(Heard(crowd), 0.8f, 0.01f);

    m.SetMusicVolume(0.2f);
    EXPECT_NEAR(Heard(music), 0.2f, 0.01f);
    EXPECT_NEAR(Heard(crowd), 0.8f, 0.01f) << "the music slider leaves the effects";
    m.SetSoundVolume(0.1f);
    EXPECT_NEAR(Heard(crowd), 0.1f, 0.01f);

    m.SetIsSoundEnabled(false);
    // The new volume must not reach the channel while the switch is off, whichever of a slider or
    // a fresh start comes after it.
    m.SetMusicVolume(0.9f);
    EXPECT_EQ(Heard(music), 0.0f) << "a slider does not unmute";
    m.PlayAudioClip(1);
    EXPECT_EQ(Heard(music), 0.0f) << "nor does starting a sound";
}

TEST_F(SoundManagerTest, ASceneCarriesTheManagerWithTheAuthoredTable) {
    // Has to come before loading, so that the loader knows the component type named in the scene
    // text.
    RegisterGameComponents();
    engine::LoadSceneText(scene, R"({"objects": [{"name": "SoundManager", "components": [
        {"type": "SoundManager", "_musicVolume": 0.5, "_soundVolume": 1.0,
         "audioSourceComponents": "data/sounds.json"}]}]})",
                          "menu.json");
    SoundManager* m = SoundManager::Instance();
    ASSERT_NE(m, nullptr);
    for (int id = 1; id <= 8; ++id) EXPECT_TRUE(m->GetAudioSource(id).first) << id;
    // No Init has run, so the creation rule applies: the scene's music volume 0.5 times the 0.8
    // authored for this entry.
    EXPECT_FLOAT_EQ(Source(*m, sound_ids::MenuMusic).volume(), 0.5f * 0.8f);
}

// ---------------------------------------------------------------------- the sound table

TEST_F(SoundManagerTest, TheAuthoredTableHasIdsOneToEightAndEveryClipLoads) {
    const auto table = LoadSoundTable(engine::AssetPath("data/sounds.json"));
    ASSERT_EQ(table.size(), 8u);
    // Fixes the order as well as the range: the row at index 0 has id 1, the one at index 7 has id
    // 8.
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].Id(), static_cast<int>(i) + 1);
    SoundManager& m = Make(table, 1, 1);
    for (const auto& e : table) {
        const engine::AudioSource& s = Source(m, e.Id());
        ASSERT_NE(s.clip(), nullptr) << e.AudioClip();
        // A clip can load and still hold next to nothing, so a minimum length is asked for too.
        EXPECT_GT(s.clip()->length(), 0.02) << e.AudioClip();
    }
    // The two loops run through the match and the menus; the rest are one-offs.
    for (const auto& e : table)
        EXPECT_EQ(e.CanLoop(), e.Id() == sound_ids::MenuMusic || e.Id() == sound_ids::MatchAmbience) << e.Id();
}

TEST(SoundTable, BadTablesAreRejectedWithTheirPlace) {
    // Left without its closing brace on purpose: a case either closes it as it is or first appends
    // another field, as the typo case does with "Loop".
    const std::string good =
        R"({"Id": 1, "AudioClip": "sounds/kick.wav", "Soundype": "Sfx", "Volume": 1, "CanLoop": false, "CanPlayOnAwake": false)";
    struct Case {
        const char* name;
        std::string text;
        const char* pointer;
        const char* reason;
    };
    // Each case breaks one rule and names the place to be blamed. For the repeated id that is the
    // second sound, /Sounds/1/Id, while the reason points back to sound 0, which had the id first.
    const std::vector<Case> cases = {
        {"malformed", "{\"Sounds\": [", "/Sounds/0", "malformed JSON"},
        {"no list", "{}", "", "missing field 'Sounds'"},
        {"repeated id", "{\"Sounds\": [" + good + "}, " + good + "}]}", "/Sounds/1/Id",
         "id 1 is already used by sound 0"},
        {"loud",
         R"({"Sounds": [{"Id": 1, "AudioClip": "a.wav", "Soundype": "Sfx", "Volume": 1.5, "CanLoop": false, "CanPlayOnAwake": false}]})",
         "/Sounds/0/Volume", "expected 0 to 1"},
        {"type",
         R"({"Sounds": [{"Id": 1, "AudioClip": "a.wav", "Soundype": "Voice", "Volume": 1, "CanLoop": false, "CanPlayOnAwake": false}]})",
         "/Sounds/0/Soundype", "must be one of Music, Sfx"},
        {"no clip",
         R"({"Sounds": [{"Id": 1, "AudioClip": "", "Soundype": "Sfx", "Volume": 1, "CanLoop": false, "CanPlayOnAwake": false}]})",
         "/Sounds/0/AudioClip", "must not be empty"},
        {"typo", "{\"Sounds\": [" + good + ", \"Loop\": true}]}", "/Sounds/0", "unknown field 'Loop'"},
        {"id not whole",
         R"({"Sounds": [{"Id": 1.5, "AudioClip": "a.wav", "Soundype": "Sfx", "Volume": 1, "CanLoop": false, "CanPlayOnAwake": false}]})",
         "/Sounds/0/Id", "whole number"},
    };
    for (const Case& c : cases) {
        try {
            ParseSoundTable(c.text, "sounds.json");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "sounds.json") << c.name;
            EXPECT_EQ(e.pointer(), c.pointer) << c.name;
            // Only a part of the reason is compared, which leaves the rest of its wording free.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.name << ": " << e.reason();
        }
    }
}

TEST(SoundTable, AnEntryWithANameIsCalledByItInMessages) {
    try {
        // The volume of 2 is there just to provoke an error; the optional name then takes the
        // place of the index in the message.
        ParseSoundTable(R"({"Sounds": [{"Name": "whistle", "Id": 6, "AudioClip": "w.wav", "Soundype": "Sfx",
                            "Volume": 2, "CanLoop": false, "CanPlayOnAwake": false}]})",
                        "sounds.json");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(e.reason().find("sound 'whistle'"), std::string::npos) << e.reason();
    }
}

// ---------------------------------------------------------------------- the kick-off

class KickOffSoundTest : public match_test::MatchTest {
protected:
    void SetUp() override {
        // Set before the base builds its scene, for the same reason as in the fixture above.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MatchTest::SetUp();
    }
};

TEST_F(KickOffSoundTest, TheEndOfTheWalkOutStopsTheThemeAndStartsTheWhistleAndTheCrowd) {
    SoundManager& sound = scene.CreateGameObject("SoundManager")
                              .AddComponent<SoundManager>(LoadSoundTable(engine::AssetPath("data/sounds.json")));
    auto playing = [&](int id) { return sound.GetAudioSource(id).second->IsPlaying(); };
    MyGameManager& cutScene = scene.CreateGameObject("CutScene").AddComponent<MyGameManager>();
    // Set before the hand-over, so that the match finds the walk-out still running when it gets
    // that far.
    cutScene.isSceneplaying = true;
    sound.PlayAudioClip(sound_ids::WalkOutTheme);
    HandOver();
    TeamsReady();
    // The teams are ready and three seconds pass, which leaves the walk-out as the thing holding
    // back the whistle.
    StepSeconds(3.0f);
    EXPECT_TRUE(playing(sound_ids::WalkOutTheme));
    EXPECT_FALSE(playing(sound_ids::KickOffWhistle));
    EXPECT_FALSE(playing(sound_ids::KickOffCrowd));

    cutScene.isSceneplaying = false;
    // One frame is enough: the theme must stop and both kick-off sounds must start together, with
    // no gap between them.
    Step(1);
    EXPECT_FALSE(playing(sound_ids::WalkOutTheme));
    EXPECT_TRUE(playing(sound_ids::KickOffWhistle));
    EXPECT_TRUE(playing(sound_ids::KickOffCrowd));
}
