#pragma once
// The curtain that closes an attempt, won or failed: the story canvas (tagged "WordCanvas")
// closes its two halves, in two seconds or, when the player hurries, in `seconds`. A scene
// without it logs one error naming the caller; the level goes on either way.
#include <optional>
#include <string>

void CloseStoryCurtain(const std::string& caller, std::optional<float> seconds = std::nullopt);
