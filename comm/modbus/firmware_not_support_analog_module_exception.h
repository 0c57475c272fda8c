#pragma once

#include <exception>
#include <string>

namespace remote_io_utils {

// A base-model coupler whose firmware is older than 1.0.1.0 cannot serve analog and
// temperature modules. Carries the revision text the coupler reported.
class firmware_not_support_analog_module_exception : public std::exception
{
public:
    explicit firmware_not_support_analog_module_exception(std::string revision_text)
        : revision(std::move(revision_text))
    {
    }

    std::string revision; // dotted four-number form, as read
};

} // namespace remote_io_utils
