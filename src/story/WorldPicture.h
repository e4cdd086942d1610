#pragma once
// A picture named in scene data for a per-world look: the interface sprite of the file,
// and its path, so that a world picture (SpriteRenderer) can take the same file as a
// texture. Both are opened lazily; a missing file is one error line at load.
#include "platform/render/Texture.h"
#include "platform/scene/FieldReaders.h"
#include "platform/ui/Sprite.h"
#include <string>

struct WorldPicture {
    engine::Sprite* sprite = nullptr;
    std::string path;

    // The same file as a texture, or null when the file is missing.
    const engine::Texture* texture() const {
        return sprite ? engine::Assets::Get<engine::Texture>(path) : nullptr;
    }
};

namespace engine {
template <> struct FieldReader<WorldPicture> {
    static void read(const nlohmann::json& v, WorldPicture& out, LoadContext& ctx) {
        out = {};
        std::optional<std::string> path = JsonPathText(v, ctx, "a picture path");
        if (!path || path->empty()) return;
        out.path = *path;
        out.sprite = Assets::Get<Sprite>(out.path, &ctx);
    }
};
}  // namespace engine
