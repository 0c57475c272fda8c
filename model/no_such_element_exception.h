#pragma once

#include <exception>

// A lookup by TextId that found nothing. Catchers read `message`.
class no_such_element_exception : public std::exception
{
public:
    explicit no_such_element_exception(const char *text) : message(text) {}

    const char *message;
};
