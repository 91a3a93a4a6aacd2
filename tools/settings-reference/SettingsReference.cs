// A reference for the saved settings file: the same three records and the enumeration as
// the game keeps them, written and read by the runtime's own BinaryFormatter. Used by hand
// to check the game's reader and writer against an independent implementation; see
// README.md beside this file. Nothing in the build or the tests needs it.
using System;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

public enum MatchDifficultyEnum { Easy = 0, Hard = 1, Normal = 2 }

[Serializable]
public class MatchSettingsDto {
    private bool _isRadarOn;
    private float _halfLength;
    private MatchDifficultyEnum _matchDifficulty;

    public MatchSettingsDto(bool isRadarOn, float halfLength, MatchDifficultyEnum matchDifficulty) {
        _isRadarOn = isRadarOn;
        _halfLength = halfLength;
        _matchDifficulty = matchDifficulty;
    }
    public bool IsRadarOn { get { return _isRadarOn; } }
    public float HalfLength { get { return _halfLength; } }
    public MatchDifficultyEnum MatchDifficulty { get { return _matchDifficulty; } }
}

[Serializable]
public class SoundSettingsDto {
    private bool _isSoundOn;
    private float _musicVolume;
    private float _soundVolume;
#pragma warning disable 0649 // stored, never set: that is the point of it
    private bool isSoundEnabled;
#pragma warning restore 0649

    public SoundSettingsDto(bool isSoundOn, float musicVolume, float soundVolume) {
        _isSoundOn = isSoundOn;
        _musicVolume = musicVolume;
        _soundVolume = soundVolume;
    }
    public bool IsSoundOn { get { return _isSoundOn; } }
    public float MusicVolume { get { return _musicVolume; } }
    public float SfxVolume { get { return _soundVolume; } }
    public bool IsSoundEnabled { get { return isSoundEnabled; } }
}

[Serializable]
public class SettingsDto {
    private MatchSettingsDto _matchSettings;
    private SoundSettingsDto _soundSettings;

    public MatchSettingsDto MatchSettings { get { return _matchSettings; } set { _matchSettings = value; } }
    public SoundSettingsDto SoundSettings { get { return _soundSettings; } set { _soundSettings = value; } }
}

public static class SettingsReference {
    static string F(float v) { return v.ToString("R", CultureInfo.InvariantCulture); }

    static bool OnOff(string s) {
        if (s == "on") return true;
        if (s == "off") return false;
        throw new ArgumentException("expected on or off, got " + s);
    }

    static float Number(string s) { return float.Parse(s, CultureInfo.InvariantCulture); }

    static int Main(string[] args) {
        if (args.Length == 8 && args[0] == "write") {
            var settings = new SettingsDto();
            settings.MatchSettings = new MatchSettingsDto(
                OnOff(args[2]), Number(args[3]),
                (MatchDifficultyEnum)Enum.Parse(typeof(MatchDifficultyEnum), args[4]));
            settings.SoundSettings = new SoundSettingsDto(OnOff(args[5]), Number(args[6]), Number(args[7]));
            using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, settings);
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            SettingsDto s;
            using (var stream = File.OpenRead(args[1])) s = (SettingsDto)new BinaryFormatter().Deserialize(stream);
            Console.WriteLine("radar={0} half-length={1} difficulty={2} sound={3} music={4} sfx={5} isSoundEnabled={6}",
                s.MatchSettings.IsRadarOn ? "on" : "off", F(s.MatchSettings.HalfLength), s.MatchSettings.MatchDifficulty,
                s.SoundSettings.IsSoundOn ? "on" : "off", F(s.SoundSettings.MusicVolume), F(s.SoundSettings.SfxVolume),
                s.SoundSettings.IsSoundEnabled);
            return 0;
        }
        Console.Error.WriteLine("usage: mono Elevens.exe write FILE on|off HALF Easy|Normal|Hard on|off MUSIC SFX");
        Console.Error.WriteLine("       mono Elevens.exe read FILE");
        return 2;
    }
}
