/*
 * Registers the UI component types by name, most with a function that fills a component from its
 * authored fields. The helpers share one convention: a missing field leaves the component's
 * present value alone, and a malformed one is reported through FieldReader::Fail under the field's
 * name. Values with setters are read into a local seeded from the component and then handed over.
 * Checks that need several fields, or must cover defaults too, run after the reads.
 */
#include "engine/ui/UIComponents.h"

#include <string>
#include <vector>

#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"

namespace engine {
namespace {

// The size test guards the indexing after it, so this code depends on Fail not returning.
// ReadColor and the padding in ReadLayoutGroup depend on it in the same way.
void ReadVec2(FieldReader& r, std::string_view name, UIVec2& out) {
    std::vector<float> v;
    if (!r.FloatList(name, v)) return;
    if (v.size() != 2) r.Fail(name, "expected [x, y]");
    out = {v[0], v[1]};
}

// Returns whether the field was given, so that callers with a setter know when to call it.
bool ReadColor(FieldReader& r, std::string_view name, UIColor& out) {
    std::vector<float> v;
    if (!r.FloatList(name, v)) return false;
    if (v.size() != 3 && v.size() != 4) r.Fail(name, "expected [r, g, b] or [r, g, b, a]");
    for (float c : v)
        if (c < 0.0f || c > 1.0f) r.Fail(name, "colour components lie between 0 and 1");
    // Alpha defaults to opaque: [1, 0, 0] becomes {1, 0, 0, 1}.
    out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    return true;
}

void ReadGraphic(FieldReader& r, Graphic& g) {
    // The colour sits behind a getter and setter, so it is read through a copy; without the field
    // SetColor is not called.
    UIColor c = g.color();
    if (ReadColor(r, "color", c)) g.SetColor(c);
    r.Bool("raycastTarget", g.raycastTarget);
}

void ReadSelectable(FieldReader& r, Selectable& s) {
    bool interactable = s.interactable();
    if (r.Bool("interactable", interactable)) s.SetInteractable(interactable);
    ReadColor(r, "normalColor", s.normalColor);
    ReadColor(r, "pressedColor", s.pressedColor);
    ReadColor(r, "disabledColor", s.disabledColor);
    ReadColor(r, "highlightedColor", s.highlightedColor);
    r.Bool("preferredFocus", s.preferredFocus);
}

// A name's position in `names` becomes the enum's value, so each array must list its names in the
// order of the enum's numbers, starting at 0. Reordering either one alone would silently change
// what authored files mean.
template <class E, std::size_t N>
void ReadEnum(FieldReader& r, std::string_view name, E& out, const char* const (&names)[N]) {
    std::string s;
    if (!r.String(name, s)) return;
    for (std::size_t i = 0; i < N; ++i)
        if (s == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    // Lists the accepted names in the message, so that a typing error can be corrected from the
    // log text alone.
    std::string known;
    for (std::size_t i = 0; i < N; ++i) known += (i ? ", " : "") + std::string(names[i]);
    r.Fail(name, "'" + s + "' is not one of " + known);
}

void ReadLayoutGroup(LayoutGroup& g, FieldReader& r) {
    r.Float("spacing", g.spacing);
    std::vector<float> pad;
    if (r.FloatList("padding", pad)) {
        // All four sides are required, in the order left, top, right, bottom; there is no short
        // form.
        if (pad.size() != 4) r.Fail("padding", "expected [left, top, right, bottom]");
        g.paddingLeft = pad[0];
        g.paddingTop = pad[1];
        g.paddingRight = pad[2];
        g.paddingBottom = pad[3];
    }
    r.Bool("controlChildAcross", g.controlChildAcross);
}

// Anchors, pivot and size, as anchoredPosition/sizeDelta or as edge offsets.
void ReadPlacement(RectTransform& t, FieldReader& r) {
    ReadVec2(r, "anchorMin", t.anchorMin);
    ReadVec2(r, "anchorMax", t.anchorMax);
    ReadVec2(r, "pivot", t.pivot);
    ReadVec2(r, "anchoredPosition", t.anchoredPosition);
    ReadVec2(r, "sizeDelta", t.sizeDelta);
    // Has asks just the reader passed in, so a "narrow" block may give offsets although the main
    // block gives sizeDelta.
    if (r.Has("offsetMin") || r.Has("offsetMax")) {
        if (r.Has("anchoredPosition") || r.Has("sizeDelta"))
            r.Fail(r.Has("offsetMin") ? "offsetMin" : "offsetMax",
                   "give either offsets or anchoredPosition/sizeDelta, not both");
        // Taken after the anchors, pivot and size fields have been read. When one offset is given,
        // the other goes back to SetOffsets with its current value.
        UIVec2 mn = t.offsetMin(), mx = t.offsetMax();
        ReadVec2(r, "offsetMin", mn);
        ReadVec2(r, "offsetMax", mx);
        t.SetOffsets(mn, mx);
    }
}

}  // namespace

// The string is the name under which a type is registered, and the field names in the lambdas are
// the authored format; renaming either breaks existing content.
void RegisterUIComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& r) {
        ReadVec2(r, "referenceResolution", c.referenceResolution);
        r.Float("matchWidthOrHeight", c.matchWidthOrHeight);
        r.Int("sortingOrder", c.sortingOrder);
        r.Bool("navigable", c.navigable);
        r.Float("narrowBelowAspect", c.narrowBelowAspect);
        r.Float("minScale", c.minScale);
        r.Float("narrowWidth", c.narrowWidth);
        r.Bool("ownScale", c.ownScale);
        // Checked after the reads, so a value the component started with must satisfy the same
        // limits as an authored one.
        if (c.minScale < 0.0f) r.Fail("minScale", "must not be below 0");
        if (c.narrowWidth < 0.0f) r.Fail("narrowWidth", "must not be below 0");
        if (c.referenceResolution.x <= 0.0f || c.referenceResolution.y <= 0.0f)
            r.Fail("referenceResolution", "both sides must be above 0");
    });
    registry.Register<RectTransform>("RectTransform", [](RectTransform& t, FieldReader& r) {
        // Must come before the "narrow" block, which starts from the placement read here.
        ReadPlacement(t, r);
        r.Bool("hiddenWhenWide", t.hiddenWhenWide);
        r.Object("narrow", [&t](FieldReader& n) {
            RectTransform moved = t;  // what it does not give stays as it is
            // Goes to `t` itself and not to the copy, because Placement carries just anchors,
            // pivot, position and size.
            n.Bool("hidden", t.hiddenWhenNarrow);
            ReadPlacement(moved, n);
            t.narrow = RectTransform::Placement{moved.anchorMin, moved.anchorMax, moved.pivot, moved.anchoredPosition,
                                                moved.sizeDelta};
        });
    });
    registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, FieldReader& r) {
        r.Float("wheelStep", s.wheelStep);
        // Written as a negated test so that NaN is refused as well; `wheelStep <= 0` would let it
        // through.
        if (!(s.wheelStep > 0.0f)) r.Fail("wheelStep", "must be above 0");
    });
    registry.Register<Image>("Image", [](Image& i, FieldReader& r) {
        ReadGraphic(r, i);
        r.String("sprite", i.sprite);
        // "Simple" becomes 0 and "Filled" 1; in the next array "Radial360" becomes 2.
        static const char* const kTypes[] = {"Simple", "Filled"};
        static const char* const kMethods[] = {"Horizontal", "Vertical", "Radial360"};
        ReadEnum(r, "imageType", i.type, kTypes);
        ReadEnum(r, "fillMethod", i.fillMethod, kMethods);
        r.Int("fillOrigin", i.fillOrigin);
        r.Bool("fillClockwise", i.fillClockwise);
        float fill = i.fillAmount();
        if (r.Float("fillAmount", fill)) i.SetFillAmount(fill);
    });
    registry.Register<Text>("Text", [](Text& t, FieldReader& r) {
        ReadGraphic(r, t);
        std::string s;
        if (r.String("text", s)) t.SetText(s);
        r.Float("fontSize", t.fontSize);
        // Row by row from the top, left to right: "MiddleCenter" is index 4.
        static const char* const kAnchors[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
        ReadEnum(r, "alignment", t.alignment, kAnchors);
        r.Bool("wrap", t.wrap);
        r.Bool("bestFit", t.bestFit);
        r.Float("minFontSize", t.minFontSize);
        r.Float("lineSpacing", t.lineSpacing);
        r.Bool("outline", t.outline);
        ReadColor(r, "outlineColor", t.outlineColor);
        if (t.fontSize <= 0.0f) r.Fail("fontSize", "must be above 0");
    });
    // Has no field function, so no authored settings are read for it here.
    registry.Register<KeyboardHelp>("KeyboardHelp");
    registry.Register<Button>("Button", [](Button& b, FieldReader& r) { ReadSelectable(r, b); });
    registry.Register<Toggle>("Toggle", [](Toggle& t, FieldReader& r) {
        ReadSelectable(r, t);
        // The on state is applied before SetGroup, so the toggle joins its group with its loaded
        // value.
        bool on = t.isOn();
        if (r.Bool("isOn", on)) t.SetIsOnWithoutNotify(on);
        r.String("checkmark", t.checkmark);
        ToggleGroup* group = nullptr;
        if (r.Ref<ToggleGroup>("group", group)) t.SetGroup(group);
    });
    registry.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, FieldReader& r) {
        r.Bool("allowSwitchOff", g.allowSwitchOff);
        r.Bool("clickSwitchesOff", g.clickSwitchesOff);
    });
    registry.Register<Slider>("Slider", [](Slider& s, FieldReader& r) {
        ReadSelectable(r, s);
        // The range is gathered in locals so that both ends can be compared before either is set.
        // Seeding them from the slider means that a lone minValue of 20 against a present maximum
        // of 10 fails too.
        float mn = s.minValue(), mx = s.maxValue(), v = s.value();
        bool whole = s.wholeNumbers();
        r.Float("minValue", mn);
        r.Float("maxValue", mx);
        r.Float("value", v);
        r.Bool("wholeNumbers", whole);
        r.Float("navigationStep", s.navigationStep);
        if (s.navigationStep < 0.0f) r.Fail("navigationStep", "must not be below 0");
        if (mn > mx) r.Fail("maxValue", "must not be below minValue");
        s.SetMinValue(mn);
        s.SetMaxValue(mx);
        s.SetWholeNumbers(whole);
        // Comes last, when the slider already has its loaded range and whole-number setting.
        // Setting it earlier would apply the value under the old ones.
        s.SetValueWithoutNotify(v);
        ReadColor(r, "trackColor", s.trackColor);
        ReadColor(r, "fillColor", s.fillColor);
        ReadColor(r, "handleColor", s.handleColor);
    });
    // Both layout groups share one reader through their LayoutGroup base, so a field added there
    // reaches the two of them.
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                           [](VerticalLayoutGroup& g, FieldReader& r) { ReadLayoutGroup(g, r); });
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                             [](HorizontalLayoutGroup& g, FieldReader& r) { ReadLayoutGroup(g, r); });
}

}  // namespace engine
