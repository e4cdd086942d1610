// Makes the browser build's pictures light to download: each PNG is scaled to fit a phone's
// screen (its long side at most --max pixels; the game only reads a picture's shape, never
// its pixel count) and written back under its own name, an opaque one as a JPEG (stb_image
// reads a picture by its bytes, not its name) and one with transparency as an 8-bit PNG
// (pngquant runs over those afterwards, in stage-data.sh).
//
//   web_pictures --max N --quality Q IN_DIR OUT_DIR
//
// Every *.png under IN_DIR lands at the same place under OUT_DIR; other files are left to
// the caller. Prints one line per picture kind with the bytes before and after.
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    int maxSide = 1600;
    int quality = 82;
    fs::path in, out;
};

struct Totals {
    long long before = 0, opaqueAfter = 0, clearAfter = 0;
    int opaque = 0, clear = 0;
};

bool fullyOpaque(const unsigned char* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

void writeToFile(void* context, void* data, int size) {
    std::fwrite(data, 1, static_cast<size_t>(size), static_cast<std::FILE*>(context));
}

// Scales so the long side is at most maxSide, keeping the shape to within a pixel.
std::vector<unsigned char> fitted(const unsigned char* rgba, int w, int h, int maxSide, int& ow, int& oh) {
    double scale = std::min(1.0, double(maxSide) / std::max(w, h));
    ow = std::max(1, int(w * scale + 0.5));
    oh = std::max(1, int(h * scale + 0.5));
    std::vector<unsigned char> out(static_cast<size_t>(ow) * oh * 4);
    if (ow == w && oh == h) {
        std::copy(rgba, rgba + out.size(), out.begin());
        return out;
    }
    stbir_resize_uint8_srgb(rgba, w, h, 0, out.data(), ow, oh, 0, 4, 3, 0);
    return out;
}

bool shrinkOne(const fs::path& from, const fs::path& to, const Options& o, Totals& t) {
    int w = 0, h = 0, n = 0;
    unsigned char* rgba = stbi_load(from.c_str(), &w, &h, &n, 4);
    if (!rgba) {
        std::fprintf(stderr, "web_pictures: %s: %s\n", from.c_str(), stbi_failure_reason());
        return false;
    }
    int ow = 0, oh = 0;
    std::vector<unsigned char> pixels = fitted(rgba, w, h, o.maxSide, ow, oh);
    bool opaque = fullyOpaque(rgba, static_cast<size_t>(w) * h);
    stbi_image_free(rgba);
    fs::create_directories(to.parent_path());
    std::FILE* f = std::fopen(to.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "web_pictures: cannot write %s\n", to.c_str());
        return false;
    }
    bool ok;
    if (opaque) {
        // Three channels: JPEG has no alpha, and the game reads an opaque picture as RGB.
        std::vector<unsigned char> rgb(static_cast<size_t>(ow) * oh * 3);
        for (size_t i = 0, e = static_cast<size_t>(ow) * oh; i < e; ++i)
            std::copy_n(&pixels[i * 4], 3, &rgb[i * 3]);
        ok = stbi_write_jpg_to_func(writeToFile, f, ow, oh, 3, rgb.data(), o.quality) != 0;
    } else {
        ok = stbi_write_png_to_func(writeToFile, f, ow, oh, 4, pixels.data(), ow * 4) != 0;
    }
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "web_pictures: writing %s failed\n", to.c_str());
        return false;
    }
    t.before += static_cast<long long>(fs::file_size(from));
    (opaque ? t.opaqueAfter : t.clearAfter) += static_cast<long long>(fs::file_size(to));
    ++(opaque ? t.opaque : t.clear);
    return true;
}

bool parse(int argc, char** argv, Options& o) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--max" || a == "--quality") && i + 1 < argc) {
            int v = std::atoi(argv[++i]);
            if (v <= 0) return false;
            (a == "--max" ? o.maxSide : o.quality) = v;
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 2 || o.quality > 100) return false;
    o.in = rest[0];
    o.out = rest[1];
    return fs::is_directory(o.in);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: web_pictures [--max N] [--quality Q] IN_DIR OUT_DIR\n");
        return 2;
    }
    Totals t;
    bool ok = true;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(o.in))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& p : files) ok = shrinkOne(p, o.out / fs::relative(p, o.in), o, t) && ok;
    std::printf("web_pictures: %d opaque as JPEG %.1f MB, %d with transparency %.1f MB (were %.1f MB)\n", t.opaque,
                t.opaqueAfter / 1048576.0, t.clear, t.clearAfter / 1048576.0, t.before / 1048576.0);
    return ok ? 0 : 1;
}
