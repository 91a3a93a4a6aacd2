/*
 * Registers the components of the cut-scene and the scenery, with the lambdas that copy their
 * authored fields out of the scene data. Small readers for colours, kits and image looks turn
 * nested records into structs, and the component lambdas call them. Values are checked as they are
 * read, and a bad one is reported through Fail with the name of its field. The order of the groups
 * does not matter to references between them: a lambda runs only once there is a component to
 * fill.
 */
#include "game/Scene/CutsceneComponents.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Rendering.h"
#include "engine/ui/UIWidgets.h"
#include "game/Shell/CableRenderer.h"
#include "game/Shell/CutsceneActor.h"
#include "game/Shell/CutsceneShot.h"
#include "game/Shell/CutsceneStage.h"
#include "game/Shell/FigureRenderer.h"
#include "game/Shell/FlagRenderer.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/OnScreenControls.h"
#include "game/Shell/SceneScripts/AdsMover.h"
#include "game/Shell/SceneScripts/OpponentTeamPrematchInformation.h"
#include "game/Shell/SceneScripts/Randomshow.h"
#include "game/Shell/SceneScripts/ShowInterstialNow.h"
#include "game/Shell/SceneScripts/WheelRotator.h"
#include "game/Shell/SceneScripts/checkingNet.h"
#include "game/Shell/SceneScripts/followball.h"
#include "game/Shell/SceneScripts/walkforward.h"
#include "game/Utilities/EnumNames.h"

using engine::FieldReader;

