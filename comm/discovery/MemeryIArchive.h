#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace serial {

// An archive that objects are read from, a given number of bytes at a time.
class IArchive
{
public:
    virtual ~IArchive() = default;
    // Copies count bytes to destination; throws std::runtime_error when fewer remain.
    virtual void read(void *destination, std::size_t count) = 0;
};

// Named objects an archive can hand to the objects it reads.
class Injection
{
public:
    void inject(const std::string &name, void *object) { objects[name] = object; }
    void *injected(const std::string &name) const
    {
        const auto found = objects.find(name);
        return found == objects.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, void *> objects;
};

// Reads from a byte range in memory; never past its end.
class MemeryIArchive : public IArchive, public Injection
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
