#include "platform/input/KeyNames.h"
#include <array>
#include <utility>

namespace engine {
namespace {

// The one name each key is written with, then the other names SDL gives the same key.
constexpr std::array<std::pair<const char*, Key>, 14> kNamed = {{
    {"Escape", Key::Escape}, {"AC Back", Key::Back}, {"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up},
    {"Down", Key::Down}, {"Tab", Key::Tab}, {"Return", Key::Return}, {"Space", Key::Space}, {"Left Shift", Key::Shift},
    {"F1", Key::F1}, {"?", Key::Question}, {"Backspace", Key::Backspace}, {"Left Ctrl", Key::Ctrl},
}};
constexpr std::array<std::pair<const char*, Key>, 7> kOtherNames = {{
    {"Right Ctrl", Key::Ctrl}, {"Left GUI", Key::Ctrl},  // a Mac's Command pastes as Ctrl does
    {"Right Shift", Key::Shift}, {"Keypad Enter", Key::Return}, {"/", Key::Question},
    {"Pad LeftShoulder", Key::PadLeftShoulder}, {"Pad RightShoulder", Key::PadRightShoulder},
}};

}  // namespace

std::optional<Key> KeyNames::Find(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    for (const auto& [n, k] : kNamed)
        if (name == n) return k;
    for (const auto& [n, k] : kOtherNames)
        if (name == n) return k;
    return std::nullopt;
}

std::string KeyNames::Of(Key key) {
    if (key >= Key::A && key <= Key::Z) return std::string(1, char('A' + (static_cast<int>(key) - static_cast<int>(Key::A))));
    for (const auto& [n, k] : kNamed)
        if (k == key) return n;
    for (const auto& [n, k] : kOtherNames)
        if (k == key) return n;
    return "";
}

}  // namespace engine
