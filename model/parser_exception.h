#pragma once

#include <QString>

#include <exception>

namespace remote_io_utils {

// A text that does not convert: a number that does not parse ("illegal value") or a value
// that a check refuses. Catchers read `message`; what() is left as the standard one.
class parser_exception : public std::exception
{
public:
    explicit parser_exception(const QString &text) : message(text) {}

    QString message;
};

} // namespace remote_io_utils
