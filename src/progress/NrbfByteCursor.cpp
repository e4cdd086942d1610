/*
 * Turns a span of bytes into typed reads that advance one shared offset. Need checks the length
 * before bytes are taken, and a failed check throws through FailAt, so offset_ stays within the
 * span. Larger reads build on smaller ones: String takes its prefix from Byte, and Count starts
 * with Int32.
 */
#include "progress/NrbfByteCursor.h"

#include "progress/NrbfFormatError.h"

void NrbfByteCursor::FailAt(std::size_t offset, const std::string& message) const {
    throw NrbfFormatError(message + " at offset " + std::to_string(offset));
}

void NrbfByteCursor::Need(std::size_t count, const char* what) const {
    // Comparing with Remaining() avoids the sum offset_ + count, which could wrap for a huge
    // count.
    if (count > Remaining()) {
        Fail(std::string("stream ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left)");
    }
}

std::uint8_t NrbfByteCursor::Byte() {
    Need(1, "a byte");
    return bytes_[offset_++];
}

std::int32_t NrbfByteCursor::Int32() {
    Need(4, "an INT32");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(bits);
}

void NrbfByteCursor::Skip(std::size_t count) {
    Need(count, "a value");
    offset_ += count;
}

std::span<const std::uint8_t> NrbfByteCursor::Bytes(std::size_t count) {
    Need(count, "a value");
    auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
}

std::string NrbfByteCursor::String() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        std::uint8_t b = Byte();
        // The fifth group may supply only bits 28 to 30. The mask also rejects its continuation
        // bit, so the loop ends here at the latest. The bytes AC 02 give 44 + (2 << 7) = 300.
        if (group == 4 && (b & 0xf8) != 0) Fail("string length prefix exceeds 2^31-1");
        length |= std::uint32_t{b & 0x7fu} << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    Need(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

std::int32_t NrbfByteCursor::Count(const char* what, std::size_t bytesPerItem) {
    std::int32_t count = Int32();
    if (count < 0) Fail(std::string("negative ") + what + " " + std::to_string(count));
    // With bytesPerItem 0 this test cannot fail, which leaves only the sign check.
    if (static_cast<std::uint64_t>(count) * bytesPerItem > Remaining()) {
        Fail(std::string(what) + " " + std::to_string(count) + " exceeds the " + std::to_string(Remaining()) +
             " bytes left");
    }
    return count;
}
