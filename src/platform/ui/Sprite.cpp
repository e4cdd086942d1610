/*
 * Makes sprites either from a file, whose size is read at once and whose pixels wait, or from a
 * finished texture. texture() opens the file the first time it is asked, with loaded_ recording
 * that this was tried.
 */
#include "platform/ui/Sprite.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"
#include <stb/stb_image.h>

namespace engine {

std::unique_ptr<Sprite> Sprite::LoadAsset(const std::string& file, const std::string& path) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file.c_str(), &w, &h, &channels)) {
        const char* why = stbi_failure_reason();
        Log::Error("Sprite could not be read: " + path + " (" + (why ? why : "unreadable") + ")");
        return nullptr;
    }
    std::unique_ptr<Sprite> s(new Sprite());
    s->name_ = Assets::StemOf(path);
    s->file_ = file;
    s->width_ = w;
    s->height_ = h;
    return s;
}

std::unique_ptr<Sprite> Sprite::FromTexture(std::string name, std::unique_ptr<Texture> texture) {
    if (!texture) return nullptr;
    std::unique_ptr<Sprite> s(new Sprite());
    s->name_ = std::move(name);
    s->width_ = texture->width();
    s->height_ = texture->height();
    s->texture_ = std::move(texture);
    // There is no file behind this sprite, so texture() must not try to open one.
    s->loaded_ = true;
    return s;
}

void Sprite::unload() const {
    if (texture_) texture_->unload();
}

const Texture* Sprite::texture() const {
    if (!loaded_) {
        // Set before opening, so a file that yields no texture is not tried again on each draw.
        loaded_ = true;
        texture_ = Texture::open(file_);
    }
    return texture_.get();
}

}  // namespace engine
