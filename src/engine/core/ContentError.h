#pragma once
// Authored content that cannot be used. The message names the file, the place inside it
// (a JSON pointer such as "/objects/3/components/0/radius"; empty for the whole document)
// and the reason, so that whoever edits the content can go straight to the fault.

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string reason)
        : std::runtime_error(Format(file, pointer, reason)),
          file_(std::move(file)),
          pointer_(std::move(pointer)),
          reason_(std::move(reason)) {}

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& reason() const { return reason_; }

private:
    static std::string Format(const std::string& file, const std::string& pointer, const std::string& reason) {
        return file + ": at \"" + pointer + "\": " + reason;
    }

    std::string file_;
    std::string pointer_;
    std::string reason_;
};

}  // namespace engine
