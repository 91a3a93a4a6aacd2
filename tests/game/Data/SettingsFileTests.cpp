// The settings file codec: byte-exact agreement with files written by the .NET-style
// serialiser (tests/game/Data/settings-files, written by tools/settings-reference), the
// records it must accept, the breakage it must refuse, and hostile bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/Data/SettingsTestSupport.h"
#include "game/Data/SettingsFile.h"

using namespace settings_test;

namespace {
// Normal is stored as the Int32 2, the value the difficulty offset check further down writes back.
const SettingsDto kDefaults = Record(true, 3.0f, MatchDifficultyEnum::Normal, true, 0.6f, 0.8f);

// Offset of the difficulty's Int32 and of the radar flag in a written graph.
std::size_t DifficultyOffset(const std::string& g) { return g.find("value__") + 7 + 1 + 1 + 4; }
// The enum's name also opens the enum's own record, where a member count follows, so the pattern
// adds two library ids: the one in the member's type detail and the one of MatchSettingsDto
// itself. The values start right behind them, after 1 length byte, 19 name bytes and 8 id bytes.
std::size_t RadarOffset(const std::string& g) {
    return g.find(Name("MatchDifficultyEnum") + Int32Bytes(2) + Int32Bytes(2)) + 1 + 19 + 8;
}
std::size_t HalfLengthOffset(const std::string& g) { return RadarOffset(g) + 1; }
// Counted from the back: the message end byte, the isSoundEnabled flag, four bytes of effects
// volume and four of music volume. In a 446-byte graph that is offset 436.
std::size_t MusicOffset(const std::string& g) { return g.size() - 1 - 1 - 4 - 4; }

// Overwrites without changing the length, so offsets worked out on the unedited graph stay right.
std::string Put(std::string g, std::size_t at, const std::string& bytes) { return g.replace(at, bytes.size(), bytes); }
std::string PutFloat(const std::string& g, std::size_t at, float v) {
    return Put(g, at, Int32Bytes(static_cast<std::int32_t>(Bits(v))));
}
}  // namespace

