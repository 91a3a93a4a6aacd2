#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/services/AppServices.h"
#include "engine/platform/Browser.h"
#include "engine/platform/GL.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Set as the constructor's last step, so a failed opening leaves it null and another Window can be
// tried.
Window* g_window = nullptr;

void* LookupGL(const char* name) { return SDL_GL_GetProcAddress(name); }

struct ContextRequest {
    bool es;
    int major;
    int minor;
};

}  // namespace

Window::Window(const WindowSettings& settings) {
    if (g_window) throw std::logic_error("only one Window may be open at a time");

    // Fingers must not also arrive as mouse events: the touch controls and the widgets
    // track fingers themselves and would see every tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // A machine without joystick support still plays with keyboard and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("no game controller support: ") + SDL_GetError());

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;

    const ContextRequest desktop{false, 3, 3};
    const ContextRequest es{true, 3, 0};
    // A browser offers WebGL2, which is ES 3.0 whatever a desktop request says.
    const bool esFirst = settings.preferES || InBrowser();
    const ContextRequest order[2] = {esFirst ? es : desktop, esFirst ? desktop : es};
    std::string failures;
    // One attempt: a window and a context of the requested kind; false leaves nothing open.
    auto tryOpen = [&](const ContextRequest& req, int samples) {
        SDL_GL_ResetAttributes();
        if (samples > 0) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            req.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, req.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, req.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags);
        if (!window_) {
            failures += std::string(" window: ") + SDL_GetError() + ";";
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            isES_ = req.es;
            return true;
        }
        failures += std::string(req.es ? " ES 3.0: " : " GL 3.3 core: ") + SDL_GetError() + ";";
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    };
    const int samples = std::max(settings.multisamples, 0);
    bool opened = false;
    for (const ContextRequest& req : order) opened = opened || tryOpen(req, samples);
    if (!opened && samples > 0)
        for (const ContextRequest& req : order) opened = opened || tryOpen(req, 0);
    if (!window_ || !context_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open an OpenGL window:" + failures);
    }
    SDL_GL_MakeCurrent(window_, context_);
    const char* missing = nullptr;
    if (!LoadGLFunctions(&LookupGL, &missing)) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("the OpenGL context lacks ") + missing);
    }
    // Without a display (Xvfb, offscreen) vsync may be refused; that only costs tearing.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);

    const GLFunctions& gl = GL();
    auto str = [&gl](GLenum which) {
        const GLubyte* s = gl.GetString(which);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    glVersion_ = str(GL_VERSION);
    glRenderer_ = str(GL_RENDERER);
    Log::Info("window " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + " on " +
              SDL_GetCurrentVideoDriver() + ", " + glRenderer_ + ", " + glVersion_);
    UpdateSize();
    g_window = this;
}

Window::~Window() {
    // Whatever comes next (another window, a run without one) starts in the foreground.
    if (reportsBackground_ && away()) AppServices::SetInBackground(false);
    if (g_window == this) g_window = nullptr;
    if (context_ && previousFrame_ && GL().DeleteSync) {
        MakeCurrent();
        GL().DeleteSync(static_cast<GLsync>(previousFrame_));
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window* Window::Current() { return g_window; }

const char* Window::ShaderHeader() const {
    return isES_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void Window::UpdateSize() {
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &w, &h);
    // A page's canvas follows its CSS size; SDL would give it every device pixel there is.
    if (const CanvasPixels canvas = FitCanvasToPage(); canvas.width > 0) {
        pw = canvas.width;
        ph = canvas.height;
    }
    const bool changed = pw != pixelWidth_ || ph != pixelHeight_;
    pixelWidth_ = pw;
    pixelHeight_ = ph;
    pixelsPerPoint_ = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    if (changed) {
        redrawDue_ = true;
        onResized.Invoke(pw, ph);
    }
}

void Window::SetSize(int widthPoints, int heightPoints) {
    SDL_SetWindowSize(window_, widthPoints, heightPoints);
    UpdateSize();
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("cannot change fullscreen mode: ") + SDL_GetError());
    UpdateSize();
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            onCloseRequested.Invoke();
            if (quitEngineOnClose && Engine::Exists()) Engine::Current().Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateSize();
            // What the display showed of the window may be gone.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                redrawDue_ = true;
            FollowVisibility(e);
            break;
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            const SDL_Keycode key = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) ToggleFullscreen();
            break;
        }
        default:
            break;
    }
}

void Window::FollowVisibility(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        default:
            return;
    }
    if (reportsBackground_) AppServices::SetInBackground(away());
}

