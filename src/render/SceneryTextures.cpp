/*
 * Paints small RGBA pictures in memory from filled rectangles and a 5 by 7 bitmap alphabet.
 * SceneryTexture maps a name to one painter; each painter starts from a Blank image and layers
 * Fill bands and CentreText over it. Text ends up as rectangles too: CentreText picks a scale with
 * BlockTextWidth, DrawBlockText looks up each glyph with Find, and Fill writes the cells through
 * Put. Later calls overwrite earlier ones without blending, so the order of calls within a painter
 * decides what shows.
 */
#include "render/SceneryTextures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace render {

namespace {

// One character's picture, with rows in drawing order and '#' for an inked cell. Every row must
// hold five characters, because DrawBlockText reads columns 0 to 4 without checking the length.
struct Glyph {
    char c;
    std::array<const char*, 7> rows;
};

// clang-format off
const Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "    #", "    #", "    #", "    #", "#   #", " ### "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'&', {" ##  ", "#  # ", " ##  ", " ##  ", "#  ##", "#  # ", " ## #"}},
    {'\'', {"  #  ", "  #  ", "     ", "     ", "     ", "     ", "     "}},
    {':', {"     ", "  #  ", "     ", "     ", "     ", "  #  ", "     "}},
};
// clang-format on

const Glyph* Find(char c) {
    // Folds lower case onto the capitals in the table. The cast to unsigned char matters because
    // toupper is undefined for negative values, which a plain char above 127 can be.
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == up) return &g;
    // Space has no table entry either, so a null result is the normal way to get a blank cell.
    return nullptr;
}

// Writes one opaque pixel and ignores positions outside the image, so callers may draw partly over
// an edge.
void Put(Image& img, int x, int y, const Rgb& c) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    // Pixels lie row by row, four bytes each: in a 3072-wide image, x = 2 and y = 1 start at byte
    // (3072 + 2) * 4 = 12296. The casts come before the multiplication so that it is done in
    // size_t.
    std::uint8_t* px =
        &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) *
                  4];
    // The clamp comes first because converting a float outside the byte range is undefined. The
    // fraction is dropped, so 0.5 becomes 127.
    px[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
    px[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
    px[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
    px[3] = 255;
}

// Gives an image of one opaque colour. The sizes must not be negative, since they are cast to an
// unsigned type for the allocation.
Image Blank(int w, int h, const Rgb& c) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Put(img, x, y, c);
    return img;
}

// Covers x0 up to but not including x1, and likewise for y, so neighbouring rectangles can share
// an edge value without overlapping. An empty or reversed range paints nothing.
void Fill(Image& img, int x0, int y0, int x1, int y1, const Rgb& c) {
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) Put(img, x, y, c);
}

// Text centred in a box; the largest scale that fits.
void CentreText(Image& img, int x0, int y0, int x1, int y1, std::string_view text, const Rgb& c, int maxScale) {
    // Starts at maxScale and steps down until both width and height fit, but never below 1; text
    // too wide even then spills out of the box evenly on both sides. In the 356 by 44 box of an
    // advert panel, "VOLT" keeps scale 6 (138 by 42), while "NORTHWIND AIR" needs 462 at 6 and 385
    // at 5, and so drops to 4 (308).
    int scale = maxScale;
    while (scale > 1 && (BlockTextWidth(text, scale) > x1 - x0 || 7 * scale > y1 - y0)) --scale;
    const int w = BlockTextWidth(text, scale);
    DrawBlockText(img, x0 + (x1 - x0 - w) / 2, y0 + (y1 - y0 - 7 * scale) / 2, scale, text, c);
}

// One advert panel's text and colours. kBrands must fill all kAdvertPanels entries: a missing one
// would have a null name, which cannot become a string_view.
struct Brand {
    const char* name;
    std::uint32_t background, ink, accent;
};

// Invented sponsors of the league.
const Brand kBrands[kAdvertPanels] = {
    {"FIZZ COLA", 0xd32f2f, 0xffffff, 0xffcdd2}, {"NORTHWIND AIR", 0x1565c0, 0xffeb3b, 0x90caf9},
    {"VOLT", 0x212121, 0xff9800, 0x424242},      {"GREENLEAF BANK", 0x2e7d32, 0xffffff, 0xa5d6a7},
    {"ELEVENS", 0xffffff, 0x1a237e, 0x1a237e},   {"PURPLE PIXEL", 0x6a1b9a, 0xffffff, 0xce93d8},
    {"SUNRISE", 0xf9a825, 0x212121, 0xfff59d},   {"TIDE MOBILE", 0x00838f, 0xffffff, 0x80deea},
};

