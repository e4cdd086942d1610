#include "platform/render/GraphicsDevice.h"
#include <stb/stb_image.h>
#include "platform/render/WindowFit.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/base/StartupTrace.h"
#include "platform/render/GlFunctions.h"
#include <SDL.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <string_view>
#endif
#include <unistd.h>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The graphics driver keeps some allocations for the life of the process and is unloaded
// at exit, before LeakSanitizer looks: its modules stay loaded, so that their leaks carry
// their names and the driver's own can be told from the engine's.
void KeepDriverModulesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"_dri.so", "libgallium", "libEGL_mesa", "libGLX_mesa", "libglapi", "libLLVM", "libgbm"})
                if (name.find(part) != std::string_view::npos) {
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
                    break;
                }
            return 0;
        },
        nullptr);
}
#else
void KeepDriverModulesLoaded() {}
#endif

// SDL complains on every start when XDG_RUNTIME_DIR is unset; give it a private folder.
void ensureRuntimeDir() {
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current && *current) return;
    std::string dir = "/tmp/engine-runtime-" + std::to_string(getuid());
    struct stat st{};
    bool usable = (mkdir(dir.c_str(), 0700) == 0) ||
                  (lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
                   (st.st_mode & 0777) == 0700);
    if (!usable) {
        char tmpl[] = "/tmp/engine-runtime-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
    }
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace

GraphicsDevice::~GraphicsDevice() { close(); }

