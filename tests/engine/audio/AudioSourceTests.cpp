// Audio sources on the dummy driver (a mixer that consumes sound in real time with no
// hardware) and on the silent back end. Each test runs in its own process, so each opens
// the device afresh.
#include <gtest/gtest.h>
#include <malloc.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Assets.h"
#include "engine/scene/GameObject.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;

namespace {

// Real time has to pass because the sounds advance by the clock; the sleep lasts at least this
// long, so tests check what has surely ended by then.
void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class AudioTest : public ::testing::Test {
protected:
    // The members below are already constructed when this runs, so the variable counts for a
    // device opened from here on. The last argument replaces a value inherited from the shell.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Makes a fresh object per call, so two calls with one name give two sources sharing a clip.
    // The source is returned unstarted; loading the clip uses the device, so a test that wants
    // another back end must choose it before calling this.
    AudioSource& Source(const std::string& clipName, bool loop = false) {
        AudioSource& s = scene.CreateGameObject(clipName).AddComponent<AudioSource>();
        s.SetClip(AudioClip::Load(engine::AssetPath("sounds/" + clipName)));
        s.SetLoop(loop);
        return s;
    }

    // Must stay declared before scene, whose initialiser calls into it: members are initialised in
    // declaration order.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("Audio");
};

}  // namespace

TEST_F(AudioTest, AClipIsLoadedOncePerFileAndKnowsItsLength) {
    auto kick = AudioClip::Load(engine::AssetPath("sounds/kick.wav"));
    // kick is still held here, so the second load can hand back the same clip.
    EXPECT_EQ(AudioClip::Load(engine::AssetPath("sounds/kick.wav")), kick);
    EXPECT_NE(AudioClip::Load(engine::AssetPath("sounds/click.wav")), kick);
    EXPECT_TRUE(AudioDevice::Get().hasMixer());
    EXPECT_NEAR(kick->length(), 0.3, 0.01);
}

// A clip in memory costs the samples it plays and no more: the longest sounds (music, the
// crowd) would otherwise keep the converter's working space, several times their size.
TEST_F(AudioTest, AClipHoldsOnlyTheSamplesItPlaysInTheMixersFormat) {
    for (const char* name : {"menu_music.wav", "walk_out.wav", "ambience.wav", "kick.wav"}) {
        auto clip = AudioClip::Load(engine::AssetPath(std::string("sounds/") + name));
        ASSERT_TRUE(clip->chunk()) << name;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // Mix_QuerySpec returns 0 when no output is open, which would leave the zeros above in the
        // sum below; loading the clip has opened it by now.
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
        // At 44100 Hz, two channels and 16 bits this gives 176400 bytes a second, so a 0.3 s clip
        // should hold about 52920 bytes.
        const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
        EXPECT_NEAR(clip->chunk()->alen, clip->length() * bytesPerSecond, 8.0) << name;
        // What the allocator holds for it: the samples plus at most a page of rounding.
        EXPECT_LE(malloc_usable_size(clip->chunk()->abuf), clip->chunk()->alen + 4096u) << name;
    }
}

TEST_F(AudioTest, AFileThatIsNotASoundIsAContentErrorNamingIt) {
    const std::string missing = engine::AssetPath("sounds/no-such-clip.wav");
    try {
        AudioClip::Load(missing);
        // Reached only if Load returns; an exception of another type passes the catch and fails
        // the test through gtest.
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), missing);
    }
    EXPECT_THROW(AudioClip::Load(engine::AssetPath("data/sounds.json")), engine::ContentError);
}

TEST_F(AudioTest, AShortClipEndsByItselfALoopPlaysOnUntilStopped) {
    AudioSource& click = Source("click.wav");
    AudioSource& kick = Source("kick.wav", true);
    EXPECT_FALSE(click.IsPlaying());
    click.Play();
    kick.Play();
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_TRUE(kick.IsPlaying());
    // The wait covers the kick twice over, so without looping it would have ended 0.3 s before the
    // check.
    Wait(0.6);  // the click lasts 45 ms, the kick 0.3 s
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_TRUE(kick.IsPlaying()) << "a loop outlives its clip";
    kick.Stop();
    EXPECT_FALSE(kick.IsPlaying());
    kick.Play();
    EXPECT_TRUE(kick.IsPlaying()) << "a stopped source plays again";
}

