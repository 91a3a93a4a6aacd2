/*
 * Turns a SettingsDto into a binary object graph and back, in the layout that .NET's
 * BinaryFormatter uses for classes with typed members. Both directions are driven by the same
 * ClassLayout tables: GraphWriter emits names and types from them, and GraphReader demands an
 * exact match. Reading has two phases: Read first parses records into objects_, indexed by id,
 * until MessageEnd; then Build follows the references from the root, checks the values and fills
 * the settings. Any mismatch stops the read, and the first reason recorded is the one reported.
 */
#include "game/Data/SettingsFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <vector>

namespace {

// Record, member-type and primitive-type codes of the format.
enum Record : std::uint8_t {
    // These numbers are the bytes stored in the file, so changing one makes existing files
    // unreadable.
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};
enum BinaryType : std::uint8_t {
    // Of these codes the layouts below produce only PrimitiveType and ClassType; MemberTypes
    // refuses a member that carries another one.
    PrimitiveType = 0,
    StringType = 1,
    ObjectType = 2,
    SystemClassType = 3,
    ClassType = 4,
    ObjectArrayType = 5,
    StringArrayType = 6,
    PrimitiveArrayType = 7,
};
enum Primitive : std::uint8_t { BooleanPrim = 1, Int32Prim = 8, SinglePrim = 11 };

// Object ids as the serialiser hands them out for this graph: the root, the library, the
// two referenced records, and the inline enum value (value types get negative ids).
constexpr std::int32_t kRootId = 1;
// The writer uses this id both where it defines the library and after each class, and the reader
// requires the definition to come first.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kMatchSettingsId = 3;
constexpr std::int32_t kSoundSettingsId = 4;
// Must differ from the other ids: the reader registers inline objects in the same id map and
// refuses a duplicate.
constexpr std::int32_t kDifficultyValueId = -5;

// The graph holds no more than an enum inside a record inside the root; anything deeper is
// not a settings file, and the bound keeps hostile nesting from exhausting the stack.
constexpr int kMaxNesting = 4;

// Decides both how a member's type is described and how its value is stored; Class means a nested
// or referenced object, the others a bare primitive.
enum class Kind { Boolean, Single, Int32, Class };

struct MemberLayout {
    std::string_view name;
    Kind kind;
    std::string_view className;  // for Kind::Class
};

struct ClassLayout {
    std::string_view name;
    std::span<const MemberLayout> members;
};

// The order of entries in these tables is the order in the file and also the index into
// Object::values. Build picks members by position, so inserting or moving an entry means changing
// the indices there and the order of writes in WriteSettingsGraph.
constexpr std::array<MemberLayout, 2> kSettingsMembers{{
    {"_matchSettings", Kind::Class, "MatchSettingsDto"},
    {"_soundSettings", Kind::Class, "SoundSettingsDto"},
}};
constexpr std::array<MemberLayout, 3> kMatchMembers{{
    {"_isRadarOn", Kind::Boolean, {}},
    {"_halfLength", Kind::Single, {}},
    {"_matchDifficulty", Kind::Class, "MatchDifficultyEnum"},
}};
constexpr std::array<MemberLayout, 4> kSoundMembers{{
    {"_isSoundOn", Kind::Boolean, {}},
    {"_musicVolume", Kind::Single, {}},
    {"_soundVolume", Kind::Single, {}},
    {"isSoundEnabled", Kind::Boolean, {}},
}};
// The enum is stored as an object whose single member is its underlying 32-bit number.
constexpr std::array<MemberLayout, 1> kDifficultyMembers{{
    {"value__", Kind::Int32, {}},
}};

constexpr ClassLayout kSettingsClass{"SettingsDto", kSettingsMembers};
constexpr ClassLayout kMatchClass{"MatchSettingsDto", kMatchMembers};
constexpr ClassLayout kSoundClass{"SoundSettingsDto", kSoundMembers};
constexpr ClassLayout kDifficultyClass{"MatchDifficultyEnum", kDifficultyMembers};
// Classes missing from this list are refused by ClassRecord, so a new layout has to be added here
// as well.
constexpr std::array<const ClassLayout*, 4> kClasses{&kSettingsClass, &kMatchClass, &kSoundClass, &kDifficultyClass};

// Returns a pointer to the static table entry itself, which lets Resolve and Build compare classes
// by address instead of by name.
const ClassLayout* FindClass(std::string_view name) {
    for (const ClassLayout* c : kClasses)
        if (c->name == name) return c;
    return nullptr;
}

std::uint8_t PrimitiveOf(Kind kind) {
    switch (kind) {
        case Kind::Boolean:
            return BooleanPrim;
        case Kind::Single:
            return SinglePrim;
        case Kind::Int32:
            return Int32Prim;
        case Kind::Class:
            // Both callers branch on Kind::Class beforehand, so the 0 below is never written to or
            // compared with a file.
            break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Writing

class GraphWriter {
public:
    void Byte(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void Int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        // Low byte first whatever the machine's own byte order: 0x01020304 goes out as 04 03 02
        // 01.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
    }
    void Single(float v) {
        std::uint32_t bits = 0;
        // Copies the bit pattern rather than converting the value, so 3.0f (0x40400000) is stored
        // as 00 00 40 40 and comes back exactly.
        std::memcpy(&bits, &v, sizeof bits);
        Int32(static_cast<std::int32_t>(bits));
    }
    void Boolean(bool v) { Byte(v ? 1 : 0); }
    // Length-prefixed string: the length in 7-bit groups, low group first.
    void String(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            // The high bit says that another group follows; the cast drops everything above the
            // low eight bits. A length of 300 gives 0xAC, then 300 >> 7 = 2 ends the loop and
            // gives 0x02.
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
        out_.append(s);
    }
    // The record that opens an object: its class, member names and member types. The
    // member values follow.
    void ClassRecord(std::int32_t id, const ClassLayout& layout) {
        Byte(ClassWithMembersAndTypes);
        Int32(id);
        String(layout.name);
        Int32(static_cast<std::int32_t>(layout.members.size()));
        for (const MemberLayout& m : layout.members) String(m.name);
        // The type codes of all members come first as one block, and only then the details for
        // each. For the match class that is 0, 0, 4, followed by 1, 11, and the enum's class name
        // with its library id.
        for (const MemberLayout& m : layout.members) Byte(m.kind == Kind::Class ? ClassType : PrimitiveType);
        for (const MemberLayout& m : layout.members) {
            if (m.kind != Kind::Class) {
                Byte(PrimitiveOf(m.kind));
                continue;
            }
            String(m.className);
            Int32(kLibraryId);
        }
        // This last id is the library of the class itself, not of a member.
        Int32(kLibraryId);
    }
    // Moves the buffer out, so the writer is finished after this call.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// ---------------------------------------------------------------------------------------
// Reading

struct Value {
    // Tells which of the fields below holds the value; MemberTypes sets it from the layout.
    Kind kind = Kind::Boolean;
    bool boolean = false;
    float single = 0.0f;
    std::int32_t int32 = 0;
    // Kind::Class: either a reference to an object id or an object written in place.
    bool inlineObject = false;
    // Meaningful only when inlineObject is false; otherwise objectIndex gives the position in
    // objects_ directly.
    std::int32_t referenceId = 0;
    std::size_t objectIndex = 0;
    std::int32_t declaredLibrary = 0;  // the library the member's type is said to live in
};

struct Object {
    const ClassLayout* layout = nullptr;
    std::int32_t libraryId = 0;
    std::vector<Value> values;
    // Set once Build has reached the object from the root; it exposes both shared objects and
    // leftover ones.
    bool used = false;
};

// A name from the file, fit to be quoted in a log line: printable ASCII, the rest escaped,
// long names cut.
std::string Quote(std::string_view name) {
    static const char* hex = "0123456789abcdef";
    std::string out = "'";
    for (std::size_t i = 0; i < name.size() && i < 40; ++i) {
        // Unsigned, so that bytes from 0x80 up give an index of 8 to 15 in hex instead of a
        // negative one.
        const auto c = static_cast<unsigned char>(name[i]);
        // The backslash and the quote are escaped too, so the quoted text cannot be mistaken for
        // an escape or end early: a quote inside a name becomes \x27.
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    // The limit counts bytes of the name, not of the output; 40 escaped bytes still take 160
    // characters.
    if (name.size() > 40) out += "...";
    return out + "'";
}

class GraphReader {
public:
    // Keeps only a view, and the names read from it are views as well, so the bytes must outlive
    // the reader. Reasons are copied into their own string.
    explicit GraphReader(std::string_view bytes) : data_(bytes) {}

    std::optional<SettingsDto> Read();
    const std::string& Reason() const { return reason_; }

private:
    // Keeps the first reason, which is the one nearest the cause, and returns false so that
    // callers can write return Fail(...).
    bool Fail(std::string why) {
        if (reason_.empty()) reason_ = std::move(why);
        return false;
    }
    bool Need(std::size_t n) {
        // Written as a subtraction because pos_ never passes the end, whereas pos_ + n could wrap
        // for a huge n.
        if (data_.size() - pos_ >= n) return true;
        return Fail("the file ends early (at byte " + std::to_string(data_.size()) + ")");
    }
    bool Byte(std::uint8_t& v);
    bool Int32(std::int32_t& v);
    bool Single(float& v);
    bool String(std::string_view& s);

    bool Header();
    bool Library();
    bool ClassRecord(int nesting, std::size_t& index);
    bool MemberTypes(const ClassLayout& layout, std::vector<Value>& values);
    bool MemberValue(const MemberLayout& member, int nesting, Value& value);
    bool Register(std::int32_t id, std::size_t index);

    const Object* Resolve(const Value& value, const ClassLayout& expected, std::string_view member);
    bool Build(SettingsDto& settings);

    std::string_view data_;
    std::size_t pos_ = 0;
    std::string reason_;
    std::int32_t rootId_ = 0;
    // Filled as the library records arrive; classes and members may name only ids already present
    // here.
    std::map<std::int32_t, std::string_view> libraries_;
    std::vector<Object> objects_;
    std::map<std::int32_t, std::size_t> byId_;
};

bool GraphReader::Byte(std::uint8_t& v) {
    if (!Need(1)) return false;
    v = static_cast<std::uint8_t>(data_[pos_++]);
    return true;
}

bool GraphReader::Int32(std::int32_t& v) {
    // Checks all four bytes up front, so a short file leaves pos_ where it was.
    if (!Need(4)) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data_[pos_++])) << (8 * i);
    v = static_cast<std::int32_t>(u);
    return true;
}

bool GraphReader::Single(float& v) {
    std::int32_t raw = 0;
    if (!Int32(raw)) return false;
    const auto bits = static_cast<std::uint32_t>(raw);
    // Accepts any bit pattern, including NaN and infinity; the range checks in Build turn those
    // away.
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool GraphReader::String(std::string_view& s) {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        std::uint8_t b = 0;
        if (!Byte(b)) return false;
        // The fifth group starts at bit 28, so only three of its bits fit below bit 31. A
        // continuation flag also exceeds 0x07, which ends the loop after five bytes at the latest.
        if (group == 4 && b > 0x07) return Fail("a string length does not fit 31 bits");
        length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * group);
        if (!(b & 0x80)) break;
    }
    // Checked before the view is taken because substr would quietly return a shorter piece at the
    // end of the data.
    if (!Need(length)) return false;
    s = data_.substr(pos_, length);
    pos_ += length;
    return true;
}

bool GraphReader::Header() {
    std::uint8_t type = 0;
    if (!Byte(type)) return false;
    if (type != SerializedStreamHeader) return Fail("not a serialised object graph (no header record)");
    // The root id is only noted here; whether such an object exists can be told once all records
    // are read, in Build.
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
    if (headerId != -1) return Fail("the header id is " + std::to_string(headerId) + ", not -1");
    if (major != 1 || minor != 0)
        return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + ", not 1.0");
    return true;
}

bool GraphReader::Library() {
    std::int32_t id = 0;
    std::string_view name;
    if (!Int32(id) || !String(name)) return false;
    // emplace leaves an existing entry alone and reports false, which is how a repeated id is
    // noticed.
    if (!libraries_.emplace(id, name).second) return Fail("library id " + std::to_string(id) + " appears twice");
    return true;
}

bool GraphReader::Register(std::int32_t id, std::size_t index) {
    if (!byId_.emplace(id, index).second) return Fail("object id " + std::to_string(id) + " appears twice");
    return true;
}

// Member names were checked already; here come the member types, which must be exactly
// those of the class.
bool GraphReader::MemberTypes(const ClassLayout& layout, std::vector<Value>& values) {
    const std::size_t count = layout.members.size();
    if (!Need(count)) return false;
    std::vector<std::uint8_t> binaryTypes(count);
    // The results can be ignored because Need(count) has already made sure of these bytes.
    for (std::uint8_t& t : binaryTypes) Byte(t);
    for (std::size_t i = 0; i < count; ++i) {
        const MemberLayout& m = layout.members[i];
        const std::string wrongType =
            "member " + Quote(m.name) + " of " + std::string(layout.name) + " has another type";
        Value& v = values[i];
        v.kind = m.kind;
        // Must consume the details in the same order as GraphWriter::ClassRecord writes them: one
        // byte for a primitive, a class name and library id for a class.
        if (m.kind != Kind::Class) {
            std::uint8_t primitive = 0;
            if (binaryTypes[i] != PrimitiveType) return Fail(wrongType);
            if (!Byte(primitive)) return false;
            if (primitive != PrimitiveOf(m.kind)) return Fail(wrongType);
            continue;
        }
        std::string_view typeName;
        if (binaryTypes[i] != ClassType) return Fail(wrongType);
        if (!String(typeName) || !Int32(v.declaredLibrary)) return false;
        if (typeName != m.className) return Fail(wrongType + " (" + Quote(typeName) + ")");
        if (!libraries_.count(v.declaredLibrary))
            return Fail("member " + Quote(m.name) + " names library id " + std::to_string(v.declaredLibrary) +
                        ", which is not defined");
    }
    return true;
}

bool GraphReader::MemberValue(const MemberLayout& member, int nesting, Value& v) {
    switch (member.kind) {
        case Kind::Boolean: {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            // Only 0 and 1 are accepted, so a misaligned read tends to show up here instead of
            // passing as true.
            if (b > 1) return Fail("member " + Quote(member.name) + " holds " + std::to_string(b) + ", not a Boolean");
            v.boolean = b == 1;
            return true;
        }
        case Kind::Single:
            return Single(v.single);
        case Kind::Int32:
            return Int32(v.int32);
        case Kind::Class:
            break;
    }
    std::uint8_t type = 0;
    if (!Byte(type)) return false;
    // The id is not looked up yet, since the object may come later in the file. WriteSettingsGraph
    // relies on this: the root refers to ids 3 and 4 before their records appear.
    if (type == MemberReference) return Int32(v.referenceId);
    if (type == ClassWithMembersAndTypes) {
        v.inlineObject = true;
        // The caller's object is still a local there, so this reference stays valid while the
        // nested record grows objects_.
        return ClassRecord(nesting + 1, v.objectIndex);
    }
    if (type == ObjectNull) return Fail("member " + Quote(member.name) + " is null");
    return Fail("unexpected record type " + std::to_string(type) + " in member " + Quote(member.name));
}

bool GraphReader::ClassRecord(int nesting, std::size_t& index) {
    // Top-level records start at 0 and each inline object adds one. Files from WriteSettingsGraph
    // reach 1, for the difficulty inside the match settings.
    if (nesting > kMaxNesting) return Fail("records nested too deeply");
    std::int32_t id = 0, memberCount = 0;
    std::string_view className;
    if (!Int32(id) || !String(className) || !Int32(memberCount)) return false;
    const ClassLayout* layout = FindClass(className);
    if (!layout) return Fail("unexpected class " + Quote(className));
    // The count from the file is only compared, never used to size anything; the vectors are sized
    // from the layout. A negative count simply fails to match.
    if (memberCount != static_cast<std::int32_t>(layout->members.size()))
        return Fail(std::string(layout->name) + " has " + std::to_string(memberCount) + " members, not " +
                    std::to_string(layout->members.size()));
    for (const MemberLayout& m : layout->members) {
        std::string_view name;
        if (!String(name)) return false;
        if (name != m.name)
            return Fail(std::string(layout->name) + " has member " + Quote(name) + " where " + Quote(m.name) +
                        " belongs");
    }
    Object object;
    object.layout = layout;
    object.values.resize(layout->members.size());
    if (!MemberTypes(*layout, object.values) || !Int32(object.libraryId)) return false;
    if (!libraries_.count(object.libraryId))
        return Fail(std::string(layout->name) + " names library id " + std::to_string(object.libraryId) +
                    ", which is not defined");
    // Values follow in layout order, and an inline object among them is parsed completely before
    // the next member.
    for (std::size_t i = 0; i < layout->members.size(); ++i)
        if (!MemberValue(layout->members[i], nesting, object.values[i])) return false;
    // Taken after the members are read, because inline objects have been appended in the meantime.
    // An inner object therefore has a lower index than the one that holds it.
    index = objects_.size();
    objects_.push_back(std::move(object));
    return Register(id, index);
}

// Finds the object behind a class member and claims it for that member. Returns null, with the
// reason recorded, if it is absent, of the wrong class or library, or already claimed.
const Object* GraphReader::Resolve(const Value& value, const ClassLayout& expected, std::string_view member) {
    std::size_t index = value.objectIndex;
    if (!value.inlineObject) {
        auto it = byId_.find(value.referenceId);
        if (it == byId_.end()) {
            Fail("member " + Quote(member) + " refers to object " + std::to_string(value.referenceId) +
                 ", which is not in the file");
            return nullptr;
        }
        index = it->second;
    }
    Object& object = objects_[index];
    if (object.layout != &expected) {
        Fail("member " + Quote(member) + " holds a " + std::string(object.layout->name) + ", not a " +
             std::string(expected.name));
        return nullptr;
    }
    // Compares ids, not library names: the id given with the member's type must equal the one
    // given at the end of the object's own record.
    if (object.libraryId != value.declaredLibrary) {
        Fail("member " + Quote(member) + " holds an object of another library");
        return nullptr;
    }
    if (object.used) {
        Fail("object of member " + Quote(member) + " is shared");
        return nullptr;
    }
    object.used = true;
    // Remains valid through Build because objects_ no longer grows once parsing has ended.
    return &object;
}

bool GraphReader::Build(SettingsDto& settings) {
    auto root = byId_.find(rootId_);
    if (root == byId_.end()) return Fail("the root object " + std::to_string(rootId_) + " is not in the file");
    Object& top = objects_[root->second];
    if (top.layout != &kSettingsClass)
        return Fail("the root is a " + std::string(top.layout->name) + ", not a SettingsDto");
    top.used = true;
    const Object* match = Resolve(top.values[0], kMatchClass, kSettingsMembers[0].name);
    // Each step runs only if the earlier ones succeeded, so a null pointer is never followed and a
    // null level stands for a failure in any of the three.
    const Object* sound = match ? Resolve(top.values[1], kSoundClass, kSettingsMembers[1].name) : nullptr;
    const Object* level = match && sound ? Resolve(match->values[2], kDifficultyClass, kMatchMembers[2].name) : nullptr;
    if (!level) return false;
    // Everything reachable is marked by now, so an unmarked object is a surplus record, for
    // instance a second SoundSettingsDto that no member refers to.
    for (const Object& o : objects_)
        if (!o.used)
            return Fail("the file holds a " + std::string(o.layout->name) + " that is not part of the settings");

    const std::int32_t difficulty = level->values[0].int32;
    // Checked before the cast below, so that only numbers from 0 up to the enum's count minus one
    // become a MatchDifficultyEnum.
    if (difficulty < 0 || difficulty >= static_cast<std::int32_t>(EnumCount<MatchDifficultyEnum>()))
        return Fail("MatchDifficultyEnum has no value " + std::to_string(difficulty));
    const float halfLength = match->values[1].single;
    if (!IsUsableHalfLength(halfLength))
        return Fail("the half length " + std::to_string(halfLength) + " is not usable");
    const float music = sound->values[1].single, sfx = sound->values[2].single;
    if (!IsUsableVolume(music) || !IsUsableVolume(sfx)) return Fail("a volume lies outside 0 to 1");

    // The target is written only after every check has passed, so a refused file never leaves it
    // half filled.
    settings.SetMatchSettings(
        MatchSettingsDto(match->values[0].boolean, halfLength, static_cast<MatchDifficultyEnum>(difficulty)));
    // isSoundEnabled is read and dropped: nothing in the game keeps it.
    settings.SetSoundSettings(SoundSettingsDto(sound->values[0].boolean, music, sfx));
    return true;
}

std::optional<SettingsDto> GraphReader::Read() {
    if (data_.empty()) {
        Fail("the file is empty");
        return std::nullopt;
    }
    if (!Header()) return std::nullopt;
    // Libraries and classes may alternate at this level, provided that a library precedes the
    // classes naming it. The loop ends at MessageEnd or at the first failure, and running out of
    // bytes counts as a failure.
    for (;;) {
        std::uint8_t type = 0;
        if (!Byte(type)) return std::nullopt;
        if (type == MessageEnd) break;
        std::size_t index = 0;
        bool ok = false;
        if (type == BinaryLibrary) {
            ok = Library();
        } else if (type == ClassWithMembersAndTypes) {
            ok = ClassRecord(0, index);
        } else {
            // Byte has already stepped past the type, hence the minus one to give its own
            // position.
            ok = Fail("unexpected record type " + std::to_string(type) + " at byte " + std::to_string(pos_ - 1));
        }
        if (!ok) return std::nullopt;
    }
    // MessageEnd has to be the last byte, so appended data makes the whole file unusable.
    if (pos_ != data_.size()) {
        Fail(std::to_string(data_.size() - pos_) + " bytes follow the end of the graph");
        return std::nullopt;
    }
    SettingsDto settings;
    if (!Build(settings)) return std::nullopt;
    return settings;
}

}  // namespace

