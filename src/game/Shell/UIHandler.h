#pragma once
// The shell's overlays of the menu screens: the next-step and play images, the trophy
// panel, the preview-character panel, the advert overlay, and the web pages that only
// make sense online.

#include <string>
#include <vector>

#include "engine/core/Tasks.h"
#include "game/Shell/ShellInstance.h"

namespace engine {
class GameObject;
}

class UIHandler : public ShellInstance<UIHandler> {
public:
    // --- authored ---
    engine::GameObject* ExitPanel = nullptr;
    engine::GameObject* NextImage = nullptr;
    engine::GameObject* PlayImage = nullptr;
    engine::GameObject* TrophyPanel = nullptr;
    engine::GameObject* CharactersMenu = nullptr;
    std::vector<engine::GameObject*> LoadingAd;
    // The product's pages; configuration of the build.
    std::string PrivacyPolicyUrl = "https://elevens.example/privacy";
    std::string StorePageUrl = "https://elevens.example/store";

    void ActiveNextImage();
    void ActivePlayImage();
    void ShowCharactersMenu(bool shown);
    void ShowTrophyPanel();
    void HidetrophyPanel();
    void Privacy();
    void RateUs();
    // Online only: the advert overlay for 2 s, an interstitial, and 0.1 s later it goes.
    void ShowloadingAd();

private:
    void SetLoadingAdShown(bool shown);
    engine::TaskHandle _loadingAdTask;
};
