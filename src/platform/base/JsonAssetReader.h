#pragma once
// Reads an asset file's JSON and reports its faults one way for every kind of asset:
// one error line "<kind> <source>: <where>: <what>", a wrong type ending in ", got <what it
// is>", an unknown key as `unknown key "k"`. Parsers stop at the first fault.
#include <nlohmann/json_fwd.hpp>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses a whole JSON text into `out`; false with `fault` ("not valid JSON (at byte 12)",
// "a number outside the range of a double at byte 9", ...) for any text the parser refuses.
bool ParseJson(const std::string& text, nlohmann::json& out, std::string& fault);

// What a JSON value is, for messages: "a list", "the text \"x\"", "the number 3", ...
std::string JsonKind(const nlohmann::json& v);

// What a report returns: false, or an empty asset, so that a parser can `return r.fail(...)`.
struct JsonFault {
    operator bool() const { return false; }
    template <class T> operator std::unique_ptr<T>() const { return nullptr; }
};

class JsonAssetReader {
public:
    JsonAssetReader(std::string kind, std::string source);
    ~JsonAssetReader();

    // The file's text, or nullopt after "cannot read file".
    std::optional<std::string> readFile(const std::string& file);
    // The parsed document when it is an object; else null after "not valid JSON (...)" or
    // "expected an object, got ...". The document lives as long as the reader.
    const nlohmann::json* object(const std::string& text);
    // True when every key of `obj` is in `allowed`; else false after `unknown key "k"`.
    bool knownKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> allowed, const std::string& at = {});
    // Reports "<at>: <what>, got <kind of v>".
    JsonFault wrong(const nlohmann::json& v, const std::string& at, const std::string& what);
    // Reports "<at>: <what>".
    JsonFault fail(const std::string& at, const std::string& what);

private:
    std::string prefix_;  // "<kind> <source>"
    std::unique_ptr<nlohmann::json> doc_;
};

}  // namespace engine
