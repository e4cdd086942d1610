#pragma once
// A fresh folder under the system's temporary folder for a test's files, removed with the
// object. Engine and game tests share it (it needs nothing but the standard library).
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        static std::atomic<int> n{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("penguin-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++)))
                    .string();
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The full path of `rel` inside the folder.
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }
    // Writes `text` to `rel` (folders made as needed); returns its full path.
    std::string write(const std::string& rel, const std::string& text) const { return Write(path_, rel, text); }
    static std::string Write(const std::string& dir, const std::string& rel, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(dir) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

private:
    std::string path_;
};
