#pragma once

#include <cstddef>

namespace serial {

// An archive that objects are read from, a given number of bytes at a time.
class IArchive
{
public:
    virtual ~IArchive() = default;
    // Copies count bytes to destination; throws std::runtime_error when fewer remain.
    virtual void read(void *destination, std::size_t count) = 0;
};

// Reads from a byte range in memory; never past its end.
class MemeryIArchive : public IArchive
{
public:
    MemeryIArchive(const void *begin, std::size_t size);

    void read(void *destination, std::size_t count) override;
    std::size_t remaining() const { return std::size_t(end - cursor); }

private:
    const unsigned char *cursor;
    const unsigned char *end;
};

} // namespace serial
