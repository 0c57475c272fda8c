/*
 * Runs a Modbus TCP server on one thread that waits in select() for the listener, the client
 * sockets and a wake pipe. Each request goes through serve(), which logs it, applies the
 * configured faults, lets libmodbus answer from the register mapping and then plays the side
 * effects of register writes on mailboxes, temperature tables and the high-speed output. Test
 * threads reach the same mapping, log and fault settings through the public methods, with one
 * mutex guarding them. The socket list and the listener belong to the server thread while it runs,
 * so stop() and refuseConnections() set a flag and write to the pipe instead of touching them.
 */
#include "tests/station/SimulatedCoupler.h"

#include <modbus/modbus.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int AddressSpace = 0x10000;

// Modbus sends words high byte first, so the bytes FF 00 give 0xFF00.
int word_at(const uint8_t *p) { return (p[0] << 8) | p[1]; }

// The end is exclusive: a write of 3 words at 65520 touches 65522 but not 65523, and a count of 0
// touches nothing.
bool touches(const SimulatedCoupler::Request &request, int address)
{
    return request.address <= address && address < request.address + request.count;
}

bool is_register_write(int function) { return function == 6 || function == 16; }

} // namespace

std::string SimulatedCoupler::Request::text() const
{
    std::string out = "fc" + std::to_string(function) + " " + std::to_string(address) + " "
                      + std::to_string(count);
    if (!values.empty()) {
        out += " [";
        for (size_t i = 0; i < values.size(); ++i) {
            // The longest piece, a space and "0x2000", is 7 characters, which with the terminator
            // fills the buffer exactly.
            char word[8];
            std::snprintf(word, sizeof word, "%s0x%04x", i ? " " : "", values[i]);
            out += word;
        }
        out += "]";
    }
    if (dropped)
        out += " dropped";
    return out;
}

SimulatedCoupler::SimulatedCoupler(std::string address, int port_)
    : host(std::move(address)), port(port_)
{
    // Each table covers the full 16-bit range, so an address taken from a request is a valid
    // index.
    mapping = modbus_mapping_new(AddressSpace, AddressSpace, AddressSpace, AddressSpace);
}

SimulatedCoupler::~SimulatedCoupler()
{
    // The server thread uses the mapping, so it has to end before the mapping is freed.
    stop();
    modbus_mapping_free(mapping);
}

bool SimulatedCoupler::start()
{
    if (running)
        return true;
    error.clear();
    context = modbus_new_tcp(host.c_str(), port);
    if (!context) {
        error = "cannot make a Modbus TCP context for " + host;
        return false;
    }
    // Non-blocking at both ends: the thread can drain the pipe until it is empty without hanging,
    // and wake() cannot block on a full one.
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::strerror(errno);
        modbus_free(context);
        context = nullptr;
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A station told to refuse before it starts comes up without a listener, and the thread
        // opens one once refusing ends.
        listenerRefused = refusing;
    }
    if (!listenerRefused && !openListener()) {
        // The message is built before the cleanup calls, which could change errno.
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": "
                + std::strerror(errno);
        ::close(wakePipe[0]);
        ::close(wakePipe[1]);
        modbus_free(context);
        context = nullptr;
        return false;
    }
    // A previous stop() leaves this set, and the new thread would return at its first wake-up.
    stopping = false;
    running = true;
    thread = std::thread(&SimulatedCoupler::run, this);
    return true;
}

void SimulatedCoupler::stop()
{
    if (!running)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake();
    // After the join no other thread uses the sockets, the listener or the context, so they can be
    // released without the lock.
    thread.join();
    for (int socket : clients)
        ::close(socket);
    clients.clear();
    connectionIds.clear();
    closeListener();
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    // wake() skips a negative descriptor, so it cannot write to a number the system has since
    // given to another file.
    wakePipe[0] = wakePipe[1] = -1;
    modbus_free(context);
    context = nullptr;
    running = false;
}

bool SimulatedCoupler::isRunning() const { return running; }

bool SimulatedCoupler::openListener()
{
    listener = modbus_tcp_listen(context, 16);
    if (listener >= 0)
        fcntl(listener, F_SETFD, FD_CLOEXEC);
    return listener >= 0;
}

void SimulatedCoupler::closeListener()
{
    if (listener >= 0)
        ::close(listener);
    listener = -1;
}

