#pragma once
// A picture for interface images, named after its file ("sprites/icons/w1/Square.png" is
// "Square"). Loading one reads only the file's header; the pixels are read on the first
// draw, so scenes full of pictures cost little until they are shown (and headless runs
// without GL never decode them), and let go when the scene goes (see Assets::Unload).
#include "platform/render/Texture.h"
#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    // A file stb cannot read logs one error line naming it and gives no sprite.
    static std::unique_ptr<Sprite> LoadAsset(const std::string& file, const std::string& path);
    // A sprite over a texture made in code.
    static std::unique_ptr<Sprite> FromTexture(std::string name, std::unique_ptr<Texture> texture);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    UvRect uv() const { return {}; }
    // The pixels, read from the file on first use; null if the file went bad since.
    const Texture* texture() const;
    // Lets the GL texture of a picture from a file go; the next draw reads the file again.
    void unload() const;

private:
    Sprite() = default;
    std::string name_, file_;
    int width_ = 0, height_ = 0;
    mutable bool loaded_ = false;
    mutable std::unique_ptr<Texture> texture_;
};

}  // namespace engine
