/*
 * Draws badges, flags, shirts and pitch diagrams by stacking tinted sprites in child objects under
 * a UI image. ShowImageLook picks a list of parts by shape name and hands it to LookParts, which
 * keeps a fixed pool of named children and reuses them on the next call. ShowFormationIcon draws
 * the pitch the same way and then lays dots over it. The Shown functions find the same children by
 * name and report what is active, without creating anything.
 */
#include "game/UI/ImageLookView.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/Appearance.h"
#include "game/Entities/Formation.h"

using engine::GameObject;
using engine::UIColor;

namespace {

// Size of the pool and the upper limit for a picture: entries beyond it are silently not drawn.
// The longest list here is the pitch with 17 parts (1 panel, 4 stripes, 12 lines); a sash shirt
// has 14.
constexpr int kParts = 20;
// One dot per footballer of a full side; further points are ignored.
constexpr int kDots = 11;
// The drawing code and the Shown functions both find the picture under this name, so they must
// share it.
const char* const kLookName = "Look";

// One plain shape of a picture, placed by fractions of the picture's box (y down).
struct Part {
    // Filled from string literals in this code, so the pointer stays valid after the list is gone.
    const char* sprite;
    UIColor color;
    // Left, top, right and bottom edges, from 0 to 1.
    float x0, y0, x1, y1;
};

UIColor ToUI(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The anchors carry the whole placement and the size delta is zero, so the shape scales with its
// parent. In a box 200 wide, x from 0.15 to 0.85 starts at 30 and is 140 wide.
void PlaceFraction(engine::RectTransform& rt, float x0, float y0, float x1, float y1) {
    rt.anchorMin = {x0, y0};
    rt.anchorMax = {x1, y1};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0.0f, 0.0f};
    rt.sizeDelta = {0.0f, 0.0f};
}

// Finds or creates a child. A new one gets a RectTransform that fills the parent; callers
// dereference that component without a check, so it has to be added here.
GameObject& ChildNamed(GameObject& parent, const std::string& name) {
    if (engine::Transform* t = parent.transform().Find(name); t && !t->gameObject().IsDestroyed())
        return t->gameObject();
    GameObject& o = parent.scene().CreateGameObject(name, &parent.transform());
    PlaceFraction(o.AddComponent<engine::RectTransform>(), 0, 0, 1, 1);
    return o;
}

engine::Image& ImageOn(GameObject& o) {
    if (auto* i = o.GetComponent<engine::Image>()) return *i;
    auto& i = o.AddComponent<engine::Image>();
    i.raycastTarget = false;  // a picture never swallows the click meant for its button
    return i;
}

// The parts, dots and label under an image, made on first use.
class LookParts {
public:
    // Creates the picture's root at once if it is missing; the image must outlive this short-lived
    // helper.
    explicit LookParts(engine::Image& image) : root_(ChildNamed(image.gameObject(), kLookName)) {}

    // Goes through the whole pool, not just the given parts, so what a longer earlier picture left
    // behind is hidden: a crest with 3 parts drawn over a plain shirt with 9 switches 6 off. List
    // order is drawing order, later parts on top.
    void Show(const std::vector<Part>& parts) {
        for (int i = 0; i < kParts; ++i) {
            GameObject& o = ChildNamed(root_, "Part" + std::to_string(i));
            const bool used = i < static_cast<int>(parts.size());
            o.SetActive(used);
            if (!used) continue;
            const Part& p = parts[static_cast<std::size_t>(i)];
            PlaceFraction(*o.GetComponent<engine::RectTransform>(), p.x0, p.y0, p.x1, p.y1);
            engine::Image& img = ImageOn(o);
            img.sprite = p.sprite;
            img.SetColor(p.color);
        }
    }

    // Dots at fractions of the box; fewer points hide the rest.
    void Dots(const std::vector<engine::UIVec2>& points) {
        for (int i = 0; i < kDots; ++i) {
            GameObject& o = ChildNamed(root_, "Dot" + std::to_string(i));
            const bool used = i < static_cast<int>(points.size());
            o.SetActive(used);
            if (!used) continue;
            const engine::UIVec2 c = points[static_cast<std::size_t>(i)];
            // Half the dot's extent as a fraction of each side, so its rectangle takes 11% of the
            // width and 11% of the height.
            constexpr float r = 0.055f;
            PlaceFraction(*o.GetComponent<engine::RectTransform>(), c.x - r, c.y - r, c.x + r, c.y + r);
            engine::Image& img = ImageOn(o);
            img.sprite = "circle";
            // The goalkeeper stands out from the outfield players.
            img.SetColor(i == 0 ? UIColor{0.45f, 0.85f, 1.0f} : UIColor{1.0f, 0.84f, 0.25f});
        }
    }

