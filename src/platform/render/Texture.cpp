#include "platform/render/Texture.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/render/GlFunctions.h"
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <future>
#include <thread>
#include <semaphore>

namespace engine {
namespace {

// Drawn at this share of its size or more, a picture is sent whole: a few per cent of its
// memory are not worth resampling it for.
constexpr float kWholeFrom = 0.9f;
// Drawn this little larger than sent, it is not sent again (the difference does not show).
constexpr float kSlack = 1.02f;
// Sent again for a larger draw, at least this much larger, so that a picture growing over
// some frames is read again only a few times.
constexpr float kGrowth = 1.5f;
// Never sent smaller than this on its long side, however small it first shows.
constexpr int kSmallestSide = 256;

using FilePixels = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// Gives a vector's memory back now. `v = {}` would not: it picks the initializer-list
// assignment, which empties the vector and keeps its capacity.
void LetGo(std::vector<std::uint8_t>& v) { std::vector<std::uint8_t>().swap(v); }

// stb gives rows top first and straight alpha; we keep rows bottom first, premultiplied.
// n bytes a pixel: 4, or 3 for an opaque picture.
void toStored(std::uint8_t* rgba, int w, int h, int n, bool premultiply) {
    const size_t row = static_cast<size_t>(w) * n;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* a = rgba + static_cast<size_t>(y) * row;
        std::uint8_t* b = rgba + static_cast<size_t>(h - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    if (!premultiply || n != 4) return;
    for (size_t i = 0, end = row * static_cast<size_t>(h); i < end; i += 4) {
        std::uint8_t* d = rgba + i;
        std::uint8_t a = d[3];
        if (a == 255) continue;  // most pixels: nothing to do
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((d[c] * a + 127) / 255);
    }
}

// The next smaller mipmap level: each pixel the mean of the 2x2 above it (an odd last
// row or column is folded into its neighbour's mean by clamping). n bytes a pixel.
std::vector<std::uint8_t> halved(const std::uint8_t* src, int w, int h, int n) {
    int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    std::vector<std::uint8_t> out(static_cast<size_t>(nw) * nh * n);
    for (int y = 0; y < nh; ++y) {
        const std::uint8_t* r0 = &src[static_cast<size_t>(std::min(2 * y, h - 1)) * w * n];
        const std::uint8_t* r1 = &src[static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * n];
        std::uint8_t* d = &out[static_cast<size_t>(y) * nw * n];
        for (int x = 0; x < nw; ++x) {
            int x0 = std::min(2 * x, w - 1) * n, x1 = std::min(2 * x + 1, w - 1) * n;
            for (int c = 0; c < n; ++c)
                d[x * n + c] = static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    return out;
}

// The mipmap levels below a picture stored with n bytes a pixel (w x h), largest first:
// made on a reading's thread, a picture goes to GL as it is, where the main thread would
// otherwise halve it level by level. Kept at n bytes a pixel (GL widens three to four).
std::vector<std::vector<std::uint8_t>> smallerLevels(const std::uint8_t* src, int w, int h, int n) {
    std::vector<std::vector<std::uint8_t>> levels;
    for (const std::uint8_t* above = src; w > 1 || h > 1; above = levels.back().data()) {
        levels.push_back(halved(above, w, h, n));
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return levels;
}

// A file's pixels as stored (see toStored), in stb's own buffer: no second copy of a large
// picture is ever made.
FilePixels decodeFile(const std::string& path, int& w, int& h, int n = 4) {
    int channels = 0;
    FilePixels data(stbi_load(path.c_str(), &w, &h, &channels, n), stbi_image_free);
    // Pictures without an alpha channel are opaque: premultiplying would change nothing.
    if (data) toStored(data.get(), w, h, n, channels == 2 || channels == 4);
    return data;
}

// `src` (w x h, stored) resampled to sw x sh. The filter's small overshoot at hard edges is
// clipped so that no colour exceeds its alpha, as premultiplied colour must not.
// A large picture is resampled in bands of rows side by side (a 2340 x 1080 backdrop takes a
// single thread over 30 ms); each band samples the whole picture, so they join seamlessly.
std::vector<std::uint8_t> resized(const std::uint8_t* src, int w, int h, int sw, int sh, int n) {
    std::vector<std::uint8_t> out(static_cast<size_t>(sw) * sh * n);
    const int threads = Platform::kBrowser ? 1 : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = std::clamp(sh / 128, 1, std::min(4, threads));
    auto band = [&](int k) {
        const int y0 = sh * k / bands, y1 = sh * (k + 1) / bands;
        stbir_resize_region(src, w, h, 0, out.data() + static_cast<size_t>(y0) * sw * n, sw, y1 - y0, 0, STBIR_TYPE_UINT8,
                            n, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                            STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr, 0.0f, static_cast<float>(y0) / sh,
                            1.0f, static_cast<float>(y1) / sh);
    };
    std::vector<std::future<void>> others;
    for (int k = 1; k < bands; ++k) others.push_back(std::async(std::launch::async, band, k));
    band(0);
    for (std::future<void>& f : others) f.get();
    if (n == 4)
        for (size_t i = 0; i < out.size(); i += 4)
            for (int c = 0; c < 3; ++c) out[i + c] = std::min(out[i + c], out[i + 3]);
    return out;
}

// Most of the picture is sent whole. NaN (a draw of unknown size): whole.
float settledScale(float scale) { return scale < kWholeFrom ? scale : 1.0f; }

// See Texture::SetSidesOffPowersOfTwo.
bool g_offPowersOfTwo = false;

// A side of the picture sent at `scale`: rounded up, but not for the float's own last bit;
// one texel longer where it would be a power of two and those are to be avoided.
int sentSide(int whole, float scale, bool offPowersOfTwo) {
    int side = scale < 1 ? std::max(1, static_cast<int>(std::ceil(static_cast<float>(whole) * scale - 1e-3f))) : whole;
    if (offPowersOfTwo && side > 1 && (side & (side - 1)) == 0) ++side;
    return side;
}

void logUnreadable(const std::string& path) {
    const char* why = stbi_failure_reason();
    Log::Error("Texture could not be loaded: " + path + " (" + (why ? why : "unreadable") + ")");
}

// Files read ahead at the same time.
constexpr int kReadersAtOnce = 2;

}  // namespace

// A prefetch's result: the file's pixels, already resampled where they are sent at
// another size.
struct Texture::Reading {
    struct Read {
        int width = 0, height = 0;  // of the file
        FilePixels pixels{nullptr, stbi_image_free};
        float scale = 1;
        std::vector<std::uint8_t> resized;  // at `scale`, where it is not the file's size
        // The levels below the picture at `scale` (see smallerLevels), once made.
        bool leveled = false;
        std::vector<std::vector<std::uint8_t>> smaller;
    };
    std::future<Read> read;
};

void Texture::SetSidesOffPowersOfTwo(bool on) { g_offPowersOfTwo = on; }

bool Texture::sidesOffPowersOfTwo() const { return g_offPowersOfTwo && !path_.empty() && !repeat_; }

// The size a picture goes to GL at, as a share of its own, for a draw over `drawn` pixels.
float Texture::scaleFor(Vec2 drawn) const {
    float scale = 1;
    if (!path_.empty()) {
        scale = std::max(drawn.x / static_cast<float>(width_), drawn.y / static_cast<float>(height_));
        scale = std::max(scale, static_cast<float>(kSmallestSide) / static_cast<float>(std::max(width_, height_)));
    }
    return settledScale(scale);
}

namespace {
// The pictures from files that are in GL now, for EndShownFrame, and the shown frame's count.
// Never destroyed: the asset cache's textures are destroyed at exit, after a static list
// made here later than they were would be gone.
std::vector<const Texture*>& sentFromFiles() {
    static auto* sent = new std::vector<const Texture*>();
    return *sent;
}
std::uint64_t g_shownFrame = 0;
}  // namespace

Texture::~Texture() { release(); }

void Texture::markShown() const { shownAt_ = g_shownFrame; }

void Texture::EndShownFrame() {
    ++g_shownFrame;
    std::vector<const Texture*> sent = sentFromFiles();  // release() edits the list
    for (const Texture* t : sent)
        if (g_shownFrame - t->shownAt_ > static_cast<std::uint64_t>(kUnshownFrames)) t->release();
}

void Texture::prefetch(Vec2 drawn) const {
    if (Platform::kBrowser || reading_ || broken_ || path_.empty() || !pixels_.empty()) return;
    if (handle_ && context_ == GlFunctions::context()) return;
    reading_ = std::make_unique<Reading>();
    const float scale = scaleFor(drawn);
    const bool off = sidesOffPowersOfTwo();
    reading_->read = std::async(std::launch::async, [path = path_, scale, w = width_, h = height_, off, n = channels_] {
        // Each reading holds its whole picture until it is resampled: a few at a time keep
        // a screen's new pictures from all being whole in memory at once.
        static std::counting_semaphore<kReadersAtOnce> readers(kReadersAtOnce);
        struct Turn {
            Turn() { readers.acquire(); }
            ~Turn() { readers.release(); }
        } turn;
        Reading::Read r;
        r.pixels = decodeFile(path, r.width, r.height, n);
        r.scale = scale;
        const int sw = sentSide(w, scale, off), sh = sentSide(h, scale, off);
        if (r.pixels && r.width == w && r.height == h && (sw != w || sh != h)) {
            r.resized = resized(r.pixels.get(), w, h, sw, sh, n);
            r.pixels.reset();
        }
        if (r.width == w && r.height == h && (r.pixels || !r.resized.empty())) {
            r.smaller = smallerLevels(r.pixels ? r.pixels.get() : r.resized.data(), sw, sh, n);
            r.leveled = true;
        }
        return r;
    });
}

void Texture::release() const {
    if (handle_ && !path_.empty()) {
        auto& sent = sentFromFiles();
        if (auto it = std::find(sent.begin(), sent.end(), this); it != sent.end()) {
            *it = sent.back();
            sent.pop_back();
        }
    }
    if (handle_ && context_ == GlFunctions::context()) gl::DeleteTextures(1, &handle_);
    handle_ = 0;
    context_ = 0;
}

void Texture::unload() const {
    if (!path_.empty()) release();
}

void Texture::setRepeat(bool on) const {
    if (repeat_ == on) return;
    repeat_ = on;
    release();  // sent again with the new wrapping on its next use
}

std::unique_ptr<Texture> Texture::load(const std::string& path) {
    std::unique_ptr<Texture> t(new Texture());
    FilePixels data = decodeFile(path, t->width_, t->height_);
    if (!data) {
        logUnreadable(path);
        return nullptr;
    }
    t->pixels_.assign(data.get(), data.get() + static_cast<size_t>(t->width_) * t->height_ * 4);
    t->path_ = path;
    return t;
}

std::unique_ptr<Texture> Texture::open(const std::string& path) {
    std::unique_ptr<Texture> t(new Texture());
    int channels = 0;
    if (!stbi_info(path.c_str(), &t->width_, &t->height_, &channels)) {
        logUnreadable(path);
        return nullptr;
    }
    t->path_ = path;  // handle() decodes it on first use
    t->arriving_ = Platform::StillArriving(path);
    // An opaque picture is read as three bytes a pixel, a quarter less to decode and
    // resample (GL fills in the alpha); the browser's GL takes RGBA only.
    if (!Platform::kBrowser && (channels == 1 || channels == 3)) t->channels_ = 3;
    return t;
}

std::unique_ptr<Texture> Texture::ofSize(const char* kind, int width, int height, size_t bytes, int bytesAPixel) {
    if (width <= 0 || height <= 0 || bytes != static_cast<size_t>(width) * height * bytesAPixel) {
        Log::Error(std::string(kind) + " of " + std::to_string(width) + "x" + std::to_string(height) +
                   " pixels given " + std::to_string(bytes) + " bytes");
        return nullptr;
    }
    std::unique_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    return t;
}

std::unique_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, AlphaMode alpha) {
    std::unique_ptr<Texture> t = ofSize("Texture", width, height, rgba.size(), 4);
    if (!t) return nullptr;
    toStored(rgba.data(), width, height, 4, alpha == AlphaMode::Straight);
    t->pixels_ = std::move(rgba);
    return t;
}

std::unique_ptr<Texture> Texture::fromCoverage(int width, int height, std::vector<std::uint8_t> coverage,
                                               std::function<std::vector<std::uint8_t>()> again) {
    std::unique_ptr<Texture> t = ofSize("Coverage texture", width, height, coverage.size(), 1);
    if (!t) return nullptr;
    t->coverage_ = true;
    t->storeCoverage(std::move(coverage));
    t->again_ = std::move(again);
    return t;
}

void Texture::storeCoverage(std::vector<std::uint8_t> coverage) const {
    toStored(coverage.data(), width_, height_, 1, false);  // rows turned in place: no second atlas
    pixels_ = std::move(coverage);
}

unsigned Texture::handle() const {
    constexpr float kAll = std::numeric_limits<float>::infinity();
    return handle({kAll, kAll});
}

bool Texture::arriving() const {
    if (arriving_ && !Platform::StillArriving(path_)) arriving_ = false;
    return arriving_;
}

unsigned Texture::handle(Vec2 drawn) const {
    unsigned context = GlFunctions::context();
    if (context == 0 || arriving()) return 0;
    float scale = scaleFor(drawn);
    if (handle_ && context_ == context) {
        if (scale <= sentScale_ * kSlack) return handle_;
        scale = settledScale(std::max(scale, sentScale_ * kGrowth));
        release();
    }
    handle_ = 0;
    if (broken_) return 0;
    return send(scale);
}

unsigned Texture::send(float scale) const {
    if (again_ && pixels_.empty()) {  // a new context: its pixels made once more
        std::vector<std::uint8_t> coverage = again_();
        if (coverage.size() != static_cast<size_t>(width_) * height_) {
            Log::Error("Coverage texture of " + std::to_string(width_) + "x" + std::to_string(height_) +
                       " pixels made again with " + std::to_string(coverage.size()) + " bytes");
            broken_ = true;
            return 0;
        }
        storeCoverage(std::move(coverage));
    }
    FilePixels file(nullptr, stbi_image_free);
    // A picture from a file keeps no pixels once sent: they go at the latest with the first
    // smaller level.
    std::vector<std::uint8_t> held;
    if (!path_.empty()) held = std::move(pixels_);
    const std::uint8_t* pixels = path_.empty() ? pixels_.data() : held.data();
    std::vector<std::uint8_t> level0;  // when the stored pixels are not sent as they are
    bool sized = false;                // level0 is the picture at `scale` already
    bool leveled = false;              // and `smaller` its other levels, made by the reading
    std::vector<std::vector<std::uint8_t>> smaller;
    const bool off = sidesOffPowersOfTwo();
    if (held.empty() && !path_.empty()) {
        int w = 0, h = 0;
        if (reading_) {  // read ahead, with its levels made there, for a draw at least as large
            Reading::Read r = reading_->read.get();
            reading_.reset();
            w = r.width;
            h = r.height;
            if (!r.resized.empty() && r.scale >= scale) {
                level0 = std::move(r.resized);
                scale = r.scale;
                sized = true;
            } else {
                file = std::move(r.pixels);
            }
            // Made for the size sent now, unless the wrapping changed meanwhile.
            leveled = r.leveled && (sized || file) && sentSide(width_, scale, off) == sentSide(width_, r.scale, off) &&
                      sentSide(height_, scale, off) == sentSide(height_, r.scale, off);
            if (leveled) smaller = std::move(r.smaller);
        }
        if (!sized && !file) file = decodeFile(path_, w, h, channels_);
        if (!sized && (!file || w != width_ || h != height_)) {
            Log::Error("Texture could not be loaded: " + path_);
            broken_ = true;  // said once; drawn untextured from now on
            return 0;
        }
        pixels = sized ? level0.data() : file.get();
    }
    int w = sentSide(width_, scale, off), h = sentSide(height_, scale, off);
    if (w != width_ || h != height_) {
        if (!sized) level0 = resized(pixels, width_, height_, w, h, channels_);
        pixels = level0.data();
        file.reset();
        LetGo(held);
    }
    gl::GenTextures(1, &handle_);
    context_ = GlFunctions::context();
    if (!path_.empty()) {
        sentFromFiles().push_back(this);
        shownAt_ = g_shownFrame;
    }
    sentWidth_ = w;
    sentHeight_ = h;
    sentScale_ = scale;
    gl::BindTexture(GL_TEXTURE_2D, handle_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A coverage picture goes as one channel; the renderer's shader reads it as white.
    const int channels = coverage_ ? 1 : channels_;
    const GLint inner = coverage_ ? GL_R8 : GL_RGBA8;
    const GLenum format = coverage_ ? GL_RED : channels == 3 ? GL_RGB : GL_RGBA;
    // The sampling and the number of levels are set before the first level goes: the GL
    // then makes room for all levels at once instead of for the first alone, moved over
    // (and held twice meanwhile) when the second comes.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const int wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    int levels = 1;
    for (int lw = w, lh = h; lw > 1 || lh > 1; lw = std::max(1, lw / 2), lh = std::max(1, lh / 2)) ++levels;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, inner, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    // The smaller levels are made here (unless a reading made them) rather than by
    // glGenerateMipmap: on a software renderer that builds blit programs and costs a large
    // picture a fifth of a second.
    if (!leveled) smaller = smallerLevels(pixels, w, h, channels);
    file.reset();  // the larger pictures are in GL now
    LetGo(held);
    LetGo(level0);
    for (size_t n = 0; n < smaller.size(); ++n) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        gl::TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(n + 1), inner, w, h, 0, format, GL_UNSIGNED_BYTE,
                       smaller[n].data());
        LetGo(smaller[n]);
    }
    if (again_) LetGo(pixels_);
    return handle_;
}

}  // namespace engine
