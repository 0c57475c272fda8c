#pragma once

#include <string>

// One high-speed-output register access: its own connection to port 502 of the coupler, one
// or two single-register requests (function 3 reads of one register, function 6 writes), the
// connection closed before returning. A failure shows the warning box "Connection failed. ..."
// and returns false; a getter then leaves the caller's variable as it was.
//
// The box is not stacked: while one is open (its event loop keeps the pages' timers running),
// further failures return false without a box of their own. Inside a PollScope a station
// whose poll failure has been reported fails quietly until an access to it succeeds again, so
// a station that stops answering gives one box, not one per tick.
namespace hso_register_access {

bool read_word(const std::string &ip, int address, unsigned short &value);
// Low word from `address`, high word from the next register, both on one connection.
bool read_pair(const std::string &ip, int address, unsigned int &value);
// True when the register holds the flag value 20.
bool read_flag(const std::string &ip, int address, bool &value);

bool write_word(const std::string &ip, int address, unsigned short value);
// Low word to `address` first, then the high word to the next register.
bool write_pair(const std::string &ip, int address, unsigned int value);
// 20 for true, 0 for false.
bool write_flag(const std::string &ip, int address, bool value);

// Marks the accesses of a polling tick (and of the timed button re-enabling) while it lives.
class PollScope
{
public:
    PollScope();
    ~PollScope();
    PollScope(const PollScope &) = delete;
    PollScope &operator=(const PollScope &) = delete;
};

} // namespace hso_register_access
