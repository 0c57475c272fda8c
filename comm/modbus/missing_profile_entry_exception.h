#pragma once

#include <exception>
#include <string>

namespace remote_io_utils {

// The coupler profile lacks a parameter an operation needs (a profile that failed to load
// or an older one). Carries the parameter's text id.
class missing_profile_entry_exception : public std::exception
{
public:
    explicit missing_profile_entry_exception(std::string text_id) : textId(std::move(text_id)) {}

    const char *what() const noexcept override { return textId.c_str(); }

    std::string textId;
};

} // namespace remote_io_utils
