#pragma once
// Files of the persistent data folder and plain file helpers. Every operation opens,
// works and closes within the call.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    // The application's persistent data folder, without a trailing separator.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& dir);  // creates it if missing
    // The names of the per-user default folder (used when no path was set).
    static void SetApplicationName(const std::string& organisation, const std::string& application);
    // The folder of the running program, without a trailing slash ("" if unknown).
    static std::string ExecutableFolder();
    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // Renames only when nothing (no file, folder or link) has the name `to`; `taken` tells
    // a name in use from another failure.
    static bool RenameNoReplace(const std::string& from, const std::string& to, bool& taken);
    // Takes a lock on the persistent data folder for as long as this process runs (or until
    // ReleasePersistentDataPath). False when another process holds it, when the lock file
    // cannot be opened, or when there is no per-user folder: the folder is then not this
    // process's to write (PersistentDataWritable is false, PersistentDataRefusal says why).
    // Called again, it tries anew (a lock another process has let go). Once held, the
    // temporary files a killed writer left in the folder are removed.
    static bool LockPersistentDataPath();
    static void ReleasePersistentDataPath();
    static bool PersistentDataWritable();
    // Why the persistent data folder is not written, a sentence without its full stop; ""
    // when it is.
    static const std::string& PersistentDataRefusal();
    // The refusal is another process's lock (which it may let go), not an unusable folder.
    static bool PersistentDataHeldElsewhere();
    // A folder that exists or can be made, and in which a file can be made; else why not.
    static bool UsableFolder(const std::string& dir, std::string& why);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Create or truncate, write, close.
    static bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static bool WriteText(const std::string& path, const std::string& text);
    // Writes a temporary file beside `path` (made new under a unique name, so no planted file
    // or link is written through), flushes it to disk, renames it over `path` and flushes the
    // folder, so that a crash or a full disk never leaves a half-written file behind.
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // A test seam: called between the flush and the rename of WriteAtomic; returning
    // false aborts the save as a crash at that point would.
    static void SetAtomicHook(bool (*hook)(const std::string& tempPath));
    // A test seam: Delete asks it first; returning false makes the delete fail.
    static void SetDeleteHook(bool (*hook)(const std::string& path));
};

}  // namespace engine
