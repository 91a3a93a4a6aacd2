/*
 * Reads a whole file in binary mode, so line endings arrive unchanged, and reports a failed open
 * or read as a ContentError carrying the path.
 */
#include "game/Data/LoaderSupport.h"

#include <fstream>
#include <iterator>

namespace content {

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::ContentError(path, "", "cannot open the file");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw engine::ContentError(path, "", "cannot read the file");
    return text;
}

}  // namespace content
