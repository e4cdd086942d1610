#include "platform/base/Files.h"
#include "platform/base/Platform.h"
#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string g_dataPath;
std::string g_organisation = "Studio", g_application = "Game";
bool (*g_atomicHook)(const std::string&) = nullptr;
bool (*g_deleteHook)(const std::string&) = nullptr;
}

const std::string& Files::PersistentDataPath() {
    if (g_dataPath.empty()) {
        if (char* p = SDL_GetPrefPath(g_organisation.c_str(), g_application.c_str())) {
            std::string s = p;
            SDL_free(p);
            while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
            g_dataPath = s;
        } else {
            g_dataPath = ".";
        }
    }
    return g_dataPath;
}

void Files::SetApplicationName(const std::string& organisation, const std::string& application) {
    g_organisation = organisation;
    g_application = application;
}

void Files::SetPersistentDataPath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    g_dataPath = dir;
    while (g_dataPath.size() > 1 && g_dataPath.back() == '/') g_dataPath.pop_back();
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
bool Files::Delete(const std::string& path) {
    if (g_deleteHook && !g_deleteHook(path)) return false;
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

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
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
    ok = (std::fclose(f) == 0) && ok;
    if (ok) Platform::PersistData();
    return ok;
}

bool Files::WriteText(const std::string& path, const std::string& text) {
    return WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w <= 0) { ::close(fd); Delete(tmp); return false; }
        done += static_cast<size_t>(w);
    }
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && g_atomicHook && !g_atomicHook(tmp)) return false;  // simulated crash: temp stays, target untouched
    if (!ok || !Rename(tmp, path)) { Delete(tmp); return false; }
    return true;
}

void Files::SetAtomicHook(bool (*hook)(const std::string&)) { g_atomicHook = hook; }
void Files::SetDeleteHook(bool (*hook)(const std::string&)) { g_deleteHook = hook; }

}  // namespace engine
