#pragma once
#include <string>

namespace art {

// One SVG that shows the 100 story pictures (and the ending overlays) as the game
// will: each world a row, each group's pieces drawn slightly apart on a checker so
// that transparent parts show.
class ContactSheet {
public:
    static void write(const std::string& genDir, const std::string& outSvg);
};

}  // namespace art
