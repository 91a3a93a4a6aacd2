#pragma once
// The start-up screen: on the first run it stores the first-run values in the key-value
// store; then it fills a loading bar over 3 or 4 seconds with a percentage beside it, and
// loads the menu scene (build index 1) a tenth of a second after the bar is full.

#include "game/Shell/ShellInstance.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Preloading : public ShellInstance<Preloading> {
public:
    // --- authored ---
    engine::Image* filler = nullptr;
    engine::Text* Counter = nullptr;
    float lerpAmount = 0.0f;
    bool IsGameTesting = false;

    static constexpr const char* kDefaultUserName = "Player";
    static constexpr int kFirstRunCash = 500;
    static constexpr int kMenuSceneBuildIndex = 1;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    float Duration() const { return _duration; }
    float Elapsed() const { return _elapsed; }

    // The values a first run stores; does nothing once "firsttime" is set.
    static void StoreFirstRunValues();

private:
    bool _firstEnableDone = false;
    float _duration = 3.0f;
    float _elapsed = 0.0f;
    bool _loadRequested = false;
};