// The result of the write can be ignored: if the pipe is full, its unread bytes already make
// select() return.
void SimulatedCoupler::wake()
{
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &byte, 1);
    }
}

void SimulatedCoupler::run()
{
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    for (;;) {
        // Built anew each round, because select() overwrites the set and the clients may have
        // changed.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(wakePipe[0], &readable);
        int highest = wakePipe[0];
        if (listener >= 0) {
            FD_SET(listener, &readable);
            highest = std::max(highest, listener);
        }
        for (int socket : clients) {
            FD_SET(socket, &readable);
            highest = std::max(highest, socket);
        }
        if (select(highest + 1, &readable, nullptr, nullptr, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (FD_ISSET(wakePipe[0], &readable)) {
            char drain[64];
            while (::read(wakePipe[0], drain, sizeof drain) > 0) {
            }
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return;
            // Opening and closing the listener happens here, on the thread that selects on it; the
            // notification releases the caller waiting in refuseConnections().
            if (refusing != listenerRefused) {
                if (refusing)
                    closeListener();
                else
                    openListener();
                listenerRefused = refusing;
                applied.notify_all();
            }
            continue; // the descriptor set may have changed
        }
        if (listener >= 0 && FD_ISSET(listener, &readable)) {
            const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket >= 0) {
                clients.push_back(socket);
                std::lock_guard<std::mutex> lock(mutex);
                // Numbers start at 1 and stay with the socket until it closes, which lets the log
                // tell a reconnect from a reused connection.
                connectionIds[socket] = ++connections;
            }
        }
        // A copy, because serve() and the error branch below erase from clients during the loop. A
        // socket accepted just above is in the copy but not in the set, so it waits for the next
        // round.
        const std::vector<int> ready = clients;
        for (int socket : ready) {
            if (!FD_ISSET(socket, &readable))
                continue;
            // One context serves all clients, so it is pointed at this socket before receiving;
            // the reply in serve() then goes to the same socket.
            modbus_set_socket(context, socket);
            const int length = modbus_receive(context, query);
            if (length > 0) {
                // A length of 0 means libmodbus ignored the message, and the connection stays
                // open; a negative one means it was closed or failed.
                serve(socket, query, length);
            } else if (length < 0) {
                ::close(socket);
                clients.erase(std::find(clients.begin(), clients.end(), socket));
                std::lock_guard<std::mutex> lock(mutex);
                connectionIds.erase(socket);
            }
        }
    }
}

// Parses the request for the log, then decides between dropping, an exception and a normal answer.
// The query starts with the header; after it come the function code, two address bytes and a
// two-byte field whose meaning depends on the function.
void SimulatedCoupler::serve(int socket, const uint8_t *query, int length)
{
    const int offset = modbus_get_header_length(context);
    Request request;
    if (length > offset)
        request.function = query[offset];
    // A request without the full address and field is still logged, with address and count left at
    // 0.
    if (length >= offset + 5) {
        request.address = word_at(query + offset + 1);
        const int field = word_at(query + offset + 3);
        switch (request.function) {
        case 5:
            request.count = 1;
            request.values.push_back(field == 0xFF00 ? 1 : 0);
            break;
        case 6:
            request.count = 1;
            request.values.push_back(uint16_t(field));
            break;
        case 15:
            request.count = field;
            // Bits are packed lowest first after a byte count: bit 9 is bit 1 of the second data
            // byte. The loop also ends with the message, whatever count it claims.
            for (int i = 0; i < field && offset + 6 + i / 8 < length; ++i)
                request.values.push_back((query[offset + 6 + i / 8] >> (i % 8)) & 1);
            break;
        case 16:
            request.count = field;
            // Tests the low byte of word i, so a word cut off by the end of the message is not
            // read.
            for (int i = 0; i < field && offset + 7 + 2 * i < length; ++i)
                request.values.push_back(uint16_t(word_at(query + offset + 6 + 2 * i)));
            break;
        default:
            request.count = field;
        }
    }

    int delay = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        request.connection = connectionIds[socket];
        // After dropAfter(2) two requests pass with the counter at 0 and 1, and the third finds 2
        // and is dropped. Drops are not counted, so later requests are dropped as well, also on
        // new connections.
        if (dropLimit >= 0 && answeredSinceDrop >= dropLimit) {
            request.dropped = true;
            log.push_back(request);
            ::close(socket);
            clients.erase(std::find(clients.begin(), clients.end(), socket));
            connectionIds.erase(socket);
            return;
        }
        ++answeredSinceDrop;
        log.push_back(request);
        // Copied so that the sleep runs without the lock and tests can still call the accessors.
        // Other clients wait too, since this thread serves them all.
        delay = delayMs;
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));

    // Held from before the reply until the side effects are done, so a test that reads the station
    // after its client got the answer sees the finished state.
    std::lock_guard<std::mutex> lock(mutex);
    // Runs before the rules and the reply, so registers it changes show up in this answer, and a
    // request that ends in an exception counts here too.
    highSpeedOutput.advance(mapping->tab_registers, request.function, request.address);
    // Inclusive end: 4 registers at 100 end at 103, which meets a rule for 103 to 110. A count of
    // 0 is treated as 1 so that a rule can still match the address.
    const int last = request.address + std::max(request.count, 1) - 1;
    for (const ExceptionRule &rule : exceptionRules) {
        if ((rule.function == 0 || rule.function == request.function) && request.address <= rule.last
            && last >= rule.first) {
            // The first matching rule in the order of adding wins, and returning here leaves the
            // registers unwritten.
            modbus_reply_exception(context, query, rule.code);
            return;
        }
    }
    // The reply goes out before the mailbox is filled, but the next request of this client
    // is served by this same thread only after that.
    modbus_reply(context, query, length, mapping);
    // These steps read the new values from the mapping, where modbus_reply() has just stored them.
    applyMailboxes(request);
    applyTemperatureTables(request);
    if (is_register_write(request.function))
        highSpeedOutput.written(mapping->tab_registers, request.address, request.count);
}

