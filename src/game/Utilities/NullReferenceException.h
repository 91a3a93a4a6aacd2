#pragma once
// Raised where game code is asked for something that is not there (a sound id nobody
// authored, say); the message says what was missing.

#include <stdexcept>
#include <string>

class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};