bool GraphicsDevice::open(const GraphicsDeviceOptions& options) {
    close();
    if (GlFunctions::context() != 0) {
        Log::Error("Graphics device: another device is already open");
        return false;
    }
    options_ = options;
    ensureRuntimeDir();
    // The driver is chosen at SDL_Init; afterwards the caller's setting comes back, so that
    // a later windowed device is not sent offscreen too.
    const char* callerDriver = std::getenv("SDL_VIDEODRIVER");
    std::string saved = callerDriver ? callerDriver : "";
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Mesa's software rasterizer starts a thread a core and wakes every one of them for each
    // drawn frame, however few pixels changed; a window mostly draws small changes (a
    // breathing character), where those wake-ups cost more than the pixels (an idle level
    // under Xvfb: about 5 % of a core with 15 threads, 3 % with 2), while two threads still
    // draw whole frames at 60 a second. A driver that draws on a graphics card ignores it.
    // Read when the driver loads, which the window's choice of pixel format already does.
    if (!options.headless && !Platform::kBrowser) setenv("LP_NUM_THREADS", "2", 0);
    // The class the desktop's launcher matches the window to (its StartupWMClass); read
    // when the video starts. A player's own setting wins.
    if (!options.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    int initialised = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (options.headless) {
        if (callerDriver) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    if (initialised != 0) {
        Log::Error(std::string("Graphics device: no video (") + SDL_GetError() + ")");
        return false;
    }
    videoInitialised_ = true;
    // With no display SDL falls back to a driver that shows nothing, and a window would
    // run unseen for ever; only a caller that asks for that driver by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.headless && !(callerDriver && *callerDriver) && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("No display found (DISPLAY or WAYLAND_DISPLAY names none that answers); --headless runs without a window");
        close();
        return false;
    }
    StartupTrace::Step("video subsystem");

    if (Platform::kBrowser) {  // WebGL 2
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        // The canvas in RGBA8 like the kept target: WebGL resolves multisamples only
        // between equal formats.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    // A window never opens larger than the display's usable area: same shape, smaller.
    SDL_Rect usable{0, 0, 0, 0};
    const bool fit = !options.headless && !Platform::kBrowser && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    WindowSize size = WindowFit::Fit({options.width, options.height}, {usable.w, usable.h});
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window_) {
        Log::Error(std::string("Graphics device: no window (") + SDL_GetError() + ")");
        close();
        return false;
    }
    if (!options.headless && !options.iconFile.empty()) setIcon(options.iconFile);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (fit && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && (top + bottom + left + right) > 0) {
        WindowSize inside = WindowFit::Fit(size, {usable.w - left - right, usable.h - top - bottom});
        if (!(inside == size)) {  // with its title bar and frame it would not fit
            SDL_SetWindowSize(window_, inside.width, inside.height);
            SDL_SetWindowPosition(window_, usable.x + left + (usable.w - left - right - inside.width) / 2,
                                  usable.y + top + (usable.h - top - bottom - inside.height) / 2);
        }
    }
    StartupTrace::Step("window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error(std::string("Graphics device: no OpenGL context (") + SDL_GetError() + ")");
        close();
        return false;
    }
    StartupTrace::Step("GL context");
    KeepDriverModulesLoaded();
    if (!GlFunctions::load()) {
        close();
        return false;
    }
    // A browser paces the frames itself: no swap interval, no waiting.
    if (Platform::kBrowser) framePeriod_ = 0;
    else SDL_GL_SetSwapInterval(!options.headless && options.vsync ? 1 : 0);
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (!Platform::kBrowser && display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod_ = 1.0 / mode.refresh_rate;
    lastPresent_ = std::chrono::steady_clock::now();
    return true;
}

void GraphicsDevice::toggleFullScreen() {
    if (!window_ || options_.headless) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GraphicsDevice::fullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GraphicsDevice::setIcon(const std::string& file) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error("Graphics device: cannot read the window icon " + file);
        return;
    }
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

void GraphicsDevice::close() {
    if (context_) {
        GlFunctions::unload();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoInitialised_ = false;
    }
}

int GraphicsDevice::width() const {
    int w = 0;
    if (window_) SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int GraphicsDevice::height() const {
    int h = 0;
    if (window_) SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int GraphicsDevice::drawableWidth() const {
    int w = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int GraphicsDevice::drawableHeight() const {
    int h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void GraphicsDevice::present() {
    if (!isOpen()) return;
    SDL_GL_SwapWindow(window_);
    if (!options_.headless) waitOutFramePeriod();
    auto now = std::chrono::steady_clock::now();
    lastFrameSeconds_ = std::chrono::duration<float>(now - lastPresent_).count();
    lastPresent_ = now;
}

void GraphicsDevice::skipFrame() {
    if (!isOpen()) return;
    if (!options_.headless) waitOutFramePeriod();
    auto now = std::chrono::steady_clock::now();
    lastFrameSeconds_ = std::chrono::duration<float>(now - lastPresent_).count();
    lastPresent_ = now;
}

void GraphicsDevice::waitOutFramePeriod() {
    // With vsync honoured the swap itself has waited and nothing is left to sleep.
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - lastPresent_).count();
    double remaining = framePeriod_ - elapsed;
    if (remaining > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

std::vector<std::uint8_t> GraphicsDevice::readPixels() const {
    if (!isOpen()) return {};
    int w = drawableWidth(), h = drawableHeight();
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool GraphicsDevice::screenshot(const std::string& path) const {
    if (!isOpen()) {
        Log::Error("Screenshot not taken, no graphics device: " + path);
        return false;
    }
    int w = drawableWidth(), h = drawableHeight();
    std::vector<std::uint8_t> pixels = readPixels();
    std::vector<std::uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = &pixels[static_cast<size_t>(h - 1 - y) * w * 4];
        std::uint8_t* dst = &rgb[static_cast<size_t>(y) * w * 3];
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) dst[x * 3 + c] = src[x * 4 + c];
    }
    if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)) {
        Log::Error("Screenshot could not be written: " + path);
        return false;
    }
    return true;
}

std::string GraphicsDevice::description() const {
    if (!isOpen()) return "no graphics device";
    auto text = [](GLenum what) {
        const GLubyte* s = gl::GetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

bool GraphicsDevice::softwareRasterizer() const {
    if (!isOpen()) return false;
    const GLubyte* s = gl::GetString(GL_RENDERER);
    if (!s) return false;
    const std::string name(reinterpret_cast<const char*>(s));
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

int GraphicsDevice::glVersion() const {
    if (!isOpen()) return 0;
    GLint major = 0, minor = 0;
    gl::GetIntegerv(GL_MAJOR_VERSION, &major);
    gl::GetIntegerv(GL_MINOR_VERSION, &minor);
    return major * 10 + minor;
}

}  // namespace engine
