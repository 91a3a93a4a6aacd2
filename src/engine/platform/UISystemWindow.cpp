// The widgets in a window: drawn as one of its layers through the GL renderer, fed by its
// SDL mouse, finger, keyboard and gamepad events. Layout, hit tests and the draw lists'
// shapes stay with the rest of the widget system (engine/ui), which runs without a window.
#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/UIImGuiRenderer.h"
#include "engine/platform/Window.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

ImVec2 V(float x, float y) { return ImVec2(x, y); }

// Stick deflections past this move the focus once; it must come back under the lower one
// before it moves it again.
constexpr float kStickPush = 0.6f;
constexpr float kStickRelease = 0.3f;

}  // namespace

// ---------------------------------------------------------------- the window

void UISystem::AttachTo(Window& window, int drawOrder) {
    Detach();
    window_ = &window;
    SetScreenSize(window.width(), window.height());
    layerId_ = window.AddDrawLayer(
        drawOrder,
        [this](Window& w) {
            SetScreenSize(w.width(), w.height());
            Draw();
        },
        [this] {
            SetScreenSize(window_->width(), window_->height());
            return BuildFrame();
        });
    eventToken_ = window.onSdlEvent.Add([this](const SDL_Event& e) { HandleSdlEvent(e); });
    resizeToken_ = window.onResized.Add([this](int w, int h) { SetScreenSize(w, h); });
    leaveWindow_ = [this] {
        if (window_ && Window::Current() == window_) {
            window_->RemoveDrawLayer(layerId_);
            window_->onSdlEvent.Remove(eventToken_);
            window_->onResized.Remove(resizeToken_);
        }
    };
}

float UISystem::pixelsPerPoint() const { return window_ ? window_->pixelsPerPoint() : 1.0f; }

// ---------------------------------------------------------------- renderer and textures

void UISystem::EnsureRenderer() {
    EnsureFonts();
    if (renderer_) return;
    const char* header = window_ ? window_->ShaderHeader()
                                 : (Window::Current() ? Window::Current()->ShaderHeader() : "#version 330 core\n");
    renderer_ = std::shared_ptr<UIImGuiRenderer>(new UIImGuiRenderer(header), [this](UIImGuiRenderer* r) {
        // Without its window the context is gone: nothing left to delete in GL.
        if (!Window::Current()) r->Abandon();
        r->DestroyTexture(fontTexture_);
        delete r;
    });
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    fontTexture_ = renderer_->CreateAlphaTexture(pixels, w, h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_)));
    // The glyphs stay for measuring and drawing; the pixels live on in the texture, and
    // nothing builds the atlas again while this renderer lives: neither its pixels nor
    // the copies of the font file it was built from need stay in memory.
    io.Fonts->ClearTexData();
    io.Fonts->ClearInputData();
}

unsigned UISystem::AddSprite(const std::string& name, const Picture& picture) {
    if (picture.empty()) return 0;
    EnsureRenderer();
    const unsigned t = renderer_->CreateTexture(picture.rgba.data(), picture.width, picture.height);
    RegisterSprite(name, t);
    return t;
}

// ---------------------------------------------------------------- drawing

namespace {

// FNV-1a over the bytes of what a frame draws.
struct FrameKey {
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
};

std::uint64_t KeyOf(const ImDrawData& data, int width, int height) {
    FrameKey key;
    key.Add(width);
    key.Add(height);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        key.Add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        key.Add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            key.Add(cmd.ClipRect);
            key.Add(cmd.TextureId);
            key.Add(cmd.VtxOffset);
            key.Add(cmd.IdxOffset);
            key.Add(cmd.ElemCount);
        }
    }
    return key.value;
}

}  // namespace

bool UISystem::BuildFrame() {
    built_ = false;
    if (screenWidth_ <= 0 || screenHeight_ <= 0) return false;
    EnsureRenderer();
    Layout();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = V(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
    io.DisplayFramebufferScale = V(1.0f, 1.0f);
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    DrawTouchControls(dl);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        DrawNode(dl, nodes_[i]);
        for (const ScrollBar& bar : scrollBars_)
            if (bar.end == i + 1) DrawScrollBar(dl, bar);
    }
    DrawFocus(dl);
    ImGui::Render();
    builtKey_ = KeyOf(*ImGui::GetDrawData(), screenWidth_, screenHeight_);
    built_ = true;
    builtInFrame_ = Time::frameCount();
    return !drawnOnce_ || builtKey_ != drawnKey_;
}

