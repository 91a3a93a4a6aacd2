/*
 * Builds a small scene with two dressed-up characters, one for the player and one for the AI, and
 * two made-up teams for them to wear. BuildPreviewScene wires a MyCharacterSystem to both
 * characters while the build is open, and Hair and ActiveHair then read the system's hair lists to
 * show what it switched on. The returned PreviewScene points into the engine's scene, so the
 * engine must outlive it.
 */
#include "game/Fixtures/PreviewCharacters.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"

namespace preview_test {

// Channels are given as 0 to 255 and scaled without clamping, so 245 becomes about 0.96; alpha is
// 1.
Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

KitLook Kit(KitPatternEnum pattern, Color base, Color second, Color shorts, Color socks) {
    KitLook k;
    k.Pattern = pattern;
    k.Base = base;
    k.Second = second;
    k.Shorts = shorts;
    k.Socks = socks;
    return k;
}

namespace {

std::shared_ptr<ScriptableTeam> Team(const std::string& name, const std::string& shortName,
                                     std::vector<std::optional<KitLook>> kits, Color skin, const std::string& hair) {
    auto team = std::make_shared<ScriptableTeam>();
    team->SetName(name);
    team->SetShortName(shortName);
    std::vector<KitDto> list;
    for (std::size_t i = 0; i < kits.size(); ++i) {
        KitDto kit;
        kit.SetName(i == 0 ? "Home" : "Away");
        // A missing kit falls back to the first one on the pitch, while the preview kit below is
        // passed on as missing. The fallback is evaluated for each kit, so the first must be
        // present or value() throws. Red Rovers therefore play away in red but have no away
        // preview kit.
        kit.SetInFieldPlayerKit(kits[i].value_or(kits[0].value()));
        kit.SetPreviewCharacterKit(kits[i]);
        list.push_back(kit);
    }
    team->SetKits(std::move(list));
    team->SetPreviewCharacterKit(*kits[0]);
    team->SetPreviewCharacterSkin(skin);
    team->SetPreviewCharacterHairMeshName(hair);
    return team;
}

PreviewCharacterLook& Character(engine::Scene& scene, engine::GameObject& panel, const std::string& name, float x,
                                bool withAnimator, std::vector<engine::GameObject*>& hair) {
    engine::GameObject& o = scene.CreateGameObject(name);
    o.transform().SetParent(&panel.transform());
    o.transform().SetPosition({x, 0.0f, 0.0f});
    auto& look = o.AddComponent<PreviewCharacterLook>();
    if (withAnimator) o.AddComponent<engine::Animator>("Footballer");
    for (const std::string& h : kHairNames) {
        engine::GameObject& child = scene.CreateGameObject(h);
        child.transform().SetParent(&o.transform());
        // As authored: the model shows its short hair until a team says otherwise.
        child.SetActive(h == "Hair_Short");
        // The list belongs to the character system, so the system must exist before its characters
        // are built.
        hair.push_back(&child);
    }
    return look;
}

}  // namespace

// The teams differ in kit, skin and hair, and neither uses Hair_Short, the one shown at the start,
// so a hairstyle that was applied can be told from the initial one.
std::vector<std::shared_ptr<ScriptableTeam>> TwoTeams() {
    const Color white = Rgb(245, 245, 245);
    const KitLook red = Kit(KitPatternEnum::Plain, Rgb(200, 30, 40), white, white, Rgb(200, 30, 40));
    const KitLook blue = Kit(KitPatternEnum::Stripes, Rgb(25, 70, 200), white, Rgb(20, 30, 80), Rgb(25, 70, 200));
    const KitLook green = Kit(KitPatternEnum::Sash, Rgb(30, 160, 60), Rgb(250, 220, 40), white, Rgb(30, 160, 60));
    return {Team("Red Rovers", "RED", {red, std::nullopt}, Rgb(241, 194, 125), "Hair_Long"),
            Team("Blue Town", "BLU", {blue, green}, Rgb(92, 58, 33), "Hair_Curly")};
}

engine::GameObject* PreviewScene::Hair(bool isPlayer, const std::string& name) const {
    for (engine::GameObject* h : isPlayer ? system->PlayerHairmesh : system->AIHairmesh)
        if (h->name() == name) return h;
    return nullptr;
}

std::vector<std::string> PreviewScene::ActiveHair(bool isPlayer) const {
    std::vector<std::string> names;
    for (engine::GameObject* h : isPlayer ? system->PlayerHairmesh : system->AIHairmesh)
        if (h->activeSelf()) names.push_back(h->name());
    return names;
}

PreviewScene BuildPreviewScene(engine::Engine& engine, bool withAnimators) {
    RegisterAnimationRelays();
    PreviewScene s;
    s.scene = &engine.scenes().CreateScene("MenuScene");
    s.scene->BeginBuild();
    s.data = &s.scene->CreateGameObject("DataManager").AddComponent<DataManager>();
    s.data->SetTeams(TwoTeams());
    s.panel = &s.scene->CreateGameObject("CharactersMenu");
    s.system = &s.panel->AddComponent<MyCharacterSystem>();
    // The player-side character stands on the left, the AI-side one on the right.
    s.player = &Character(*s.scene, *s.panel, "PlayerCharacter", -1.5f, withAnimators, s.system->PlayerHairmesh);
    s.ai = &Character(*s.scene, *s.panel, "AICharacter", 1.5f, withAnimators, s.system->AIHairmesh);
    // One look component serves as both kit and skin mesh. These references and the hair lists are
    // filled before EndBuild, so the system wakes with them in place.
    s.system->playerKitmesh = s.system->PlayerSkinmesh = s.player;
    s.system->AIKitmesh = s.system->AISkinmesh = s.ai;
    s.scene->EndBuild();
    return s;
}

}  // namespace preview_test
