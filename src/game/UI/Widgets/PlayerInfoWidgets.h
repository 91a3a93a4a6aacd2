#pragma once
// The small information widgets that float over a footballer on the pitch, one record per
// kind, each held by the footballer and shown or hidden by its states (showing one is
// activating its Root). The images and the text live on the widget's objects in the match
// scene; the renderer draws what it finds there while Root is active.

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"

// The marker of the footballer under the user's control.
struct PlayerControlInfoWidget {
    engine::GameObject* Root = nullptr;
    engine::Image* _controlIcon = nullptr;
    engine::Image* _receiverIcon = nullptr;

    engine::Image* Icon() const { return _controlIcon; }
    void SetIcon(engine::Image* v) { _controlIcon = v; }
    engine::Image* Meter() const { return _receiverIcon; }
    void SetMeter(engine::Image* v) { _receiverIcon = v; }
};

// The direction arrow shown while the user steers; it points along Root's forward.
struct PlayerDirectionInfoWidget {
    engine::GameObject* Root = nullptr;
};

// The recovery meter of a tackled footballer: Meter's fill is the share of the recovery
// time still to go.
struct PlayerHealthInfoWidget {
    engine::GameObject* Root = nullptr;
    engine::Image* Icon = nullptr;
    engine::Image* Meter = nullptr;

    // The meter's fill, 1 (a full meter) when the scene gives it no image.
    float FillAmount() const { return Meter ? Meter->fillAmount() : 1.0f; }
    void SetFillAmount(float amount) {
        if (Meter) Meter->SetFillAmount(amount);
    }
};

// The footballer's name plate ("7. Name").
struct PlayerNameInfoWidget {
    engine::GameObject* Root = nullptr;
    engine::Text* _displayName = nullptr;

    engine::Text* DisplayNameMesh() const { return _displayName; }
    void SetDisplayNameMesh(engine::Text* v) { _displayName = v; }
    // The plate's text; empty when the scene gives it no text.
    const std::string& DisplayName() const {
        static const std::string kNone;
        return _displayName ? _displayName->text() : kNone;
    }
};