void UISystem::Draw() {
    // The frame built when the window asked whether it changed, if this is still that
    // frame; otherwise (drawn directly) built now.
    if (!built_ || builtInFrame_ != Time::frameCount()) BuildFrame();
    if (!built_) return;
    built_ = false;
    EnsureFonts();
    renderer_->Render(*ImGui::GetDrawData(), screenWidth_, screenHeight_);
    drawnKey_ = builtKey_;
    drawnOnce_ = true;
}

// ---------------------------------------------------------------- SDL events

void UISystem::HandleSdlEvent(const SDL_Event& e) {
    const float ppp = pixelsPerPoint();
    const float w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
    // Finger ids are unique per touch device only.
    auto fingerId = [](const SDL_TouchFingerEvent& f) { return f.fingerId ^ (f.touchId << 16); };
    if (HandleNavigationEvent(e)) return;
    // SDL can make each touch into mouse events too, and the mouse into touches: one
    // press arrives both ways. The mouse events are taken from the mouse only and the
    // finger events from touch screens only, so that a tap clicks once.
    if ((e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) &&
        e.tfinger.touchId == SDL_MOUSE_TOUCHID)
        return;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(kMousePointer, static_cast<float>(e.button.x) * ppp, static_cast<float>(e.button.y) * ppp);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerUp(kMousePointer, static_cast<float>(e.button.x) * ppp, static_cast<float>(e.button.y) * ppp);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                WheelAt(mouseX_, mouseY_,
                        static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove(kMousePointer, static_cast<float>(e.motion.x) * ppp, static_cast<float>(e.motion.y) * ppp);
            break;
        case SDL_FINGERDOWN:
            PointerDown(fingerId(e.tfinger), e.tfinger.x * w, e.tfinger.y * h);
            break;
        case SDL_FINGERMOTION:
            PointerMove(fingerId(e.tfinger), e.tfinger.x * w, e.tfinger.y * h);
            break;
        case SDL_FINGERUP:
            PointerUp(fingerId(e.tfinger), e.tfinger.x * w, e.tfinger.y * h);
            break;
        default:
            break;
    }
}

bool UISystem::HandleNavigationEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            focusOutlined_ = true;
            // Held arrows and Tab repeat; Enter and Escape act once per press.
            const bool repeat = e.key.repeat != 0;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_LEFT:
                    Navigate(NavDirection::Left);
                    break;
                case SDL_SCANCODE_RIGHT:
                    Navigate(NavDirection::Right);
                    break;
                case SDL_SCANCODE_UP:
                    Navigate(NavDirection::Up);
                    break;
                case SDL_SCANCODE_DOWN:
                    Navigate(NavDirection::Down);
                    break;
                case SDL_SCANCODE_TAB:
                    NavigateNext((e.key.keysym.mod & KMOD_SHIFT) != 0);
                    break;
                case SDL_SCANCODE_PAGEUP:
                    ScrollPage(-1);
                    break;
                case SDL_SCANCODE_PAGEDOWN:
                    ScrollPage(1);
                    break;
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                case SDL_SCANCODE_SPACE:
                    if (!repeat) Submit();
                    break;
                case SDL_SCANCODE_ESCAPE:
                    if (!repeat) Back();
                    break;
                default:
                    break;
            }
            return true;
        }
        case SDL_KEYUP:
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            focusOutlined_ = true;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    Navigate(NavDirection::Left);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    Navigate(NavDirection::Right);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    Navigate(NavDirection::Up);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    Navigate(NavDirection::Down);
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    Submit();
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    Back();
                    break;
                default:
                    break;
            }
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
            int& pushed = x ? stickPushX_ : stickPushY_;
            if (std::fabs(v) < kStickRelease) pushed = 0;
            const int side = v > 0.0f ? 1 : -1;
            if (std::fabs(v) < kStickPush || pushed == side) return true;
            pushed = side;
            focusOutlined_ = true;
            // SDL's stick y grows downwards, as the screen's does.
            if (x)
                Navigate(v > 0.0f ? NavDirection::Right : NavDirection::Left);
            else
                Navigate(v > 0.0f ? NavDirection::Down : NavDirection::Up);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
