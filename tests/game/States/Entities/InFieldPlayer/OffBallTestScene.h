#pragma once
// The outfield footballers' pitch (InFieldTestScene.h) with what the kick, tackle and
// receive states also need: the animation behaviours registered, the animator system
// running, and, for the footballers that ask for one, a model child carrying the footballer
// animator and the relay of its events, as in the match scene.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Entities/AnimationRelays/PlayerAnimationEvents.h"
#include "game/States/Entities/InFieldPlayer/InFieldTestScene.h"

namespace infield_test {

class OffBallScene : public InFieldScene {
protected:
    OffBallScene() {
        RegisterAnimationRelays();
        engine.EmplaceModule<engine::AnimatorSystem>();
    }

    // Gives `p` a model with the footballer animator; call before Start().
    engine::Animator* AddModel(Player* p) {
        GameObject& model = scene.CreateGameObject(p->gameObject().name() + "Model", &p->transform());
        auto& animator = model.AddComponent<engine::Animator>("Footballer");
        model.AddComponent<PlayerAnimationEvents>().Owner = p;
        p->_animator = &animator;
        return &animator;
    }

    // A marker object the state shows and hides (health bar, control marker).
    template <class Widget>
    GameObject* AddWidget(Widget& widget, const std::string& name) {
        GameObject& root = scene.CreateGameObject(name);
        root.SetActive(false);
        widget.Root = &root;
        return &root;
    }
    // The recovery meter, with the image whose fill the state runs down.
    GameObject* AddWidget(PlayerHealthInfoWidget& widget, const std::string& name) {
        GameObject* root = AddWidget<PlayerHealthInfoWidget>(widget, name);
        widget.Meter = &scene.CreateGameObject(name + "Meter", &root->transform()).AddComponent<engine::Image>();
        return root;
    }

    static bool OnLayer(const Player* p, int layer, const char* state) {
        return p->Animator()->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
};

}  // namespace infield_test