// Zero is excluded and 45 included. NaN fails both comparisons and is refused, which would not
// hold if the test were turned round to look for values outside the range.
bool IsUsableHalfLength(float minutes) { return minutes > 0.0f && minutes <= 45.0f; }
// Both ends count as usable, so a volume of exactly 0 or 1 is kept; NaN is refused here too.
bool IsUsableVolume(float volume) { return volume >= 0.0f && volume <= 1.0f; }

// Writes the values as they are, without the checks made on reading. A record with a half length
// of 0, which is what a default MatchSettingsDto holds, gives a graph that ReadSettingsGraph
// refuses.
std::string WriteSettingsGraph(const SettingsDto& settings) {
    const MatchSettingsDto& match = settings.MatchSettings();
    const SoundSettingsDto& sound = settings.SoundSettings();
    GraphWriter w;
    w.Byte(SerializedStreamHeader);
    w.Int32(kRootId);
    w.Int32(-1);  // no header objects
    w.Int32(1);   // format version 1.0
    w.Int32(0);
    w.Byte(BinaryLibrary);
    w.Int32(kLibraryId);
    w.String(SettingsLibraryName);

    // The values after each class record must follow the order of its layout table, since nothing
    // in the file marks which member a value belongs to.
    w.ClassRecord(kRootId, kSettingsClass);
    w.Byte(MemberReference);
    w.Int32(kMatchSettingsId);
    w.Byte(MemberReference);
    w.Int32(kSoundSettingsId);

    w.ClassRecord(kMatchSettingsId, kMatchClass);
    w.Boolean(match.IsRadarOn());
    w.Single(match.HalfLength());
    // An enum is a value type: it goes in place, as a record of its own with one member.
    w.ClassRecord(kDifficultyValueId, kDifficultyClass);
    w.Int32(static_cast<std::int32_t>(match.MatchDifficulty()));

    w.ClassRecord(kSoundSettingsId, kSoundClass);
    w.Boolean(sound.IsSoundOn());
    w.Single(sound.MusicVolume());
    w.Single(sound.SfxVolume());
    w.Boolean(false);  // isSoundEnabled: stored, never set

    w.Byte(MessageEnd);
    return w.Take();
}

// Gives either settings or a reason. Every failing path in the reader goes through Fail, so the
// reason is not empty when the settings are missing.
SettingsReadResult ReadSettingsGraph(std::string_view bytes) {
    GraphReader reader(bytes);
    SettingsReadResult result;
    result.settings = reader.Read();
    if (!result.settings) result.reason = reader.Reason();
    return result;
}
