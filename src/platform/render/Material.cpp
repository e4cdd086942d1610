#include "platform/render/Material.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldReaders.h"

namespace engine {

std::unique_ptr<Material> Material::LoadAsset(const std::string& file, const std::string&) {
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("cannot read file \"" + file + "\"");
        return nullptr;
    }
    nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (!data.is_object()) {
        Log::Error(file + ": a material is a JSON object {\"color\", \"texture\", \"lit\"}");
        return nullptr;
    }
    auto material = std::make_unique<Material>();
    LoadContext ctx(file);
    bool repeat = false;
    for (auto it = data.begin(); it != data.end(); ++it) {
        ctx.setField("Material", it.key());
        if (it.key() == "color") ReadField(it.value(), material->color, ctx);
        else if (it.key() == "texture") ReadField(it.value(), material->texture, ctx);
        else if (it.key() == "lit") ReadField(it.value(), material->lit, ctx);
        else if (it.key() == "repeat") ReadField(it.value(), repeat, ctx);
        else if (it.key() != "comment") ctx.error("unknown field \"" + it.key() + "\" of a material");
    }
    if (repeat && material->texture) material->texture->setRepeat(true);
    return material;
}

}  // namespace engine
