#pragma once
// A look at a font file before the text renderer reads it. The renderer trusts its font:
// random bytes stop it on an assertion and a cut-short or damaged file sends it reading
// past the end of its tables. So the table directory of a TrueType/OpenType file is
// checked here, each table against the file's size and its checksum.

#include <string>
#include <string_view>

namespace engine {

// Why `bytes` are no font the text renderer can read safely; empty when they are one.
std::string FontProblem(std::string_view bytes);

// Throws ContentError naming `path` when the file cannot be read or FontProblem finds a
// fault in it.
void CheckFontFile(const std::string& path);

}  // namespace engine
