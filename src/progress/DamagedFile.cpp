#include "progress/DamagedFile.h"

#include "platform/base/Files.h"

using engine::Files;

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