namespace {

// [r, g, b] or [r, g, b, a], each in 0 to 1.
bool ReadColour(FieldReader& r, const char* name, Color& out) {
    // The channels go into a temporary list first, so out is written only after the length and
    // range checks have passed.
    std::vector<float> c;
    // False tells the caller that no colour was read; out then still holds what it held before the
    // call, usually the member's default.
    if (!r.FloatList(name, c)) return false;
    // The reads of c[0] to c[2] further down depend on Fail not returning for a list of another
    // length, an empty one included.
    if (c.size() != 3 && c.size() != 4) r.Fail(name, "a colour is [r, g, b] or [r, g, b, a]");
    for (float v : c)
        if (v < 0.0f || v > 1.0f) r.Fail(name, "colour channels are 0 to 1");
    // Alpha is 1 when left out: [1, 0.5, 0] gives (1, 0.5, 0, 1), while [1, 0.5, 0, 0.25] keeps
    // its 0.25.
    out = {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
    return true;
}

// Reads a nested kit record straight into the component's own member. Parts that are not given
// keep their defaults, so a scene can set the shirt's base colour alone.
void ReadKit(FieldReader& r, const char* name, KitLook& kit) {
    r.Object(name, [&kit](FieldReader& k) {
        std::string pattern;
        if (k.String("Pattern", pattern)) {
            // The pattern is stored as an enum, so its text is converted here. The value is
            // dereferenced two lines on without another test, which again depends on Fail not
            // returning for an unknown name. A new pattern needs its name added to the message as
            // well.
            const std::optional<KitPatternEnum> p = EnumFromString<KitPatternEnum>(pattern);
            if (!p) k.Fail("Pattern", "must be plain, stripes, hoops, halves or sash");
            kit.Pattern = *p;
        }
        ReadColour(k, "Base", kit.Base);
        ReadColour(k, "Second", kit.Second);
        ReadColour(k, "Shorts", kit.Shorts);
        ReadColour(k, "Socks", kit.Socks);
    });
}

// Fills the look field by field, in the same way as ReadKit. Sprite and Shape are both plain
// strings here: neither is checked, and no choice is made between them.
void ReadImageLook(FieldReader& r, const char* name, ImageLook& look) {
    r.Object(name, [&look](FieldReader& l) {
        l.String("Sprite", look.Sprite);
        l.String("Shape", look.Shape);
        ReadColour(l, "Primary", look.Primary);
        ReadColour(l, "Secondary", look.Secondary);
        l.String("Label", look.Label);
    });
}

void RegisterCutscene(engine::ComponentRegistry& registry) {
    registry.Register<MyGameManager>("MyGameManager", [](MyGameManager& g, FieldReader& r) {
        r.RefObject("SkipButton", g.SkipButton);
        r.RefObject("MainController", g.MainController);
        r.RefObject("StartscenePanel", g.StartscenePanel);
        r.RefObject("RandomTeamDetails", g.RandomTeamDetails);
        r.RefObject("MainScene", g.MainScene);
        r.RefObject("Scene1", g.Scene1);
        r.RefObject("Scene2", g.Scene2);
        r.RefObject("Scene3", g.Scene3);
        r.RefObject("Scene4", g.Scene4);
        r.Ref<engine::Camera>("MainCam", g.MainCam);
        // These lists are typed: the kit lists hold FigureRenderer components and the flag lists
        // FlagRenderer components, not the objects that carry them. Both types are registered
        // later, in RegisterScenery, which is fine because nothing is looked up yet.
        r.RefList<FigureRenderer>("playerKitmesh", g.playerKitmesh);
        r.RefList<FigureRenderer>("AIKitmesh", g.AIKitmesh);
        r.RefList<FlagRenderer>("PlayerFlagsMeshes", g.PlayerFlagsMeshes);
        r.RefList<FlagRenderer>("AIFlagsMeshes", g.AIFlagsMeshes);
        r.Bool("isSceneplaying", g.isSceneplaying);
    });
    registry.Register<CutsceneShot>("CutsceneShot", [](CutsceneShot& s, FieldReader& r) {
        r.RefTransform("camera", s.camera, engine::FieldUse::Required);
        r.Vec3("fromPosition", s.fromPosition);
        r.Vec3("toPosition", s.toPosition);
        r.Vec3("fromLookAt", s.fromLookAt);
        r.Vec3("toLookAt", s.toLookAt);
        r.RefTransform("track", s.track);
        r.Float("duration", s.duration);
        r.Float("fromFieldOfView", s.fromFieldOfView);
        r.Float("toFieldOfView", s.toFieldOfView);
        r.Bool("ease", s.ease);
        // Checked after all the fields are read, so it tests the value the shot will really use,
        // whether that came from the scene or from the default. A duration of 0 fails; 0.1 passes.
        if (s.duration <= 0.0f) r.Fail("duration", "a shot lasts more than 0 seconds");
    });
    registry.Register<CutsceneActor>("CutsceneActor", [](CutsceneActor& a, FieldReader& r) {
        r.String("state", a.state);
        r.Float("forward", a.forward);
        r.Float("phase", a.phase);
    });
    registry.Register<CutsceneStage>("CutsceneStage", [](CutsceneStage& s, FieldReader& r) {
        r.Bool("hidesMatchFootballers", s.hidesMatchFootballers);
    });
    registry.Register<OnScreenControls>("OnScreenControls");
}

void RegisterScenery(engine::ComponentRegistry& registry) {
    registry.Register<FigureRenderer>("FigureRenderer", [](FigureRenderer& f, FieldReader& r) {
        ReadKit(r, "kit", f.kit);
        Color skin;
        // Read into a local and copied only when a colour was given, so a figure without a skin
        // entry leaves f.skin untouched rather than set to a default colour.
        if (ReadColour(r, "skin", skin)) f.skin = skin;
        r.String("hair", f.hair);
        r.Bool("goalkeeper", f.goalkeeper);
    });
    registry.Register<FlagRenderer>("FlagRenderer", [](FlagRenderer& f, FieldReader& r) {
        ReadImageLook(r, "flag", f.flag);
        r.Float("width", f.width);
        r.Float("height", f.height);
        r.Float("poleHeight", f.poleHeight);
        r.Float("wave", f.wave);
        r.Float("phase", f.phase);
        // One test covers both sizes and then picks the field to blame. Width 2 with height 0
        // reports "height"; when both are 0, "width" is reported.
        if (f.width <= 0.0f || f.height <= 0.0f) r.Fail(f.width <= 0.0f ? "width" : "height", "must be above 0");
    });
    registry.Register<CableRenderer>("CableRenderer", [](CableRenderer& c, FieldReader& r) {
        r.RefTransformList("anchors", c.anchors);
        r.Float("thickness", c.thickness);
    });
}

void RegisterSceneScripts(engine::ComponentRegistry& registry) {
    registry.Register<checkingNet>("checkingNet",
                                   [](checkingNet& c, FieldReader& r) { r.RefObjectList("Ads", c.Ads); });
    registry.Register<AdsMover>("AdsMover", [](AdsMover& a, FieldReader& r) { r.Float("scrollSpeed", a.scrollSpeed); });
    registry.Register<followball>("followball",
                                  [](followball& f, FieldReader& r) { r.RefObject("Football", f.Football); });
    registry.Register<walkforward>("walkforward", [](walkforward& w, FieldReader& r) { r.Float("speed", w.speed); });
    registry.Register<WheelRotator>("WheelRotator", [](WheelRotator& w, FieldReader& r) {
        r.RefTransformList("wheels", w.wheels);
        r.Float("speed", w.speed);
        r.Vec3("direction", w.direction);
    });
    registry.Register<Randomshow>("Randomshow", [](Randomshow& s, FieldReader& r) {
        r.RefObjectList("objecttoshow", s.objecttoshow);
        r.Bool("isGround", s.isGround);
        r.Ref<engine::MeshRenderer>("Ground", s.Ground);
        // Each entry is a whole material record, read into a fresh Material so that nothing
        // carries over from the entry before. Appending keeps the order of the list in the scene;
        // the index passed to the lambda is not needed.
        r.ObjectList("groundMat", [&s](FieldReader& m, std::size_t) {
            engine::Material material;
            engine::ReadMaterial(m, material);
            s.groundMat.push_back(std::move(material));
        });
    });
    registry.Register<OpponentTeamPrematchInformation>("OpponentTeamPrematchInformation",
                                                       [](OpponentTeamPrematchInformation& o, FieldReader& r) {
                                                           // These two keys hold references to the widgets, not
                                                           // a team's name or a flag's look. FlagRenderer above
                                                           // uses the key "flag" differently, for an inline
                                                           // record.
                                                           r.Ref<engine::Text>("name", o.name);
                                                           r.Ref<engine::Image>("flag", o.flag);
                                                           r.Bool("showCpuTeam", o.showCpuTeam);
                                                       });
    registry.Register<ShowInterstialNow>("ShowInterstialNow");
}

}  // namespace

void RegisterCutsceneComponents(engine::ComponentRegistry& registry) {
    RegisterCutscene(registry);
    RegisterScenery(registry);
    RegisterSceneScripts(registry);
}
