#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <thread>

// Reads the coupler profile (Kesto.xml) into ModbusAddressCollection on a thread of its own,
// so the main window can build its form meanwhile. Nothing may use the profile before
// finish(), which waits for the read and gives the parse error, if there was one; any other
// failure of the read is thrown again there, on the caller's thread.
class ProfileLoader
{
public:
    explicit ProfileLoader(const QString &path);
    ~ProfileLoader();

    ProfileLoader(const ProfileLoader &) = delete;
    ProfileLoader &operator=(const ProfileLoader &) = delete;

    std::optional<QString> finish();

private:
    std::thread reader;
    std::optional<QString> parse_error;
    std::exception_ptr failure;
};