void SimulatedCoupler::applyMailboxes(const Request &request)
{
    if (!is_register_write(request.function))
        return;
    uint16_t *reg = mapping->tab_registers;
    // Writing either data word stores the object. Index and selector come from the registers, so
    // they may have been written by an earlier request.
    if (touches(request, RegMailboxWriteData) || touches(request, RegMailboxWriteData + 1)) {
        const uint16_t index = reg[RegMailboxWriteIndex];
        const uint8_t subindex = uint8_t(reg[RegMailboxWriteSelector] >> 8);
        objects[{index, subindex}] = {reg[RegMailboxWriteData], reg[RegMailboxWriteData + 1]};
    }
    if (touches(request, RegMailboxReadSelector)) {
        const uint16_t index = reg[RegMailboxReadIndex];
        const uint16_t selector = reg[RegMailboxReadSelector];
        // The selector holds the subindex in its high byte and the size in its low byte: 0x0104
        // asks for 4 bytes of subindex 1.
        const uint8_t subindex = uint8_t(selector >> 8);
        const int size = selector & 0xFF;
        // An unknown object reads as zeros. For stored words 0x1234 and 0x5678, size 1 gives
        // 0x0034 and 0, size 2 gives 0x1234 and 0, and a larger size gives both.
        std::array<uint16_t, 2> data{0, 0};
        const auto found = objects.find({index, subindex});
        if (found != objects.end())
            data = found->second;
        // The coupler answers only the bytes the selector asks for.
        if (size <= 1)
            data = {uint16_t(data[0] & 0xFF), 0};
        else if (size <= 2)
            data[1] = 0;
        reg[RegMailboxReadData] = data[0];
        reg[RegMailboxReadData + 1] = data[1];
    }
}

namespace {

// Register offsets from the base of a table's area.
constexpr int TableMode = 32;
constexpr int TableCount = 33;
constexpr int TableSelector = 34;
constexpr int TableWindow = 35; // four words: temperature, analog value
constexpr int TableWindowWords = 4;

} // namespace

