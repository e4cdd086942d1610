/*
 * Turns a JSON material file into a Material, reading it key by key into a default one, so that
 * keys left out keep their defaults.
 */
#include "platform/render/Material.h"
#include "platform/base/JsonAssetReader.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldReaders.h"
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<Material> Material::LoadAsset(const std::string& file, const std::string&) {
    JsonAssetReader r("material", file);
    auto text = r.readFile(file);
    const nlohmann::json* data = text ? r.object(*text) : nullptr;
    if (!data) return nullptr;
    // A material reads what it can: an unknown key or a wrong field is reported and skipped.
    r.knownKeys(*data, {"color", "texture", "lit", "repeat", "comment"});
    auto material = std::make_unique<Material>();
    LoadContext ctx(file);
    bool repeat = false;
    for (auto it = data->begin(); it != data->end(); ++it) {
        ctx.setField("Material", it.key());
        if (it.key() == "color") ReadField(it.value(), material->color, ctx);
        else if (it.key() == "texture") ReadField(it.value(), material->texture, ctx);
        else if (it.key() == "lit") ReadField(it.value(), material->lit, ctx);
        else if (it.key() == "repeat") ReadField(it.value(), repeat, ctx);
    }
    // Applied after the loop because nlohmann::json walks its keys in sorted order: "repeat" comes
    // before "texture", when the material has no texture yet. The setting goes to the texture
    // itself, not into the material.
    if (repeat && material->texture) material->texture->setRepeat(true);
    return material;
}

}  // namespace engine