TEST_F(AudioTest, VolumeAndMuteReachAPlayingSoundAtOnce) {
    AudioSource& s = Source("ambience.wav", true);
    s.SetVolume(0.5f);
    s.Play();
    AudioDevice& device = AudioDevice::Get();
    EXPECT_NEAR(device.ChannelVolume(s.channel()), 0.5f, 0.01f);
    s.SetVolume(0.25f);
    EXPECT_NEAR(device.ChannelVolume(s.channel()), 0.25f, 0.01f);
    s.SetMute(true);
    // A source's own mute works by setting its channel to 0, unlike the device's mute, which
    // leaves channel volumes alone.
    EXPECT_EQ(device.ChannelVolume(s.channel()), 0.0f);
    EXPECT_EQ(s.volume(), 0.25f) << "muting keeps the volume";
    EXPECT_TRUE(s.IsPlaying()) << "a muted loop keeps its place";
    s.SetMute(false);
    EXPECT_NEAR(device.ChannelVolume(s.channel()), 0.25f, 0.01f);
    // Volumes are clamped to 0 to 1, so 3.0 is stored as 1.0 and -1.0 as 0.0.
    s.SetVolume(3.0f);
    EXPECT_EQ(s.volume(), 1.0f);
    s.SetVolume(-1.0f);
    EXPECT_EQ(s.volume(), 0.0f);
}

// The device's mute silences every channel, music and effects alike, and gives back each
// source's own volume untouched when it ends, also across reopening the output.
TEST_F(AudioTest, TheDevicesMuteSilencesEverythingAndKeepsEachSourcesVolume) {
    AudioDevice& device = AudioDevice::Get();
    AudioSource& music = Source("ambience.wav", true);
    AudioSource& effect = Source("kick.wav", true);
    music.SetVolume(0.5f);
    effect.SetVolume(0.8f);
    music.Play();
    effect.Play();
    EXPECT_EQ(device.OutputGain(), 1.0f);

    device.SetMuted(true);
    EXPECT_EQ(device.OutputGain(), 0.0f);
    EXPECT_NEAR(device.ChannelVolume(music.channel()), 0.5f, 0.01f) << "the source keeps its volume";
    // SDL_mixer holds channel volumes as whole steps from 0 to 128, so 0.8 becomes 102/128, about
    // 0.797; the tolerance allows for that.
    EXPECT_NEAR(device.ChannelVolume(effect.channel()), 0.8f, 0.01f);
    EXPECT_EQ(music.volume(), 0.5f);
    EXPECT_TRUE(music.IsPlaying()) << "a muted loop keeps its place";
    effect.SetVolume(0.6f);  // a change meanwhile is kept for later
    effect.Play();
    EXPECT_EQ(device.OutputGain(), 0.0f) << "a sound started while muted is silent too";

    device.SetMuted(false);
    EXPECT_EQ(device.OutputGain(), 1.0f);
    EXPECT_NEAR(device.ChannelVolume(effect.channel()), 0.6f, 0.01f);

    // Muted while closed: the output opens muted.
    device.Close();
    device.SetMuted(true);
    EXPECT_EQ(device.OutputGain(), -1.0f) << "no mixer while closed";
    // Play is what reopens the output here, and the mute set while it was closed must be applied
    // as it opens.
    music.Play();
    ASSERT_TRUE(device.hasMixer());
    EXPECT_EQ(device.OutputGain(), 0.0f);
    device.SetMuted(false);
    EXPECT_EQ(device.OutputGain(), 1.0f);
}

