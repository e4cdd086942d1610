// libFuzzer target for the JSON step every scene and asset file goes through: any text is
// either a document or one refusal naming the fault (a number no double holds, 1e400,
// included), never an exception; and what the messages say of each value never throws.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/JsonAssetReader.h"
#include "platform/base/Log.h"

namespace {
void Describe(const nlohmann::json& v, int depth) {
    if (engine::JsonKind(v).empty()) std::abort();
    if (depth > 64 || !v.is_structured()) return;
    for (const nlohmann::json& item : v) Describe(item, depth + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsoleQuiet(true), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json doc;
    std::string fault;
    const bool parsed = engine::ParseJson(text, doc, fault);
    if (parsed == !fault.empty()) std::abort();
    if (!parsed && fault.rfind("not valid JSON (", 0) != 0) std::abort();
    if (parsed) Describe(doc, 0);
    // The reader of asset files: an object, or one error line and null.
    engine::JsonAssetReader reader("asset", "fuzz.json");
    const nlohmann::json* object = reader.object(text);
    if (object && !object->is_object()) std::abort();
    if (object) reader.knownKeys(*object, {"name", "objects", "components"});
    return 0;
}