// 64 texels a metre along, the board's 0.9 m in 56 rows.
Image Adverts() {
    // The panel width is kAdvertPanelLength at this density, 6 * 64 = 384, so the two must change
    // together. Eight panels make a strip 3072 pixels wide.
    const int panelW = 384, h = 56;
    Image img = Blank(panelW * kAdvertPanels, h, Rgb{1, 1, 1});
    for (int i = 0; i < kAdvertPanels; ++i) {
        const Brand& b = kBrands[i];
        const int x0 = i * panelW;
        Fill(img, x0, 0, x0 + panelW, h, HexColour(b.background));
        // A band along the top and the bottom in the brand's second colour.
        Fill(img, x0, 0, x0 + panelW, 4, HexColour(b.accent));
        Fill(img, x0, h - 4, x0 + panelW, h, HexColour(b.accent));
        // The box stays clear of the 4-pixel bands and the seam, and its 44 rows leave just enough
        // room for the 42 that scale 6 takes.
        CentreText(img, x0 + 14, 6, x0 + panelW - 14, h - 6, b.name, HexColour(b.ink), 6);
        // The seam between two boards.
        Fill(img, x0, 0, x0 + 2, h, Scale(HexColour(b.background), 0.6f));
    }
    return img;
}

// Cloth colour with a trim band along the top and bottom edges and the slogan between them. The
// text box is 976 by 72: "ELEVENS FOOTBALL" fits at scale 9 (855 wide), but "WELCOME TO THE ARENA"
// would need 1071 and is drawn at 8 (952).
Image Banner(std::string_view slogan, std::uint32_t cloth, std::uint32_t ink, std::uint32_t trim) {
    const int w = 1024, h = 96;
    Image img = Blank(w, h, HexColour(cloth));
    Fill(img, 0, 0, w, 8, HexColour(trim));
    Fill(img, 0, h - 8, w, h, HexColour(trim));
    CentreText(img, 24, 12, w - 24, h - 12, slogan, HexColour(ink), 9);
    return img;
}

Image Screen() {
    const int w = 512, h = 256;
    Image img = Blank(w, h, HexColour(0x0b1630));
    Fill(img, 0, 0, w, 10, HexColour(0x2e7d32));
    Fill(img, 0, h - 10, w, h, HexColour(0x2e7d32));
    // At scale 9 this line would be 477 wide, over the 472 available, so it is drawn at 8.
    CentreText(img, 20, 30, w - 20, 120, "MATCH DAY", HexColour(0xffffff), 9);
    CentreText(img, 20, 140, w - 20, 220, "KICK OFF SOON", HexColour(0xfdd835), 6);
    return img;
}

}  // namespace

int BlockTextWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    // Each character takes five cells plus one of gap, less the gap after the last: four
    // characters at scale 6 give 4 * 36 - 6 = 138. Without the check for empty text the result
    // would be negative.
    return static_cast<int>(text.size()) * 6 * scale - scale;
}

// The point (x, y) is the top left corner of the first glyph. Only inked cells are painted, so the
// background shows through the rest.
void DrawBlockText(Image& image, int x, int y, int scale, std::string_view text, const Rgb& colour) {
    for (char c : text) {
        if (const Glyph* g = Find(c))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<std::size_t>(row)][col] == '#')
                        Fill(image, x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale,
                             colour);
        // Advances even when no glyph was found, in step with BlockTextWidth, which counts every
        // character; otherwise centred text containing spaces would be off.
        x += 6 * scale;
    }
}

// This list has to match the names tested in SceneryTexture; a name added only there would be
// painted but reported here as unknown.
bool IsSceneryTexture(const std::string& name) {
    return name == "adverts" || name == "screen" || name == "banner-welcome" || name == "banner-elevens" ||
           name == "banner-matchday";
}

Image SceneryTexture(const std::string& name) {
    if (name == "adverts") return Adverts();
    if (name == "screen") return Screen();
    if (name == "banner-welcome") return Banner("WELCOME TO THE ARENA", 0xffffff, 0xb71c1c, 0xb71c1c);
    if (name == "banner-elevens") return Banner("ELEVENS FOOTBALL", 0x0d47a1, 0xffffff, 0xfdd835);
    if (name == "banner-matchday") return Banner("ONE TOWN ONE TEAM", 0x111111, 0xfdd835, 0xfdd835);
    return Blank(1, 1, Rgb{1, 1, 1});
}

}  // namespace render