TEST_F(AudioTest, EverySourcePlaysOnItsOwnChannelHoweverManyThereAre) {
    std::vector<AudioSource*> sources;
    // SDL_mixer starts with 8 channels, so 40 sources force the device to allocate more.
    for (int i = 0; i < 40; ++i) sources.push_back(&Source("ambience.wav", true));
    for (AudioSource* s : sources) s->Play();
    // Checked after the last Play, so a later source taking an earlier one's channel would show.
    for (AudioSource* s : sources) EXPECT_TRUE(s->IsPlaying()) << "channel " << s->channel();
    sources.front()->Stop();
    EXPECT_FALSE(sources.front()->IsPlaying());
    EXPECT_TRUE(sources.back()->IsPlaying()) << "stopping one leaves the others";
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheObjectComesAliveAndDisablingStops) {
    engine::GameObject& o = scene.CreateGameObject("Speaker");
    // Inactive before the component is added, so waking comes after the clip, loop and playOnAwake
    // are set.
    o.SetActive(false);
    AudioSource& s = o.AddComponent<AudioSource>();
    s.SetClip(AudioClip::Load(engine::AssetPath("sounds/ambience.wav")));
    s.SetLoop(true);
    s.playOnAwake = true;
    EXPECT_FALSE(s.IsPlaying());
    o.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    o.SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, WithNoDriverThatWorksTheDeviceFallsBackQuietly) {
    // Replaces the value from SetUp and must come before Source, whose load needs the device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Created before the device is used, so that it catches the message logged on opening.
    engine::LogCapture log;
    AudioSource& s = Source("kick.wav");
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(log.Contains("no sound device"));
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(AudioTest, TheSilentBackEndKeepsStateAndTimesTheClip) {
    // Comes before the clips load: under the silent back end they keep a length but no samples,
    // hence the null chunk below.
    AudioDevice::Get().OpenSilent();
    AudioSource& kick = Source("kick.wav");
    AudioSource& loop = Source("kick.wav", true);
    EXPECT_EQ(kick.clip()->chunk(), nullptr);
    EXPECT_NEAR(kick.clip()->length(), 0.3, 0.01);
    kick.Play();
    loop.Play();
    EXPECT_TRUE(kick.IsPlaying());
    kick.SetVolume(0.4f);
    kick.SetMute(true);
    // With no mixer channel to ask, the source itself reports the volume after muting.
    EXPECT_EQ(kick.outputVolume(), 0.0f);
    EXPECT_EQ(kick.volume(), 0.4f);
    Wait(0.5);
    EXPECT_FALSE(kick.IsPlaying()) << "ended when the clip would have";
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
}

// The web build ships the sounds as Ogg Vorbis beside the .wav names the content uses.
TEST(SoundFiles, TheAuthoredFileWinsThenItsOggCopyThenTheAuthoredNameForTheError) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "elevens-sounds-XXXXXX").string();
    // mkdtemp fills in the X's in place, so dir can be built from pattern only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    // Each temporary stream closes at the end of its statement, so the files exist before the
    // lookups; one byte of text is enough because no sound is decoded.
    for (const char* name : {"both.wav", "both.ogg", "web.ogg", "plain.ogg"}) std::ofstream(dir / name) << "x";
    struct Case {
        const char* asked;
        const char* read;
    };
    // The last case shows that only a .wav name is swapped: web.mp3 stays as asked although
    // web.ogg exists.
    for (const Case& c : {Case{"both.wav", "both.wav"}, Case{"web.wav", "web.ogg"}, Case{"none.wav", "none.wav"},
                          Case{"plain.ogg", "plain.ogg"}, Case{"web.mp3", "web.mp3"}})
        EXPECT_EQ(engine::SoundFileFor((dir / c.asked).string()), (dir / c.read).string()) << c.asked;
    fs::remove_all(dir);
}

namespace {
// An Ogg page as a Vorbis encoder writes it, with one packet (no checksum: the length
// reader does not need one).
std::string OggPage(std::uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';  // version
    page += '\0';  // flags
    // Least significant byte first: 33075 is 0x8133, written as 33 81 and six zero bytes.
    for (int i = 0; i < 8; ++i) page += static_cast<char>((granule >> (8 * i)) & 0xff);
    page += std::string(12, '\0');  // serial, sequence, checksum
    page += static_cast<char>(1);   // one segment
    // The size must fit one segment, so packets have to stay under 255 bytes; 255 would mean the
    // packet continues.
    page += static_cast<char>(packet.size());
    return page + packet;
}
std::string VorbisIdentification(std::uint32_t rate) {
    std::string p("\x01vorbis", 7);
    p += std::string(4, '\0');  // version
    p += static_cast<char>(2);  // channels
    // The rate starts at byte 12 of the packet, low byte first: 22050 is 0x5622, written 22 56 00
    // 00.
    for (int i = 0; i < 4; ++i) p += static_cast<char>((rate >> (8 * i)) & 0xff);
    return p + std::string(13, '\0');
}
}  // namespace

TEST(SoundFiles, AnOggVorbisStreamsLengthIsItsLastSamplePositionOverItsRate) {
    const std::string id = OggPage(0, VorbisIdentification(22050));
    // Positions count from the start of the stream, so the last page alone decides: 33075 / 22050
    // = 1.5, with 4410 not added.
    EXPECT_DOUBLE_EQ(*engine::OggVorbisSeconds(id + OggPage(4410, "audio") + OggPage(33075, "audio")), 1.5);
    EXPECT_DOUBLE_EQ(*engine::OggVorbisSeconds(OggPage(0, VorbisIdentification(44100)) + OggPage(44100 * 3, "a")), 3.0);
    // Not Ogg, Ogg without Vorbis, a rate of 0, a stream cut inside its headers.
    EXPECT_FALSE(engine::OggVorbisSeconds("RIFF....WAVEfmt "));
    EXPECT_FALSE(engine::OggVorbisSeconds(OggPage(0, std::string("\x01opus", 5) + std::string(20, '\0'))));
    EXPECT_FALSE(engine::OggVorbisSeconds(OggPage(0, VorbisIdentification(0)) + OggPage(100, "a")));
    // The page header takes 28 bytes, so 30 leave two bytes of the packet and no rate.
    EXPECT_FALSE(engine::OggVorbisSeconds(id.substr(0, 30)));
    // The header is whole here, but no audio page follows, so the result is empty rather than 0
    // seconds.
    EXPECT_FALSE(engine::OggVorbisSeconds(id));
}