void SimulatedCoupler::applyTemperatureTables(const Request &request)
{
    if (!is_register_write(request.function))
        return;
    for (auto &[base, points] : temperatureTables) {
        uint16_t *reg = mapping->tab_registers + base;
        const int selector = reg[TableSelector];
        bool windowWritten = false;
        for (int i = 0; i < TableWindowWords; ++i)
            windowWritten = windowWritten || touches(request, base + TableWindow + i);
        // Checked before the selector: a request that writes selector and window together stores
        // its words in the newly selected point instead of having them overwritten by the old
        // ones.
        if (windowWritten) {
            if (selector < 1)
                continue;
            // Writing past the end grows the table with zero points: selector 5 on 3 points adds
            // points 4 and 5. The count register is left to the client.
            if (points.size() < size_t(selector))
                points.resize(size_t(selector), TemperaturePointWords{0, 0, 0, 0});
            // Copies the whole window even if one word was written, so the other three keep what
            // the window showed.
            std::copy(reg + TableWindow, reg + TableWindow + TableWindowWords, points[selector - 1].begin());
        } else if (touches(request, base + TableSelector)) {
            // A selector outside the table shows zeros.
            TemperaturePointWords shown{0, 0, 0, 0};
            if (selector >= 1 && size_t(selector) <= points.size())
                shown = points[selector - 1];
            std::copy(shown.begin(), shown.end(), reg + TableWindow);
        }
    }
}

// Leaves selector and window as they are; a point appears there once a client writes the selector.
// The area up to base + 38 must lie within the register space.
void SimulatedCoupler::setTemperatureTable(int base, int16_t mode,
                                           const std::vector<TemperaturePointWords> &points)
{
    std::lock_guard<std::mutex> lock(mutex);
    temperatureTables[base] = points;
    mapping->tab_registers[base + TableMode] = uint16_t(mode);
    mapping->tab_registers[base + TableCount] = uint16_t(points.size());
}

std::vector<SimulatedCoupler::TemperaturePointWords> SimulatedCoupler::temperatureTable(int base) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = temperatureTables.find(base);
    if (found == temperatureTables.end())
        return {};
    std::vector<TemperaturePointWords> points = found->second;
    // The client can shorten the table through the count register: 5 stored points with a count of
    // 3 give 3.
    points.resize(std::min(points.size(), size_t(mapping->tab_registers[base + TableCount])));
    return points;
}

void SimulatedCoupler::setRegister(int address, uint16_t word) { setRegisters(address, {word}); }

// Words past 65535 are dropped. Setting registers this way does not trigger the mailboxes or
// tables, which react to client writes.
void SimulatedCoupler::setRegisters(int address, const std::vector<uint16_t> &words)
{
    std::lock_guard<std::mutex> lock(mutex);
    for (size_t i = 0; i < words.size() && address + int(i) < AddressSpace; ++i)
        mapping->tab_registers[address + i] = words[i];
}

// An address past the register space gives an empty list, and at() then throws.
uint16_t SimulatedCoupler::registerValue(int address) const { return registers(address, 1).at(0); }

std::vector<uint16_t> SimulatedCoupler::registers(int address, int count) const
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<uint16_t> out;
    for (int i = 0; i < count && address + i < AddressSpace; ++i)
        out.push_back(mapping->tab_registers[address + i]);
    return out;
}

void SimulatedCoupler::setCoils(int address, const std::vector<uint8_t> &bits)
{
    setBitTable(mapping->tab_bits, address, bits);
}

std::vector<uint8_t> SimulatedCoupler::coils(int address, int count) const
{
    return bitTable(mapping->tab_bits, address, count);
}

void SimulatedCoupler::setDiscreteInputs(int address, const std::vector<uint8_t> &bits)
{
    setBitTable(mapping->tab_input_bits, address, bits);
}

std::vector<uint8_t> SimulatedCoupler::discreteInputs(int address, int count) const
{
    return bitTable(mapping->tab_input_bits, address, count);
}

// Takes the lock itself, so callers must not hold it. Any nonzero value is stored as 1.
void SimulatedCoupler::setBitTable(uint8_t *table, int address, const std::vector<uint8_t> &bits)
{
    std::lock_guard<std::mutex> lock(mutex);
    for (size_t i = 0; i < bits.size() && address + int(i) < AddressSpace; ++i)
        table[address + i] = bits[i] ? 1 : 0;
}

std::vector<uint8_t> SimulatedCoupler::bitTable(const uint8_t *table, int address, int count) const
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<uint8_t> out;
    for (int i = 0; i < count && address + i < AddressSpace; ++i)
        out.push_back(table[address + i]);
    return out;
}

