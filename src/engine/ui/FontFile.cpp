/*
 * Vets a font's bytes before they are used, returning the first problem found as text, or an empty
 * string. The checks build on each other: the header must fit before the version and table count
 * are read, the directory before its records, and each table's range before its checksum. The tags
 * collected on the way then show whether the required tables and a set of outlines are there. The
 * file-level check turns a problem into a ContentError.
 */
#include "engine/ui/FontFile.h"

#include <cstdint>
#include <optional>
#include <set>

#include "engine/core/ContentError.h"
#include "engine/services/Storage.h"

namespace engine {

namespace {

// Big-endian read without a bounds check: the caller makes sure that at + 3 lies inside `b`. The
// unsigned char casts keep bytes from 0x80 up from spreading sign bits over the others.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]));
}

// The sum of the table as big-endian 32-bit words, the last one padded with zeros. The
// 'head' table's checksum is taken with its checkSumAdjustment (bytes 8 to 11) as zero.
std::uint32_t TableChecksum(std::string_view table, bool isHead) {
    // Unsigned overflow is intended: the sum is taken modulo 2^32.
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < table.size(); at += 4) {
        if (isHead && at == 8) continue;
        // The bytes 01 02 03 04 05 make the words 0x01020304 and 0x05000000, which sum to
        // 0x06020304.
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (at + k < table.size() ? static_cast<unsigned char>(table[at + k]) : 0u);
        sum += word;
    }
    return sum;
}

// Turns 0x68656164 into "head". Unprintable bytes become '?', which keeps the error messages
// readable.
std::string Tag(std::uint32_t tag) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>(tag >> shift & 0xff);
        s += c >= 0x20 && c < 0x7f ? c : '?';
    }
    return s;
}

constexpr std::uint32_t kTrueType = 0x00010000;
constexpr std::uint32_t kAppleTrueType = 0x74727565;  // 'true'
constexpr std::uint32_t kOpenTypeCff = 0x4f54544f;    // 'OTTO'
constexpr std::size_t kDirectoryStart = 12;
constexpr std::size_t kRecordSize = 16;

}  // namespace

std::string FontProblem(std::string_view bytes) {
    if (bytes.size() < kDirectoryStart) return "not a font: " + std::to_string(bytes.size()) + " bytes";
    const std::uint32_t version = U32(bytes, 0);
    if (version != kTrueType && version != kAppleTrueType && version != kOpenTypeCff)
        return "not a TrueType or OpenType font (it starts with '" + Tag(version) + "')";
    const std::size_t tables = U16(bytes, 4);
    if (tables == 0) return "the font has no tables";
    // Ten tables need 12 + 10 * 16 = 172 bytes. Once this holds, the record reads in the loop stay
    // in range.
    if (kDirectoryStart + tables * kRecordSize > bytes.size()) return "the font's table directory is cut short";
    std::set<std::string> present;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = kDirectoryStart + i * kRecordSize;
        const std::string tag = Tag(U32(bytes, record));
        const std::uint32_t checksum = U32(bytes, record + 4);
        // 64-bit values keep the sum below from wrapping: 0xfffffff0 + 0x20 would be 0x10 in 32
        // bits and pass the size test.
        const std::uint64_t offset = U32(bytes, record + 8);
        const std::uint64_t length = U32(bytes, record + 12);
        if (offset + length > bytes.size())
            return "the font's table '" + tag + "' ends past the end of the file (cut short?)";
        const std::string_view table = bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        if (TableChecksum(table, tag == "head") != checksum)
            return "the font's table '" + tag + "' is damaged (checksum)";
        present.insert(tag);
    }
    for (const char* needed : {"cmap", "head", "hhea", "hmtx", "maxp"})
        if (!present.count(needed)) return std::string("the font has no '") + needed + "' table";
    // TrueType outlines need both 'glyf' and 'loca'; the alternative is 'CFF ', whose trailing
    // space belongs to the four-character tag.
    if (!(present.count("glyf") && present.count("loca")) && !present.count("CFF "))
        return "the font has no glyph outlines";
    return {};
}

void CheckFontFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) throw ContentError(path, "", "cannot read the font");
    if (std::string problem = FontProblem(*bytes); !problem.empty()) throw ContentError(path, "", problem);
}

}  // namespace engine
