#include "platform/base/Files.h"
#include "platform/base/Context.h"
#include "platform/base/Platform.h"
#include <SDL.h>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {
// The bound context's data folder and its lock: each simulation saves to its own.
struct DataFolder {
    std::string dataPath;
    std::string organisation = "Studio", application = "Game";
    int lockFd = -1;
    std::string lockRefusal;
    bool lockHeld = false;  // the refusal is another process's lock
    // The per-user folder could not be made: nothing may be written, and no lock helps.
    std::string noFolder;
};
DataFolder& data() { return Context::current().slot<DataFolder>(); }
// A test's simulated crashes, for the engine it starts too.
struct FileHooks {
    bool (*atomicHook)(const std::string&) = nullptr;
    bool (*deleteHook)(const std::string&) = nullptr;
    static constexpr bool kInherited = true;
};
FileHooks& hooks() { return Context::current().slot<FileHooks>(); }

// The rename reaches the disk only with its folder.
void SyncFolderOf(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    // A bare name such as "save.dat" has an empty parent, so "." is synced; "/a/save.dat" syncs
    // "/a". A failure is not reported, as the rename has already taken place.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}

const std::string& Files::PersistentDataPath() {
    if (data().dataPath.empty()) {
        std::string s(1, '.');
        if (char* p = SDL_GetPrefPath(data().organisation.c_str(), data().application.c_str())) {
            s = p;
            SDL_free(p);
            while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        } else {
            // The current folder is someone else's: it is only read from, never written.
            data().noFolder = std::string("No per-user data folder can be made (") + SDL_GetError() + ")";
        }
        data().dataPath = std::move(s);
    }
    return data().dataPath;
}

std::string Files::ExecutableFolder() {
    std::string s;
    if (char* p = SDL_GetBasePath()) {
        s = p;
        SDL_free(p);
    }
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

void Files::SetApplicationName(const std::string& organisation, const std::string& application) {
    data().organisation = organisation;
    data().application = application;
}

void Files::SetPersistentDataPath(const std::string& dir) {
    ReleasePersistentDataPath();
    std::error_code ec;
    fs::create_directories(dir, ec);
    data().noFolder.clear();
    data().dataPath = dir;
    while (data().dataPath.size() > 1 && data().dataPath.back() == '/') data().dataPath.pop_back();
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
bool Files::Delete(const std::string& path) {
    if (hooks().deleteHook && !hooks().deleteHook(path)) return false;
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (removed) Platform::PersistData();
    return removed;
}
bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) Platform::PersistData();
    return !ec;
}

bool Files::RenameNoReplace(const std::string& from, const std::string& to, bool& taken) {
    taken = false;
#ifdef RENAME_NOREPLACE
    // The kernel checks the name and renames in one step, so no other process can take `to` in
    // between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        taken = errno == EEXIST;
        return false;
    }
#else
    // No exclusive rename in this C library: look first (the page's storage has one user).
    std::error_code ec;
    // symlink_status looks at the link itself, so a link that points nowhere still counts as a
    // name in use.
    if (fs::exists(fs::symlink_status(to, ec))) {
        taken = true;
        return false;
    }
    if (!Rename(from, to)) return false;
#endif
    SyncFolderOf(to);
    Platform::PersistData();
    return true;
}

namespace {
// What WriteAtomic and UsableFolder leave when the process dies between making their
// temporary file and renaming or removing it: "<name>.tmp.XXXXXX" / ".probe.XXXXXX", the six
// letters mkostemp's. Only the folder's holder sweeps, so no live writer's file goes.
bool StrayTemporary(const std::string& name) {
    for (const char* mark : {".tmp.", ".probe."}) {
        const size_t at = name.rfind(mark);
        if (at == std::string::npos || name.size() != at + std::strlen(mark) + 6) continue;
        bool letters = true;
        for (size_t i = name.size() - 6; i < name.size(); ++i) letters = letters && std::isalnum(static_cast<unsigned char>(name[i]));
        if (letters) return true;
    }
    return false;
}

void SweepStrayTemporaries(const std::string& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        // A file, or a link (removed itself, never what it points at); folders stay.
        if (ec || !(fs::is_regular_file(st) || fs::is_symlink(st))) continue;
        if (StrayTemporary(it->path().filename().string())) ::unlink(it->path().c_str());
    }
}
}  // namespace

bool Files::LockPersistentDataPath() {
    ReleasePersistentDataPath();
    const std::string lock = PersistentDataPath() + "/.lock";
    if (!data().noFolder.empty()) return false;
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // Without the lock a second copy could overwrite this one's wins, or this one its.
        data().lockRefusal = "The lock file " + lock + " cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        // Only a lock that another process holds stops the writes; a file system without
        // locks (a browser's) leaves the folder to this one.
        data().lockHeld = held;
        if (held) data().lockRefusal = "Another copy of this program uses the data folder " + PersistentDataPath();
        return !held;
    }
    data().lockFd = fd;
    SweepStrayTemporaries(PersistentDataPath());
    return true;
}

void Files::ReleasePersistentDataPath() {
    if (data().lockFd >= 0) ::close(data().lockFd);
    data().lockFd = -1;
    data().lockRefusal.clear();
    data().lockHeld = false;
}

bool Files::PersistentDataWritable() { return PersistentDataRefusal().empty(); }

bool Files::PersistentDataHeldElsewhere() { return data().noFolder.empty() && data().lockHeld; }

const std::string& Files::PersistentDataRefusal() {
    PersistentDataPath();
    return data().noFolder.empty() ? data().lockRefusal : data().noFolder;
}

bool Files::UsableFolder(const std::string& dir, std::string& why) {
    std::error_code ec;
    if (dir.empty()) { why = "no folder named"; return false; }
    // A dangling link ends here too: it exists as a name but is no folder.
    if (fs::exists(fs::symlink_status(dir, ec)) && !fs::is_directory(dir, ec)) { why = "not a folder"; return false; }
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) { why = "cannot be made"; return false; }
    // mkostemp replaces the six X in place, so `probe` then holds the real name for the unlink.
    // Making a file tests permissions and a read-only disk in one go.
    std::string probe = dir + "/.probe.XXXXXX";
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) { why = std::string("no file can be made in it (") + std::strerror(errno) + ")"; return false; }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread gives 0 both at the end and on an error; ferror tells them apart. An empty file thus
    // yields an empty vector, not nullopt.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    auto b = ReadBytes(path);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

bool Files::WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose writes out what is still buffered and can fail on a full disk. It stands first so
    // that a short write doesn't skip the closing.
    ok = (std::fclose(f) == 0) && ok;
    if (ok) Platform::PersistData();
    return ok;
}

bool Files::WriteText(const std::string& path, const std::string& text) {
    return WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string tmp = path + ".tmp.XXXXXX";
    // Made new (O_EXCL): a file or link planted beside the target is never written through.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w <= 0) { ::close(fd); Delete(tmp); return false; }
        done += static_cast<size_t>(w);
    }
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && hooks().atomicHook && !hooks().atomicHook(tmp)) return false;  // simulated crash: temp stays, target untouched
    if (!ok || !Rename(tmp, path)) { Delete(tmp); return false; }
    SyncFolderOf(path);
    return true;
}

void Files::SetAtomicHook(bool (*hook)(const std::string&)) { hooks().atomicHook = hook; }
void Files::SetDeleteHook(bool (*hook)(const std::string&)) { hooks().deleteHook = hook; }

}  // namespace engine
