#pragma once
// Bounds-checked little-endian reads over the stream bytes. Every read that would pass
// the end throws NrbfFormatError naming the offset.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class NrbfByteCursor {
public:
    explicit NrbfByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::uint8_t Byte();
    std::int32_t Int32();
    // Skips count bytes that the caller does not keep.
    void Skip(std::size_t count);
    std::span<const std::uint8_t> Bytes(std::size_t count);
    // A LengthPrefixedString: 7-bit groups, lowest first, then that many bytes.
    std::string String();
    // A count read as INT32 that must be 0 or more and, at bytesPerItem bytes at least
    // per item, fit in what is left of the input.
    std::int32_t Count(const char* what, std::size_t bytesPerItem);

    [[noreturn]] void Fail(const std::string& message) const { FailAt(offset_, message); }
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) const;

private:
    void Need(std::size_t count, const char* what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};