TEST(SettingsFileWriter, MatchesTheReferenceSerialiserByteForByte) {
    struct Case {
        const char* file;
        SettingsDto record;
    };
    // The second record sits on the limits the reader allows: 45 for the half length, 0 and 1 for
    // the volumes. In the third, 1e-45f is the smallest denormal, which would be lost if tiny
    // floats were flushed to zero.
    const Case cases[] = {
        {"mono-defaults.binary", kDefaults},
        {"mono-extremes.binary", Record(false, 45.0f, MatchDifficultyEnum::Easy, false, 0.0f, 1.0f)},
        {"mono-odd-floats.binary", Record(true, 0.1f, MatchDifficultyEnum::Hard, true, 1e-45f, 0.33333334f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string reference = Fixture(c.file);
        // A fixture that can't be opened reads as an empty string, so this stops the case before
        // the comparisons. The size is the same for each record because its values have fixed
        // widths and the names don't change.
        ASSERT_EQ(reference.size(), 446u);
        EXPECT_EQ(WriteSettingsGraph(c.record), reference);
        SettingsReadResult read = ReadSettingsGraph(reference);
        ASSERT_TRUE(read.settings) << read.reason;
        EXPECT_TRUE(read.reason.empty());
        EXPECT_TRUE(SameSettings(*read.settings, c.record));
    }
}

TEST(SettingsFileReader, AcceptsEveryRecordItsWriterWrites) {
    const SettingsDto cases[] = {
        kDefaults,
        Record(false, 3.0f, MatchDifficultyEnum::Easy, false, 0.0f, 0.0f),
        Record(true, 4.0f, MatchDifficultyEnum::Hard, true, 1.0f, 1.0f),
        Record(false, 5.0f, MatchDifficultyEnum::Normal, true, 0.5f, 0.25f),
        // odd floats: the smallest positive half, denormal and negative-zero volumes, the
        // float just under 1, the upper bound itself
        Record(true, std::numeric_limits<float>::denorm_min(), MatchDifficultyEnum::Easy, true,
               std::numeric_limits<float>::denorm_min(), -0.0f),
        Record(true, 45.0f, MatchDifficultyEnum::Hard, false, 0.99999994f, 0.1f),
        Record(false, 2.7182817f, MatchDifficultyEnum::Normal, false, 0.70000005f, 0.33333334f),
    };
    // Compared by bits, so -0.0f must come back as -0 and not as 0.
    for (const SettingsDto& record : cases) {
        const std::string bytes = WriteSettingsGraph(record);
        EXPECT_EQ(bytes.size(), 446u);
        SettingsReadResult read = ReadSettingsGraph(bytes);
        ASSERT_TRUE(read.settings) << read.reason;
        EXPECT_TRUE(SameSettings(*read.settings, record));
    }
}

// Classes point to their library by id, so the name and version text may differ from what the
// writer puts there.
TEST(SettingsFileReader, AcceptsAnyLibraryNameAndVersion) {
    SettingsReadResult v2 = ReadSettingsGraph(Fixture("mono-library-2.3.binary"));
    ASSERT_TRUE(v2.settings) << v2.reason;
    EXPECT_TRUE(SameSettings(*v2.settings, Record(false, 4.0f, MatchDifficultyEnum::Easy, true, 0.5f, 0.75f)));

    // A name over 127 bytes takes a two-byte length.
    const std::string longName =
        "Elevens.Game.With.A.Much.Longer.Assembly.Name, Version=12.345.6789.0, "
        "Culture=neutral, PublicKeyToken=0123456789abcdef0123456789abcdef";
    ASSERT_GT(longName.size(), 127u);
    std::string prefix;
    // Seven bits a byte, low bits first, with the top bit set while more follow. The name has 134
    // bytes, so the prefix is 0x86 (0x80 | 6) and then 0x01, as 6 + 1 * 128 = 134.
    prefix.push_back(static_cast<char>(0x80 | (longName.size() & 0x7f)));
    prefix.push_back(static_cast<char>(longName.size() >> 7));
    const std::string bytes =
        ReplaceOnce(WriteSettingsGraph(kDefaults), Name(std::string(SettingsLibraryName)), prefix + longName);
    SettingsReadResult read = ReadSettingsGraph(bytes);
    ASSERT_TRUE(read.settings) << read.reason;
    EXPECT_TRUE(SameSettings(*read.settings, kDefaults));
}

// The sound record without isSoundEnabled: one name, one type, one type detail and one
// value fewer, and a count of three.
std::string WithoutIsSoundEnabled(std::string g) {
    // Matching the count together with the first member name keeps the pattern unique, as a bare
    // Int32 4 is also an object id.
    g = ReplaceOnce(g, Int32Bytes(4) + Name("_isSoundOn"), Int32Bytes(3) + Name("_isSoundOn"));
    g = ReplaceOnce(g, Name("isSoundEnabled"), "");
    // The explicit lengths matter: the patterns start with zero bytes, where a plain C string
    // would end. The library id behind them is only there to pin the place.
    g = ReplaceOnce(g, std::string("\0\0\0\0\x01\x0b\x0b\x01", 8) + Int32Bytes(2),
                    std::string("\0\0\0\x01\x0b\x0b", 6) + Int32Bytes(2));
    return g.erase(g.size() - 2, 1);
}

// SettingsDto records each holding the next in place of its match settings.
std::string NestedRoots(const std::string& g, int depth) {
    // Record type 5 with object id 1 opens the root, and the reference to object 3 is its first
    // value. What lies between is the class description, which can be repeated without its values.
    const std::size_t start = g.find(std::string(1, '\x05') + Int32Bytes(1));
    const std::size_t values = g.find(std::string(1, '\x09') + Int32Bytes(3));
    const std::string head = g.substr(start, values - start);
    std::string opening, closing;
    for (int i = 0; i < depth; ++i) {
        // Each copied head stands in for a first member and leaves the second still to come, so
        // each level needs its own closing reference to object 4.
        opening += head;
        closing += std::string(1, '\x09') + Int32Bytes(4);
    }
    // The 10 bytes are two five-byte references and go to the innermost record. With depth 1 the
    // root holds a SettingsDto with references 3 and 4, then its own second member 4; with depth 0
    // the graph comes back unchanged.
    return g.substr(0, values) + opening + g.substr(values, 10) + closing + g.substr(values + 10);
}

TEST(SettingsFileReader, RefusesAnythingElseWithAReason) {
    const std::string g = WriteSettingsGraph(kDefaults);
    const std::string end(1, '\x0b');
    // The enum's own record, reused below as a stray object: 5 bytes of type and id, 20 of name, 4
    // of count, 8 for value__, 2 of types, 4 of library id and 4 of value make 47.
    const std::string enumRecord = g.substr(g.find(std::string(1, '\x05') + Int32Bytes(-5)), 47);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Each reason is only a part of the expected message. The two long length prefixes sit on
    // either side of a limit: four 0xff bytes give 28 set bits and 0x07 brings them to 2147483647,
    // merely longer than the file, while 0x0f sets a 32nd bit. 45.00001f and 1.0000001f lie just
    // over their bounds.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"truncated", g.substr(0, 200), "ends early"},
        {"no header", Put(g, 0, "\x05"), "no header"},
        {"header id", Put(g, 5, Int32Bytes(0)), "header id"},
        {"format version", Put(g, 9, Int32Bytes(2)), "version 2.0"},
        {"root of another type", Put(g, 1, Int32Bytes(3)), "root is a MatchSettingsDto"},
        {"root id not in the file", Put(g, 1, Int32Bytes(9)), "root object 9"},
        {"renamed class", ReplaceOnce(g, Name("SettingsDto"), Name("SettingsDTO")), "unexpected class 'SettingsDTO'"},
        {"class in a namespace", ReplaceOnce(g, Name("SettingsDto"), Name("Elevens.SettingsDto")), "unexpected class"},
        {"renamed member", ReplaceOnce(g, Name("_halfLength"), Name("_halfLenght")), "member '_halfLenght'"},
        {"missing member", WithoutIsSoundEnabled(g), "has 3 members, not 4"},
        {"member count past the end",
         ReplaceOnce(g, Int32Bytes(2) + Name("_matchSettings"), Int32Bytes(0x7fffffff) + Name("_matchSettings")),
         "members, not 2"},
        {"Single member as Double",
         ReplaceOnce(g, "\x01\x0b" + Name("MatchDifficultyEnum"), "\x01\x06" + Name("MatchDifficultyEnum")),
         "'_halfLength' of MatchSettingsDto has another type"},
        {"Boolean member as Byte", ReplaceOnce(g, "\x01\x0b\x0b\x01", "\x02\x0b\x0b\x01"), "'_isSoundOn'"},
        {"class member as String", ReplaceOnce(g, std::string("\x04\x04\x10", 3), std::string("\x04\x01\x10", 3)),
         "'_soundSettings' of SettingsDto has another type"},
        {"class member of another class",
         ReplaceOnce(g, Name("MatchSettingsDto") + Int32Bytes(2), Name("MatchSettingsDtx") + Int32Bytes(2)),
         "'MatchSettingsDtx'"},
        {"undefined enum value", Put(g, DifficultyOffset(g), Int32Bytes(3)), "no value 3"},
        {"negative enum value", Put(g, DifficultyOffset(g), Int32Bytes(-1)), "no value -1"},
        {"dangling reference",
         ReplaceOnce(g, std::string(1, '\x09') + Int32Bytes(3), std::string(1, '\x09') + Int32Bytes(7)),
         "refers to object 7"},
        {"reference to the wrong class",
         ReplaceOnce(g, std::string(1, '\x09') + Int32Bytes(4), std::string(1, '\x09') + Int32Bytes(3)),
         "holds a MatchSettingsDto, not a SoundSettingsDto"},
        {"null member", ReplaceOnce(g, std::string(1, '\x09') + Int32Bytes(4), "\x0a"), "'_soundSettings' is null"},
        {"duplicate object id",
         ReplaceOnce(g, std::string(1, '\x05') + Int32Bytes(4), std::string(1, '\x05') + Int32Bytes(3)),
         "object id 3 appears twice"},
        {"undefined library", ReplaceOnce(g, "\x01\x0b\x0b\x01" + Int32Bytes(2), "\x01\x0b\x0b\x01" + Int32Bytes(9)),
         "library id 9"},
        {"unknown record", g.substr(0, g.size() - 1) + "\x11" + end, "unexpected record type 17"},
        {"object outside the graph",
         g.substr(0, g.size() - 1) + ReplaceOnce(enumRecord, Int32Bytes(-5), Int32Bytes(9)) + end,
         "not part of the settings"},
        {"bytes after the end", g + std::string(1, '\0'), "follow the end"},
        {"no message end", g.substr(0, g.size() - 1), "ends early"},
        {"Boolean holding 2", Put(g, RadarOffset(g), "\x02"), "'_isRadarOn' holds 2"},
        {"string longer than the file", ReplaceOnce(g, Name("SettingsDto"), "\xff\xff\xff\xff\x07SettingsDto"),
         "ends early"},
        {"string length over 31 bits", ReplaceOnce(g, Name("SettingsDto"), "\xff\xff\xff\xff\x0fSettingsDto"),
         "31 bits"},
        {"hostile nesting", NestedRoots(g, 20000), "nested too deeply"},
        {"half length NaN", PutFloat(g, HalfLengthOffset(g), std::nanf("")), "half length"},
        {"half length 0", PutFloat(g, HalfLengthOffset(g), 0.0f), "half length"},
        {"half length negative", PutFloat(g, HalfLengthOffset(g), -3.0f), "half length"},
        {"half length over 45", PutFloat(g, HalfLengthOffset(g), 45.00001f), "half length"},
        {"volume over 1", PutFloat(g, MusicOffset(g), 1.0000001f), "volume"},
        {"volume infinite", PutFloat(g, MusicOffset(g) + 4, std::numeric_limits<float>::infinity()), "volume"},
    };
    // The offsets above point where they should: writing the same value back changes nothing.
    ASSERT_EQ(PutFloat(g, HalfLengthOffset(g), 3.0f), g);
    ASSERT_EQ(PutFloat(g, MusicOffset(g), 0.6f), g);
    ASSERT_EQ(Put(g, DifficultyOffset(g), Int32Bytes(2)), g);
    ASSERT_EQ(Put(g, RadarOffset(g), "\x01"), g);
    // Depth 0 must still read, which ties the refusal at 20000 levels to the nesting and not to
    // the splicing. Those levels also repeat object id 1, yet the reason expected is the depth.
    ASSERT_TRUE(ReadSettingsGraph(NestedRoots(g, 0)).settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsReadResult read = ReadSettingsGraph(c.bytes);
        EXPECT_FALSE(read.settings);
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << "reason: " << read.reason;
    }
}

TEST(SettingsFileReader, QuotesNamesFromTheFileSafely) {
    const std::string g = WriteSettingsGraph(kDefaults);
    SettingsReadResult read = ReadSettingsGraph(
        ReplaceOnce(g, Name("SettingsDto"), Name(std::string("Set\n\"\0\xff", 7) + std::string(60, 'x'))));
    ASSERT_FALSE(read.settings);
    // Unprintable bytes come out as \x and two hex digits while the double quote stays as it is;
    // the long tail of x is cut and marked with dots.
    EXPECT_NE(read.reason.find("'Set\\x0a\"\\x00\\xff"), std::string::npos) << read.reason;
    EXPECT_NE(read.reason.find("...'"), std::string::npos) << read.reason;
    for (char c : read.reason) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << read.reason;
}

// Every prefix of a good file, and every byte of it changed: each gives a record (that
// writes and reads back the same) or none with a reason. Run under the sanitiser build too.
TEST(SettingsFileReader, SurvivesEveryTruncationAndEveryFlippedByte) {
    const std::string g = WriteSettingsGraph(Record(true, 4.0f, MatchDifficultyEnum::Hard, true, 0.5f, 0.75f));
    // Stops one short of the full size, since the whole file is valid. The last prefix lacks only
    // the message end byte.
    for (std::size_t n = 0; n < g.size(); ++n) {
        SettingsReadResult read = ReadSettingsGraph(g.substr(0, n));
        ASSERT_FALSE(read.settings) << "a prefix of " << n << " bytes was read";
        ASSERT_FALSE(read.reason.empty());
    }
    // 17 header bytes, the library record's type byte, its four-byte id and one length byte put
    // the name at offset 23. One length byte is enough only while the name stays under 128 bytes.
    const std::size_t libraryStart = 17 + 1 + 4 + 1;
    const std::size_t libraryEnd = libraryStart + SettingsLibraryName.size();
    int accepted = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        for (int mask : {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0xff}) {
            std::string bytes = g;
            bytes[i] = static_cast<char>(bytes[i] ^ mask);
            SettingsReadResult read = ReadSettingsGraph(bytes);
            if (!read.settings) {
                ASSERT_FALSE(read.reason.empty()) << "byte " << i;
                continue;
            }
            ++accepted;
            ASSERT_TRUE(read.reason.empty());
            // An accepted change may alter the record, for example turn the radar flag from 1 to
            // 0, so the round trip is checked against what was read and not against the original.
            SettingsReadResult again = ReadSettingsGraph(WriteSettingsGraph(*read.settings));
            ASSERT_TRUE(again.settings) << again.reason;
            ASSERT_TRUE(SameSettings(*again.settings, *read.settings)) << "byte " << i;
        }
        // Whatever the library is called, the file reads.
        if (i >= libraryStart && i < libraryEnd) {
            std::string bytes = g;
            bytes[i] = '#';
            EXPECT_TRUE(ReadSettingsGraph(bytes).settings) << "library name byte " << i;
        }
    }
    // Shows that the round trip inside the loop really ran.
    EXPECT_GT(accepted, 0);
}
