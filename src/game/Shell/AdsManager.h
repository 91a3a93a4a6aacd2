#pragma once
// The gateway to the advertising service. This desktop build has none: every request is
// written to the log as what would have been asked, and nothing is shown. The first
// gateway created is kept for the whole run (it survives scene loads); any later one
// destroys its own object.

#include "game/Shell/ShellInstance.h"

class AdsManager : public ShellInstance<AdsManager> {
public:
    void Awake() override;
    void OnEnable() override;

    void ShowTopBanner();
    void HideBanner();
    void ShowInterstitial();

    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};