void SimulatedCoupler::setModules(const std::vector<uint16_t> &productCodes)
{
    // Up to 32 codes fit before the count register, since 10001 + 32 is 10033. Codes left from a
    // longer earlier list stay in their registers.
    setRegisters(RegModuleIds, productCodes);
    setRegisters(RegModuleCount, {uint16_t(productCodes.size()), 0});
}

void SimulatedCoupler::setIdentity(const std::array<uint8_t, 6> &mac,
                                   const std::array<uint8_t, 4> &mask,
                                   const std::array<uint8_t, 4> &gateway, const std::string &name)
{
    // Packs high byte first: the MAC 0 1 2 3 4 5 becomes 0x0001, 0x0203, 0x0405. An odd last byte
    // gets a zero low byte.
    auto pack = [](const uint8_t *bytes, size_t count) {
        std::vector<uint16_t> words;
        for (size_t i = 0; i < count; i += 2)
            words.push_back(uint16_t((bytes[i] << 8) | (i + 1 < count ? bytes[i + 1] : 0)));
        return words;
    };
    // The zero fill wipes the rest of a longer earlier name; names over 32 bytes are cut.
    uint8_t text[32] = {};
    std::memcpy(text, name.data(), std::min(name.size(), sizeof text));
    setRegisters(1000, pack(mac.data(), mac.size()));
    setRegisters(1005, pack(mask.data(), mask.size()));
    setRegisters(1007, pack(gateway.data(), gateway.size()));
    setRegisters(3008, pack(text, sizeof text));
}

// Clients see the new data at their next write to the read selector, not in words already fetched.
void SimulatedCoupler::setMotionObject(uint16_t index, uint8_t subindex, std::array<uint16_t, 2> data)
{
    std::lock_guard<std::mutex> lock(mutex);
    objects[{index, subindex}] = data;
}

std::array<uint16_t, 2> SimulatedCoupler::motionObject(uint16_t index, uint8_t subindex) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = objects.find({index, subindex});
    // Zeros also stand for a missing object; hasMotionObject() tells the two apart.
    return found == objects.end() ? std::array<uint16_t, 2>{0, 0} : found->second;
}

bool SimulatedCoupler::hasMotionObject(uint16_t index, uint8_t subindex) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return objects.count({index, subindex}) != 0;
}

std::vector<SimulatedCoupler::Request> SimulatedCoupler::requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

std::vector<std::string> SimulatedCoupler::requestTexts() const
{
    std::vector<std::string> out;
    // requests() returns a copy, so the texts are made without holding the lock.
    for (const Request &request : requests())
        out.push_back(request.text());
    return out;
}

int SimulatedCoupler::connectionCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return connections;
}

int SimulatedCoupler::openConnectionCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // Counted from connectionIds because clients is not guarded by the mutex.
    return int(connectionIds.size());
}

void SimulatedCoupler::clearRequests()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
    // The next connection is number 1 again, while those still open keep their numbers.
    connections = 0;
}

void SimulatedCoupler::refuseConnections(bool refuse)
{
    std::unique_lock<std::mutex> lock(mutex);
    refusing = refuse;
    if (!running) {
        return;
    }
    wake();
    // Waiting releases the lock, which the server thread needs to apply the change. On return the
    // listener has been handled, so the caller's next connect meets the new setting.
    applied.wait(lock, [this] { return listenerRefused == refusing; });
}

void SimulatedCoupler::answerException(int exceptionCode, int function, int firstAddress,
                                       int lastAddress)
{
    std::lock_guard<std::mutex> lock(mutex);
    exceptionRules.push_back({exceptionCode, function, firstAddress, lastAddress});
}

void SimulatedCoupler::setDelay(int milliseconds)
{
    std::lock_guard<std::mutex> lock(mutex);
    delayMs = milliseconds;
}

// Counts from this call; 0 drops the very next request and a negative number turns dropping off.
void SimulatedCoupler::dropAfter(int requests)
{
    std::lock_guard<std::mutex> lock(mutex);
    dropLimit = requests;
    answeredSinceDrop = 0;
}

void SimulatedCoupler::clearFaults()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        exceptionRules.clear();
        delayMs = 0;
        dropLimit = -1;
        answeredSinceDrop = 0;
    }
    // Called after the block has released the mutex, because refuseConnections() locks it again
    // and it is not recursive.
    refuseConnections(false);
}
