#pragma once
// Thrown inside the stream reader on malformed input; never escapes ReadSaveRecord.
#include <stdexcept>
#include <string>

class NrbfFormatError : public std::runtime_error {
public:
    explicit NrbfFormatError(const std::string& message) : std::runtime_error(message) {}
};
