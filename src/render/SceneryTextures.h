#pragma once
// The pictures that the scene's materials name, painted in code (the game keeps no image
// files): the advert strip of the pitch-side boards, the banners hung on the stands, the
// big screen. Each is made once, when a material first names it.
//
//   "adverts"          panels of invented brands, one after another, 6 m each
//   "banner-welcome", "banner-elevens", "banner-matchday"   cloth banners with a slogan
//   "screen"           the stadium's big screen with the match-day card
// Any other name gives plain white, so a material's colour alone shows.

#include <string>
#include <string_view>

#include "render/Mesh.h"

namespace render {

// The blocky capitals of the boards and banners: A to Z, 0 to 9, space and . - ! & ' :
// Each glyph is 5 x 7 cells of `scale` pixels with one cell between glyphs.
int BlockTextWidth(std::string_view text, int scale);
void DrawBlockText(Image& image, int x, int y, int scale, std::string_view text, const Rgb& colour);

Image SceneryTexture(const std::string& name);
// Whether SceneryTexture paints this name (rather than falling back to white).
bool IsSceneryTexture(const std::string& name);

// The advert strip: how many panels it holds and how long each stands on a board (metres),
// so that a board of length L shows L / kAdvertPanelLength panels with a texture scale of
// L / (kAdvertPanels * kAdvertPanelLength).
constexpr int kAdvertPanels = 8;
constexpr float kAdvertPanelLength = 6.0f;

}  // namespace render
