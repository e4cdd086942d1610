#include "platform/render/Texture.h"
#include "platform/base/Log.h"
#include "platform/render/GlFunctions.h"
#include <stb/stb_image.h>
#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// stb gives rows top first and straight alpha; we keep rows bottom first, premultiplied.
std::vector<std::uint8_t> toStored(const std::uint8_t* rgba, int w, int h, bool premultiply) {
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
    size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = rgba + static_cast<size_t>(h - 1 - y) * row;
        std::uint8_t* dst = out.data() + static_cast<size_t>(y) * row;
        std::memcpy(dst, src, row);
        if (!premultiply) continue;
        for (int x = 0; x < w; ++x) {
            std::uint8_t* d = dst + x * 4;
            std::uint8_t a = d[3];
            if (a == 255) continue;  // most pixels: nothing to do
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((d[c] * a + 127) / 255);
        }
    }
    return out;
}

// The next smaller mipmap level: each pixel the mean of the 2x2 above it (an odd last
// row or column is folded into its neighbour's mean by clamping).
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& src, int w, int h) {
    int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    std::vector<std::uint8_t> out(static_cast<size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
        const std::uint8_t* r0 = &src[static_cast<size_t>(std::min(2 * y, h - 1)) * w * 4];
        const std::uint8_t* r1 = &src[static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * 4];
        std::uint8_t* d = &out[static_cast<size_t>(y) * nw * 4];
        for (int x = 0; x < nw; ++x) {
            int x0 = std::min(2 * x, w - 1) * 4, x1 = std::min(2 * x + 1, w - 1) * 4;
            for (int c = 0; c < 4; ++c)
                d[x * 4 + c] = static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    return out;
}

bool decodeFile(const std::string& path, int& w, int& h, std::vector<std::uint8_t>& pixels) {
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    // Pictures without an alpha channel are opaque: premultiplying would change nothing.
    pixels = toStored(data, w, h, channels == 2 || channels == 4);
    stbi_image_free(data);
    return true;
}

}  // namespace

Texture::~Texture() { release(); }

void Texture::release() const {
    if (handle_ && context_ == GlFunctions::context()) gl::DeleteTextures(1, &handle_);
    handle_ = 0;
    context_ = 0;
}

void Texture::setRepeat(bool on) const {
    if (repeat_ == on) return;
    repeat_ = on;
    release();  // sent again with the new wrapping on its next use
}

std::unique_ptr<Texture> Texture::load(const std::string& path) {
    std::unique_ptr<Texture> t(new Texture());
    if (!decodeFile(path, t->width_, t->height_, t->pixels_)) {
        const char* why = stbi_failure_reason();
        Log::Error("Texture could not be loaded: " + path + " (" + (why ? why : "unreadable") + ")");
        return nullptr;
    }
    t->path_ = path;
    return t;
}

std::unique_ptr<Texture> Texture::open(const std::string& path) {
    std::unique_ptr<Texture> t(new Texture());
    int channels = 0;
    if (!stbi_info(path.c_str(), &t->width_, &t->height_, &channels)) {
        const char* why = stbi_failure_reason();
        Log::Error("Texture could not be loaded: " + path + " (" + (why ? why : "unreadable") + ")");
        return nullptr;
    }
    t->path_ = path;  // handle() decodes it on first use
    return t;
}

std::unique_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, AlphaMode alpha) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("Texture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels given " +
                   std::to_string(rgba.size()) + " bytes");
        return nullptr;
    }
    std::unique_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->pixels_ = toStored(rgba.data(), width, height, alpha == AlphaMode::Straight);
    return t;
}

unsigned Texture::handle() const {
    unsigned context = GlFunctions::context();
    if (context == 0) return 0;
    if (handle_ && context_ == context) return handle_;
    handle_ = 0;
    if (broken_) return 0;
    if (pixels_.empty() && !path_.empty()) {
        int w = 0, h = 0;
        if (!decodeFile(path_, w, h, pixels_) || w != width_ || h != height_) {
            Log::Error("Texture could not be loaded: " + path_);
            pixels_.clear();
            broken_ = true;  // said once; drawn untextured from now on
            return 0;
        }
    }
    gl::GenTextures(1, &handle_);
    context_ = context;
    gl::BindTexture(GL_TEXTURE_2D, handle_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    // The smaller levels are made here rather than by glGenerateMipmap: on a software
    // renderer that builds blit programs and costs a large picture a fifth of a second.
    std::vector<std::uint8_t> level;
    const std::vector<std::uint8_t>* above = &pixels_;
    int w = width_, h = height_;
    for (int n = 1; w > 1 || h > 1; ++n) {
        std::vector<std::uint8_t> next = halved(*above, w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        gl::TexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        level = std::move(next);
        above = &level;
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const int wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (!path_.empty()) {
        pixels_.clear();
        pixels_.shrink_to_fit();
    }
    return handle_;
}

}  // namespace engine
