/*
 * Turns JSON text into a document the reader owns and sends faults through one path: wrong adds
 * the value's kind, and fail puts the asset's prefix before the message and logs it. Parsers call
 * object first, then check keys and values against the pointer it returns.
 */
#include "platform/base/JsonAssetReader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include <nlohmann/json.hpp>

namespace engine {

std::string JsonKind(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string: return "the text \"" + v.get<std::string>() + "\"";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        // Integers and floats share this branch; 2.5 gives "the number 2.5".
        default: return "the number " + v.dump();
    }
}

JsonAssetReader::JsonAssetReader(std::string kind, std::string source) : prefix_(std::move(kind) + " " + std::move(source)) {}
// Defined here because unique_ptr needs the complete json type to delete it, and the header only
// forward-declares it.
JsonAssetReader::~JsonAssetReader() = default;

std::optional<std::string> JsonAssetReader::readFile(const std::string& file) {
    auto text = Files::ReadText(file);
    if (!text) fail("", "cannot read file");
    return text;
}

const nlohmann::json* JsonAssetReader::object(const std::string& text) {
    try {
        // A second successful parse replaces the document, so pointers from an earlier call then
        // dangle.
        doc_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        fail("", "not valid JSON (at byte " + std::to_string(e.byte) + ")");
        return nullptr;
    }
    if (!doc_->is_object()) {
        wrong(*doc_, "", "expected an object");
        return nullptr;
    }
    return doc_.get();
}

bool JsonAssetReader::knownKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> allowed, const std::string& at) {
    // `obj` must be an object, as key() throws for array elements. An empty object passes.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed) known = known || it.key() == a;
        if (!known) return fail(at, "unknown key \"" + it.key() + "\"");
    }
    return true;
}

JsonFault JsonAssetReader::wrong(const nlohmann::json& v, const std::string& at, const std::string& what) {
    return fail(at, what + ", got " + JsonKind(v));
}

JsonFault JsonAssetReader::fail(const std::string& at, const std::string& what) {
    Log::Error(prefix_ + ": " + (at.empty() ? "" : at + ": ") + what);
    // The empty JsonFault turns into false or a null unique_ptr, whichever the caller returns.
    return {};
}

}  // namespace engine