void Window::SetReportsBackground(bool reports) {
    if (reports == reportsBackground_) return;
    // Switched off while away: what was reported is taken back.
    if (!reports && away()) AppServices::SetInBackground(false);
    reportsBackground_ = reports;
    if (reports) AppServices::SetInBackground(away());
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window goes first, so by the time a listener hears of a resize, width() and height()
        // are already up to date.
        HandleWindowEvent(e);
        onSdlEvent.Invoke(e);
    }
}

void Window::PumpEventsOncePerFrame() {
    const long long frame = static_cast<long long>(Time::frameCount());
    if (frame == lastPumpedFrame_) return;
    // Marked before pumping, so a listener that calls this again in the same frame returns at
    // once. The initial -1 lets frame 0 through.
    lastPumpedFrame_ = frame;
    PumpEvents();
}

int Window::AddDrawLayer(int order, DrawCallback draw, ChangeCallback changed) {
    const int id = nextLayerId_++;
    Layer layer{id, order, std::move(draw), std::move(changed)};
    redrawDue_ = true;
    auto at =
        std::upper_bound(layers_.begin(), layers_.end(), order, [](int o, const Layer& l) { return o < l.order; });
    layers_.insert(at, std::move(layer));
    return id;
}

void Window::RemoveDrawLayer(int id) {
    redrawDue_ = true;
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(), [id](const Layer& l) { return l.id == id; }),
                  layers_.end());
}

void Window::DrawFrame() {
    MakeCurrent();
    const GLFunctions& gl = GL();
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, pixelWidth_, pixelHeight_);
    gl.Disable(GL_SCISSOR_TEST);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.DepthMask(GL_TRUE);
    gl.ClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    std::copy(clearColor, clearColor + 4, drawnClear_);
    redrawDue_ = false;
    // A layer may remove itself (or another) while drawing: walk a copy.
    const std::vector<Layer> layers = layers_;
    for (const Layer& l : layers) {
        gl.Viewport(0, 0, pixelWidth_, pixelHeight_);
        l.draw(*this);
    }
    if (!shots_.empty()) {
        std::vector<PendingShot> shots;
        shots.swap(shots_);
        const Picture picture = Capture();
        for (PendingShot& s : shots) {
            const bool ok = WritePng(s.path, picture);
            if (ok)
                Log::Info("screenshot written to " + s.path);
            else
                Log::Error("cannot write the screenshot " + s.path);
            if (s.done) s.done(ok);
        }
    }
}

bool Window::PictureChanged() {
    // Every layer is asked, so that each builds its frame whatever the others answer.
    bool changed = redrawDue_ || !shots_.empty() || !std::equal(clearColor, clearColor + 4, drawnClear_);
    const std::vector<Layer> layers = layers_;
    for (const Layer& l : layers) changed = (!l.changed || l.changed()) || changed;
    return changed;
}

void Window::Render() {
    lastDrawSeconds_ = 0.0;
    rested_ = false;
    if (!drawing) return;
    const auto start = std::chrono::steady_clock::now();
    if (!PictureChanged() && restWhenUnchanged) {
        rested_ = true;
        // Building the frame to find it unchanged is part of drawing's cost.
        lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return;
    }
    DrawFrame();
    Present();
    lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Window::Present() {
    const GLFunctions& gl = GL();
    SDL_GL_SwapWindow(window_);
    // Swapping an offscreen surface is no swap at all, and nothing else hands the frame to
    // the driver: a software rasteriser then keeps every frame's commands queued, and a
    // run drawing as fast as it can grows by gigabytes. A flush ends the frame as a swap would.
    gl.Flush();
#ifndef __EMSCRIPTEN__
    // Nor does anything there wait for the display: frames the rasteriser has not yet
    // drawn pile up, each holding its buffers and binned triangles (a hundred megabytes
    // in a match). One frame may be drawn while the next is made, no more, as a swap chain
    // would allow. (A browser paces its frames itself, and WebGL allows no waiting.)
    if (!gl.FenceSync || !gl.ClientWaitSync || !gl.DeleteSync) return;
    if (previousFrame_) {
        gl.ClientWaitSync(static_cast<GLsync>(previousFrame_), GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitLimitNs);
        gl.DeleteSync(static_cast<GLsync>(previousFrame_));
    }
    previousFrame_ = gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
#endif
}

void Window::RequestScreenshot(const std::string& path, std::function<void(bool)> done) {
    shots_.push_back(PendingShot{path, std::move(done)});
}

Picture Window::Capture() const {
    const GLFunctions& gl = GL();
    // Reads come from the bound framebuffer, so a layer's offscreen target must not still be
    // bound. The binding stays at 0 afterwards.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Finish();
    return ReadFramebuffer(pixelWidth_, pixelHeight_);
}

}  // namespace engine
