#pragma once
// A data folder for one test, optionally holding a progress file before the game starts;
// removed with the object. Its paths match what the game builds from the folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

class ProgressFolder {
public:
    explicit ProgressFolder(std::optional<std::vector<std::uint8_t>> progressFile = std::nullopt)
        : dir_(TestWorld::TempDir("progress")) {
        if (progressFile) Write(*progressFile);
    }
    ~ProgressFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ProgressFolder(const ProgressFolder&) = delete;
    ProgressFolder& operator=(const ProgressFolder&) = delete;

    const std::string& dir() const { return dir_; }
    std::string file() const { return dir_ + "/SaveItem.Save"; }
    std::string damaged() const { return file() + ".damaged"; }

    void Write(const std::vector<std::uint8_t>& bytes) const { WriteAt(file(), bytes); }
    static void WriteAt(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // nullopt when there is no such file.
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& path) {
        if (!std::filesystem::is_regular_file(path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::optional<std::vector<std::uint8_t>> Read() const { return Read(file()); }

    // Dates the progress file an hour back, so that any rewrite shows in its time.
    std::filesystem::file_time_type Backdate() const {
        auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(file(), old);
        return std::filesystem::last_write_time(file());
    }
    std::filesystem::file_time_type Modified() const { return std::filesystem::last_write_time(file()); }

private:
    std::string dir_;
};
