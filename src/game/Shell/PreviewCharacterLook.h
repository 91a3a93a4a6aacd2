#pragma once
// What one menu preview character wears: the kit and skin "materials" its renderer paints
// it with. The character's hair is not here: it is the hair child objects the character
// system shows and hides, and the renderer draws the shape each active one is named after.

#include "engine/scene/Component.h"
#include "game/Data/Appearance.h"

class PreviewCharacterLook : public engine::Component {
public:
    // --- authored (the look before any team dresses the character) ---
    KitLook kit;
    Color skin{0.88f, 0.67f, 0.49f, 1.0f};
};
