/*
 * Checks the application services by the effects they leave: which addresses reach the installed
 * opener, when a requested quit ends a run, and what the desktop build reports. The address test
 * swaps in a recording opener and compares its list with the return value and the log. The quit
 * tests differ in whether an engine exists when the request is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AppServices.h"
#include "engine/scene/GameObject.h"

using engine::AppServices;

namespace {

// Records what would have gone to the browser.
class UrlOpenerSpy {
public:
    UrlOpenerSpy() {
        // The lambda holds a pointer to this spy, so it may stay installed only while the spy
        // lives; the destructor puts the earlier opener back.
        previous_ = AppServices::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~UrlOpenerSpy() { AppServices::SetUrlOpener(previous_); }
    std::vector<std::string> opened;

private:
    AppServices::UrlOpener previous_;
};

class QuitsOnThirdUpdate : public engine::Component {
public:
    int updates = 0;
    void Update() override {
        if (++updates == 3) AppServices::Quit();
    }
};

}  // namespace

TEST(AppServices, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The last entry needs its explicit length: 23 characters of address, a NUL and an x make 25.
    // Without it the string would end at the NUL and be an acceptable address.
    const std::vector<Case> cases = {
        {"https://elevens.example/privacy", true},
        {"http://elevens.example", true},
        {"HTTPS://Elevens.Example/Store?id=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://elevens.example", false},
        {"elevens.example", false},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {" https://elevens.example", false},
        {"https://elevens.example/a b", false},
        {"https://elevens.example\n--new-window", false},
        {std::string("https://elevens.example\0x", 25), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("url: " + c.url);
        UrlOpenerSpy spy;
        engine::LogCapture log;
        EXPECT_EQ(AppServices::OpenURL(c.url), c.opened);
        EXPECT_EQ(spy.opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(log.Contains("not opening"), !c.opened);
    }
}

TEST(AppServices, QuitEndsTheRunAfterTheCurrentFrame) {
    engine::Engine engine;
    auto& object = engine.scenes().CreateScene("Menu").CreateGameObject("Exit");
    auto& quitter = object.AddComponent<QuitsOnThirdUpdate>();
    // A hundred frames is only the upper bound: the request made in the third update must leave
    // the count at 3.
    engine.RunFrames(100);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(quitter.updates, 3);
}

TEST(AppServices, QuitWithoutAnEngineIsHarmless) {
    ASSERT_FALSE(engine::Engine::Exists());
    AppServices::Quit();
    engine::Engine engine;
    EXPECT_FALSE(engine.quitRequested()) << "an earlier request does not stop a later run";
}

TEST(AppServices, TheDesktopBuildIsOfflineAndKnowsItsMemory) {
    EXPECT_FALSE(AppServices::IsNetworkReachable());
    EXPECT_GT(AppServices::SystemMemoryMB(), 0);
}
