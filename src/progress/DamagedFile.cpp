#include "progress/DamagedFile.h"

#include "platform/base/Files.h"

#include <sstream>

using engine::Files;

std::optional<std::string> DamagedFile::MoveAsideIfWritable(const std::string& path) {
    return Files::PersistentDataWritable() ? MoveAside(path) : std::nullopt;
}

bool DamagedFile::ReadHeaderLine(std::istream& in, const std::string& header, int version, std::string& fault) {
    std::string line;
    if (!std::getline(in, line)) {
        fault = "it is empty";
        return false;
    }
    std::istringstream head(line);
    std::string word;
    int found = 0;
    if (!(head >> word >> found) || word != header || !(head >> std::ws).eof()) {
        fault = "line 1 is not \"" + header + " " + std::to_string(version) + "\"";
        return false;
    }
    if (found != version) {
        fault = "version " + std::to_string(found) + " is not " + std::to_string(version);
        return false;
    }
    return true;
}

std::optional<std::string> DamagedFile::MoveAside(const std::string& path) {
    const std::string base = path + ".damaged";
    // Each damaged file stays until someone looks at it: a name held by anything (a file, a
    // folder, a link) is passed over, and the rename itself never replaces what it finds.
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = n == 1 ? base : base + "." + std::to_string(n);
        bool taken = false;
        if (Files::RenameNoReplace(path, candidate, taken)) return candidate;
        if (!taken) return std::nullopt;
    }
    return std::nullopt;
}
