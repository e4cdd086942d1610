#pragma once
// Scene fields that hold animation assets. A missing file is reported and survived like
// any missing asset; a file that is there but cannot be read is a data fault, counted
// against starting, so a broken clip or controller never passes the start-up check.
#include "platform/scene/Assets.h"
#include "platform/scene/FieldReaders.h"

namespace engine {

template <class T>
struct CheckedAssetReader {
    static void read(const nlohmann::json& v, const T*& out, LoadContext& ctx, const char* what) {
        T* asset = nullptr;
        FieldReader<T*>::read(v, asset, ctx);
        const std::string path = JsonTextOrEmpty(v);
        if (!asset && !path.empty() && !Assets::Resolve(path).empty()) ctx.error("\"" + path + "\" is not a valid " + what);
        out = asset;
    }
};

}  // namespace engine
