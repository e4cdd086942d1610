/*
 * Turns OBJ text into an indexed triangle mesh in one pass from top to bottom. Statements fill
 * lists of positions, colours, uvs and normals, and a face looks its corners up in what has been
 * read so far, then adds vertices and indices. The first broken line ends the parse with a logged
 * error, so a caller gets the whole mesh or nothing. loadFile reads the text and moves the parsed
 * mesh to the heap.
 */
#include "platform/render/ObjLoader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include <array>
#include <charconv>
#include <map>
#include <vector>

namespace engine {
namespace {

struct Reader {
    std::string_view rest;

    // An empty result means the line is used up, which is what the loops over words stop on. \r
    // counts as a blank, so Windows line ends do no harm.
    std::string_view word() {
        size_t b = rest.find_first_not_of(" \t\r");
        if (b == std::string_view::npos) { rest = {}; return {}; }
        size_t e = rest.find_first_of(" \t\r", b);
        std::string_view w = rest.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b);
        rest = e == std::string_view::npos ? std::string_view{} : rest.substr(e);
        return w;
    }
    // All remaining numbers; false if a word is not a number.
    bool numbers(std::vector<float>& out) {
        out.clear();
        for (std::string_view w = word(); !w.empty(); w = word()) {
            float f = 0;
            // from_chars takes a minus sign but no plus.
            if (w.front() == '+') w.remove_prefix(1);
            auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), f);
            // Both tests are needed: 1.5x parses as 1.5 but stops before the x.
            if (ec != std::errc() || end != w.data() + w.size()) return false;
            out.push_back(f);
        }
        return true;
    }
};

// OBJ counts from 1, and negative numbers count back from the latest entry. With count 8, 1 gives
// 0, -1 gives 7 and -8 gives 0, while 0, 9 and -9 are refused.
bool parseIndex(std::string_view s, int count, int& out) {
    int i = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
    if (ec != std::errc() || end != s.data() + s.size() || i == 0) return false;
    out = i > 0 ? i - 1 : count + i;
    return out >= 0 && out < count;
}

}  // namespace

std::unique_ptr<Mesh> ObjLoader::loadFile(const std::string& path, bool flatNormals) {
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Error("Mesh file not found: " + path);
        return nullptr;
    }
    auto mesh = parse(*text, path, flatNormals);
    return mesh ? std::make_unique<Mesh>(std::move(*mesh)) : nullptr;
}

std::optional<Mesh> ObjLoader::parse(std::string_view text, const std::string& name, bool flatNormals) {
    std::vector<Vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::map<std::array<int, 3>, std::uint32_t> known;  // (v, vt, vn) -> vertex
    std::vector<float> nums;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        Log::Error("Mesh file " + name + " line " + std::to_string(lineNo) + ": " + what);
        return std::nullopt;
    };

    while (!text.empty()) {
        size_t nl = text.find('\n');
        Reader line{text.substr(0, nl)};
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (size_t hash = line.rest.find('#'); hash != std::string_view::npos) line.rest = line.rest.substr(0, hash);
        std::string_view kind = line.word();
        if (kind == "v") {
            if (!line.numbers(nums) || nums.size() < 3) return fail("a vertex needs x y z");
            positions.push_back({nums[0], nums[1], nums[2]});
            // Pushed for each position, coloured or not, so that one index serves both lists.
            colors.push_back(nums.size() >= 6 ? Color{nums[3], nums[4], nums[5], 1} : Color{});
        } else if (kind == "vt") {
            if (!line.numbers(nums) || nums.size() < 2) return fail("a texture coordinate needs u v");
            uvs.push_back({nums[0], nums[1]});
        } else if (kind == "vn") {
            if (!line.numbers(nums) || nums.size() < 3) return fail("a normal needs x y z");
            normals.push_back(Vec3{nums[0], nums[1], nums[2]}.normalized());
        } else if (kind == "f") {
            std::vector<std::array<int, 3>> corners;
            for (std::string_view w = line.word(); !w.empty(); w = line.word()) {
                std::array<int, 3> c{-1, -1, -1};
                const int counts[3] = {static_cast<int>(positions.size()), static_cast<int>(uvs.size()),
                                       static_cast<int>(normals.size())};
                for (int part = 0; part < 3 && !w.empty(); ++part) {
                    size_t slash = w.find('/');
                    std::string_view s = w.substr(0, slash);
                    w = slash == std::string_view::npos ? std::string_view{} : w.substr(slash + 1);
                    // In 3//5 the middle part is empty and keeps its -1, meaning no uv. An empty
                    // position goes on to parseIndex, which refuses it.
                    if (s.empty() && part != 0) continue;
                    if (!parseIndex(s, counts[part], c[part])) return fail("face index out of range");
                }
                corners.push_back(c);
            }
            if (corners.size() < 3) return fail("a face needs three corners");
            const Vec3 a = positions[corners[0][0]], b = positions[corners[1][0]], c = positions[corners[2][0]];
            Vec3 faceNormal = Cross(b - a, c - a).normalized();
            std::vector<std::uint32_t> ids;
            for (const auto& corner : corners) {
                std::array<int, 3> key = corner;
                bool own = corner[2] < 0;
                // The index count grows with every face, so no two faces share such a key: -2 for
                // the first, -5 after one triangle. Equal corners within this face still match.
                if (own) key[2] = -2 - static_cast<int>(indices.size());  // a face normal is this face's only
                // A known key keeps its vertex. For a new one, the size before push_back is the
                // index the vertex then gets.
                auto [it, added] = known.try_emplace(key, static_cast<std::uint32_t>(vertices.size()));
                if (added)
                    vertices.push_back({positions[corner[0]], own ? faceNormal : normals[corner[2]],
                                        corner[1] >= 0 ? uvs[corner[1]] : Vec2{}, colors[corner[0]]});
                ids.push_back(it->second);
            }
            // Corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3.
            for (size_t k = 1; k + 1 < ids.size(); ++k) indices.insert(indices.end(), {ids[0], ids[k], ids[k + 1]});
        }
    }
    if (indices.empty()) {
        Log::Error("Mesh file " + name + " has no faces");
        return std::nullopt;
    }
    Mesh mesh(std::move(vertices), std::move(indices));
    if (flatNormals) mesh.makeFlatNormals();
    return mesh;
}

}  // namespace engine
