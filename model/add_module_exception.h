#pragma once

#include <QString>

#include <exception>

// A module that a coupler refuses (module count or 5 V budget). Catchers read message();
// what() is left as the standard one.
class add_module_exception : public std::exception
{
public:
    explicit add_module_exception(const QString &message);

    QString message() const;

private:
    QString m_message;
};
