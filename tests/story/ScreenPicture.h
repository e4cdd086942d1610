#pragma once
// A PNG read back for pixel checks: a screenshot or one of the game's pictures, RGBA,
// (0, 0) at the top left as in the file.
#include <stb/stb_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    static ScreenPicture Read(const std::string& path) {
        ScreenPicture p;
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 4);
        if (data) {
            p.rgba.assign(data, data + size_t(p.width) * size_t(p.height) * 4);
            stbi_image_free(data);
        }
        return p;
    }
    bool empty() const { return rgba.empty(); }
    std::array<float, 3> at(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const unsigned char* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {float(p[0]), float(p[1]), float(p[2])};
    }
    // The picture at (u, v) from 0 to 1, v down.
    std::array<float, 3> atUv(float u, float v) const {
        return at(int(u * float(width)), int(v * float(height)));
    }
    // The mean colour of a rectangle given in fractions of the picture, v down.
    std::array<float, 3> mean(float u0, float v0, float u1, float v1) const {
        std::array<float, 3> sum{};
        int n = 0;
        for (int y = int(v0 * float(height)); y < int(v1 * float(height)); ++y)
            for (int x = int(u0 * float(width)); x < int(u1 * float(width)); ++x) {
                auto c = at(x, y);
                for (int k = 0; k < 3; ++k) sum[k] += c[k];
                ++n;
            }
        for (auto& s : sum) s /= float(std::max(n, 1));
        return sum;
    }
    static float distance(std::array<float, 3> a, std::array<float, 3> b) {
        float d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::fabs(a[k] - b[k]));
        return d;
    }
};

// How far a part of a screenshot is from a picture stretched over it: the mean, over a
// grid of samples, of the largest channel difference. Samples keep off the part's edges,
// where filtering blends in the neighbours.
inline float MeanDifference(const ScreenPicture& shot, float x0, float y0, float x1, float y1,
                            const ScreenPicture& picture) {
    const int steps = 24;
    float total = 0;
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            float u = (float(i) + 0.5f) / steps, v = (float(j) + 0.5f) / steps;
            auto s = shot.at(int(x0 + u * (x1 - x0)), int(y0 + v * (y1 - y0)));
            total += ScreenPicture::distance(s, picture.atUv(u, v));
        }
    return total / float(steps * steps);
}
