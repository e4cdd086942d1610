#pragma once
// Cutting text at a separator, keeping empty pieces: "a,,b" -> {"a", "", "b"}.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> CutText(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}