    // An empty text hides the label but the object is still made, which also keeps a reused
    // picture from showing its old text.
    void Label(const std::string& text, const UIColor& color, float x0, float y0, float x1, float y1) {
        GameObject& o = ChildNamed(root_, "Label");
        o.SetActive(!text.empty());
        PlaceFraction(*o.GetComponent<engine::RectTransform>(), x0, y0, x1, y1);
        engine::Text* t = o.GetComponent<engine::Text>();
        // The font settings are applied once, on creation; text, colour and box are set on every
        // call.
        if (!t) {
            t = &o.AddComponent<engine::Text>();
            t->fontSize = 64.0f;
            t->bestFit = true;
            t->minFontSize = 6.0f;
            t->wrap = false;
            t->outline = true;
            t->alignment = engine::TextAnchor::MiddleCenter;
        }
        t->SetText(text);
        t->SetColor(color);
    }

private:
    GameObject& root_;
};

// A rounded box and a circle overlap to form the outline. The pair in the trim colour lies beneath
// a slightly smaller pair in the main colour, and what sticks out is the border.
std::vector<Part> ShieldParts(const UIColor& p, const UIColor& s) {
    return {{"rounded", s, 0.08f, 0.0f, 0.92f, 0.62f},
            {"circle", s, 0.08f, 0.30f, 0.92f, 1.0f},
            {"rounded", p, 0.15f, 0.06f, 0.85f, 0.58f},
            {"circle", p, 0.15f, 0.34f, 0.85f, 0.93f},
            {"", s.WithAlpha(0.9f), 0.15f, 0.20f, 0.85f, 0.25f}};
}

// The second disc is inset by 0.07 on each side, which leaves a rim of that width in the trim
// colour.
std::vector<Part> CrestParts(const UIColor& p, const UIColor& s) {
    return {{"circle", s, 0.0f, 0.0f, 1.0f, 1.0f},
            {"circle", p, 0.07f, 0.07f, 0.93f, 0.93f},
            {"ring", s, 0.15f, 0.15f, 0.85f, 0.85f}};
}

std::vector<Part> CircleParts(const UIColor& p, const UIColor& s) {
    return {{"circle", p, 0.0f, 0.0f, 1.0f, 1.0f}, {"ring", s, 0.03f, 0.03f, 0.97f, 0.97f}};
}

// The flag is 0.72 of the box high and its middle band 0.24, so the band takes exactly a third.
std::vector<Part> FlagParts(const UIColor& p, const UIColor& s) {
    return {{"", p, 0.0f, 0.14f, 1.0f, 0.86f}, {"", s, 0.0f, 0.38f, 1.0f, 0.62f}};
}

// Front view: sleeves, body, collar, cuffs and hem in the trim colour, and the kit's
// pattern in the trim colour over the body.
std::vector<Part> ShirtParts(const UIColor& p, const UIColor& s, KitPatternEnum pattern) {
    // Translucent black darkens whatever lies under it, so the same shading suits both the body
    // and its pattern.
    const UIColor shade{0.0f, 0.0f, 0.0f, 0.18f};
    std::vector<Part> parts{{"rounded", p, 0.0f, 0.16f, 1.0f, 0.44f},
                            {"", s, 0.0f, 0.38f, 0.2f, 0.44f},
                            {"", s, 0.8f, 0.38f, 1.0f, 0.44f},
                            {"rounded", p, 0.2f, 0.08f, 0.8f, 1.0f}};
    // The pattern is added after the body and before the collar, shading and hem, so it covers the
    // first and stays under the rest.
    switch (pattern) {
        case KitPatternEnum::Stripes:
            for (float x : {0.25f, 0.41f, 0.57f}) parts.push_back({"", s, x + 0.02f, 0.12f, x + 0.1f, 0.97f});
            break;
        case KitPatternEnum::Hoops:
            // Each hoop is 0.12 high and they start 0.24 apart, so hoops and gaps are equal: 0.28
            // to 0.40, then 0.52 to 0.64.
            for (float y : {0.28f, 0.52f, 0.76f}) parts.push_back({"", s, 0.2f, y, 0.8f, y + 0.12f});
            break;
        case KitPatternEnum::Halves:
            parts.push_back({"", s, 0.5f, 0.1f, 0.8f, 0.98f});
            // The right sleeve changes colour with its half of the body, down to 0.38 where the
            // cuff begins.
            parts.push_back({"rounded", s, 0.8f, 0.16f, 1.0f, 0.38f});
            break;
        case KitPatternEnum::Sash:
            // A band from the left shoulder to the right hip, in steps.
            for (int k = 0; k < 5; ++k) {
                // Each step moves by 0.1 and 0.16 but measures 0.16 by 0.2, so neighbours overlap
                // and the band has no gaps. It runs from (0.22, 0.14) to (0.78, 0.98).
                const float x = 0.22f + 0.1f * static_cast<float>(k), y = 0.14f + 0.16f * static_cast<float>(k);
                parts.push_back({"", s, x, y, x + 0.16f, y + 0.2f});
            }
            break;
        case KitPatternEnum::Plain:
            break;
    }
    // These go last to lie over any pattern: the shaded sides, the collar with a darker neck
    // opening inside it, and the hem.
    parts.insert(parts.end(), {{"", shade, 0.2f, 0.44f, 0.24f, 1.0f},
                               {"", shade, 0.76f, 0.44f, 0.8f, 1.0f},
                               {"circle", s, 0.37f, 0.02f, 0.63f, 0.2f},
                               {"circle", p.WithAlpha(1.0f) * UIColor{0.8f, 0.8f, 0.8f}, 0.42f, 0.04f, 0.58f, 0.16f},
                               {"", s, 0.2f, 0.95f, 0.8f, 1.0f}});
    return parts;
}

// "shirt" or "shirt-stripes", "shirt-hoops", ...: the pattern the shape names.
std::optional<KitPatternEnum> ShirtPattern(const std::string& shape) {
    // The bare name has no suffix to look up, so it is settled before the prefix test. For
    // "shirt-hoops" the text passed on is "hoops"; a name without the prefix gives nullopt.
    if (shape == "shirt") return KitPatternEnum::Plain;
    constexpr std::string_view prefix = "shirt-";
    if (shape.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return EnumFromString<KitPatternEnum>(std::string_view(shape).substr(prefix.size()));
}

// Portrait pitch, own goal at the bottom: grass in stripes and the white lines.
std::vector<Part> PitchParts(const UIColor& p, const UIColor& s) {
    const UIColor light{1.0f, 1.0f, 1.0f, 0.07f};
    const UIColor line = s.WithAlpha(0.75f);
    constexpr float l = 0.05f, r = 0.95f, t = 0.03f, b = 0.97f, w = 0.012f;
    std::vector<Part> parts{{"panel", p, 0.0f, 0.0f, 1.0f, 1.0f}};
    // The field is cut into eight bands and every second one lightened. Each is 0.94 / 8 = 0.1175
    // high, so the first light one runs from 0.1475 to 0.265.
    for (int k = 1; k < 8; k += 2)
        parts.push_back({"", light, 0.0f, t + (b - t) * k / 8.0f, 1.0f, t + (b - t) * (k + 1) / 8.0f});
    // Border lines take their thickness inwards from the edges, while the halfway line is centred
    // on 0.5, from 0.494 to 0.506.
    parts.insert(parts.end(), {{"", line, l, t, r, t + w},
                               {"", line, l, b - w, r, b},
                               {"", line, l, t, l + w, b},
                               {"", line, r - w, t, r, b},
                               {"", line, l, 0.5f - w / 2, r, 0.5f + w / 2},
                               {"ring", line, 0.36f, 0.41f, 0.64f, 0.59f},
                               // the two penalty areas
                               {"", line, 0.25f, t, 0.25f + w, 0.17f},
                               {"", line, 0.75f - w, t, 0.75f, 0.17f},
                               {"", line, 0.25f, 0.17f - w, 0.75f, 0.17f},
                               {"", line, 0.25f, 0.83f, 0.25f + w, b},
                               {"", line, 0.75f - w, 0.83f, 0.75f, b},
                               {"", line, 0.25f, 0.83f, 0.75f, 0.83f + w}});
    return parts;
}

void Prepare(engine::Image& image) {
    // The parts draw the whole picture; the image's own rectangle stays clear.
    image.sprite.clear();
    image.SetColor(UIColor::Clear());
}

}  // namespace

// Redraws the picture completely, so one image can be given different looks in turn. Each branch
// sets both the parts and the label, because either may remain from the previous look. A null
// image is ignored.
void ShowImageLook(engine::Image* image, const ImageLook& look) {
    if (!image) return;
    Prepare(*image);
    LookParts parts(*image);
    const UIColor p = ToUI(look.Primary), s = ToUI(look.Secondary);
    // The picture's parts are made before its dots and label, which are drawn over them.
    parts.Show({});
    // Also hides the dots of a formation shown earlier on the same image.
    parts.Dots({});
    if (look.Shape == "shield") {
        parts.Show(ShieldParts(p, s));
        parts.Label(look.Label, s, 0.15f, 0.3f, 0.85f, 0.72f);
    } else if (look.Shape == "crest") {
        parts.Show(CrestParts(p, s));
        parts.Label(look.Label, s, 0.24f, 0.3f, 0.76f, 0.7f);
    } else if (look.Shape == "circle") {
        parts.Show(CircleParts(p, s));
        parts.Label(look.Label, s, 0.16f, 0.28f, 0.84f, 0.72f);
    } else if (look.Shape == "flag") {
        parts.Show(FlagParts(p, s));
        // With an empty text the label is switched off, so its box does not matter here.
        parts.Label("", s, 0, 0, 1, 1);
    } else if (const std::optional<KitPatternEnum> pattern = ShirtPattern(look.Shape)) {
        parts.Show(ShirtParts(p, s, *pattern));
        parts.Label("", s, 0, 0, 1, 1);
    } else if (look.Shape == "pitch") {
        parts.Show(PitchParts(p, s));
        parts.Label(look.Label, s, 0.1f, 0.4f, 0.9f, 0.6f);
    } else {
        // A shape name that matches nothing still gives a picture: a rounded panel with the label.
        parts.Show({{"rounded", p, 0.0f, 0.0f, 1.0f, 1.0f}});
        parts.Label(look.Label, s, 0.1f, 0.2f, 0.9f, 0.8f);
    }
}

engine::UIVec2 FormationDiagramPoint(const engine::Vec3& position) {
    // Home positions reach from the goalkeeper at about -40 m to the forwards at about
    // +15 m, and about 22 m either side: spread over the diagram's pitch, own goal at the
    // bottom.
    const float u = std::clamp(0.5f + position.x / 56.0f, 0.07f, 0.93f);
    // Up-field is towards smaller v, since y runs down. The goalkeeper at z = -40 lands at 0.9 and
    // a forward at z = 15 at 0.9 - 0.72 = 0.18.
    const float v = std::clamp(0.9f - (position.z + 40.0f) * (0.72f / 55.0f), 0.06f, 0.94f);
    return {u, v};
}

// The pitch has to be drawn before the dots are placed, because ShowImageLook hides them all.
void ShowFormationIcon(engine::Image* image, const Formation& formation) {
    if (!image) return;
    // A copy, so the formation's own icon keeps its shape; only the icon's colours reach the
    // diagram, as the label is blanked below.
    ImageLook look = formation.Icon();
    look.Shape = "pitch";
    ShowImageLook(image, look);
    LookParts parts(*image);
    parts.Label("", UIColor::White(), 0, 0, 1, 1);
    // The kick-off positions stand in when there is no current home root; with neither, the pitch
    // is shown empty. Local positions are used, so where the root stands or faces has no effect.
    // The first child becomes dot 0 and gets the goalkeeper's colour.
    const engine::Transform* root = formation.PositionsCurrentHomeRoot();
    if (!root) root = formation.PositionsKickOffRoot();
    std::vector<engine::UIVec2> points;
    if (root)
        for (const engine::Transform* child : root->children())
            points.push_back(FormationDiagramPoint(child->localPosition()));
    parts.Dots(points);
}

// Reads back the label without creating it. An image never drawn on, or one whose label is hidden,
// gives an empty string.
std::string ShownLookLabel(const engine::Image& image) {
    const engine::Transform* label = image.transform().Find(std::string(kLookName) + "/Label");
    if (!label || !label->gameObject().activeSelf()) return "";
    const engine::Text* t = label->gameObject().GetComponent<engine::Text>();
    return t ? t->text() : "";
}

// Returns the active dots in index order, so a full diagram starts with the goalkeeper. Only each
// dot's own flag is tested, not whether its parents are active.
std::vector<engine::GameObject*> ShownFormationDots(const engine::Image& image) {
    std::vector<engine::GameObject*> dots;
    for (int i = 0; i < kDots; ++i) {
        engine::Transform* t = image.transform().Find(std::string(kLookName) + "/Dot" + std::to_string(i));
        if (t && t->gameObject().activeSelf()) dots.push_back(&t->gameObject());
    }
    return dots;
}

// Must be kept in step with the branches of ShowImageLook: a shape added only there would be
// reported as unknown although it is drawn.
bool IsKnownLookShape(const std::string& shape) {
    for (const char* known : {"shield", "crest", "circle", "flag", "pitch"})
        if (shape == known) return true;
    return ShirtPattern(shape).has_value();
}
