#pragma once

#include "tests/station/SimulatedHso.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct _modbus;
typedef struct _modbus modbus_t;
struct _modbus_mapping_t;

// A simulated Kesto coupler: a real Modbus TCP server (libmodbus server API) on one address,
// serving the whole 16-bit space of coils, discrete inputs and holding registers from its own
// thread. It models the coupler's motion mailboxes (65520-65523 write, 65524-65527 read) and
// its built-in high-speed output (SimulatedHso), records every request and can be told to
// misbehave.
//
//   SimulatedCoupler station("127.0.0.2");
//   station.setModules({0x1234, 0x2345});
//   QVERIFY(station.start());
//   ... client code ...
//   QCOMPARE(station.requests().size(), 2);
//
// Data and faults may be set before start() and survive stop()/start().
class SimulatedCoupler
{
public:
    struct Request
    {
        int function = 0;
        int address = 0;
        int count = 0;
        // The written words (6, 16) or written bits as 0/1 (5, 15); empty for reads.
        std::vector<uint16_t> values;
        // 1 for the first connection the station accepted since start or clearRequests.
        int connection = 0;
        // The station closed the connection instead of answering.
        bool dropped = false;

        // "fc16 65520 1 [0x2000]": for readable failure messages and expected-sequence tables.
        std::string text() const;
    };

    static constexpr int RegMailboxWriteIndex = 65520;
    static constexpr int RegMailboxWriteSelector = 65521;
    static constexpr int RegMailboxWriteData = 65522;
    static constexpr int RegMailboxReadIndex = 65524;
    static constexpr int RegMailboxReadSelector = 65525;
    static constexpr int RegMailboxReadData = 65526;
    static constexpr int RegModuleIds = 10001;
    static constexpr int RegModuleCount = 10033;

    explicit SimulatedCoupler(std::string address = "127.0.0.2", int port = 502);
    ~SimulatedCoupler();
    SimulatedCoupler(const SimulatedCoupler &) = delete;
    SimulatedCoupler &operator=(const SimulatedCoupler &) = delete;

    // Listens on the address and port; false (with errorString()) when that fails.
    bool start();
    // Closes the listener and every connection; data stays.
    void stop();
    bool isRunning() const;
    const std::string &address() const { return host; }
    const std::string &errorString() const { return error; }

    // The process image and every register, as the client sees them.
    void setRegister(int address, uint16_t word);
    void setRegisters(int address, const std::vector<uint16_t> &words);
    uint16_t registerValue(int address) const;
    std::vector<uint16_t> registers(int address, int count) const;
    void setCoils(int address, const std::vector<uint8_t> &bits);
    std::vector<uint8_t> coils(int address, int count) const;
    void setDiscreteInputs(int address, const std::vector<uint8_t> &bits);
    std::vector<uint8_t> discreteInputs(int address, int count) const;

    // Fixed registers: module codes from 10001 and their count at 10033 (10034 cleared).
    void setModules(const std::vector<uint16_t> &productCodes);
    // 1000-1002 MAC, 1005-1006 mask, 1007-1008 gateway, 3008-3023 name: high byte first.
    void setIdentity(const std::array<uint8_t, 6> &mac, const std::array<uint8_t, 4> &mask,
                     const std::array<uint8_t, 4> &gateway, const std::string &name);

    // The object dictionary behind the motion mailboxes: two data words per object.
    void setMotionObject(uint16_t index, uint8_t subindex, std::array<uint16_t, 2> data);
    std::array<uint16_t, 2> motionObject(uint16_t index, uint8_t subindex) const;
    bool hasMotionObject(uint16_t index, uint8_t subindex) const;

    // A temperature module's mapping table in the area from `base` (its slot's address 0):
    // +32 mode, +33 count, +34 the 1-based selector; writing the selector brings that point's
    // four words into +35..+38 (temperature, analog value, floats low word first) for the
    // next reads, and writes there store into the selected point.
    using TemperaturePointWords = std::array<uint16_t, 4>;
    void setTemperatureTable(int base, int16_t mode, const std::vector<TemperaturePointWords> &points);
    // The stored points, as many as the count register says.
    std::vector<TemperaturePointWords> temperatureTable(int base) const;

    // Traffic since start (or the last clearRequests).
    std::vector<Request> requests() const;
    std::vector<std::string> requestTexts() const;
    int connectionCount() const;
    // Connections open right now (the station notices a close on its next turn).
    int openConnectionCount() const;
    void clearRequests();

    // Faults. refuseConnections closes the listener so that connects are refused (and reopens
    // it when cleared); existing connections stay.
    void refuseConnections(bool refuse);
    // Requests of this function (0: any) touching [firstAddress, lastAddress] get this
    // Modbus exception code instead of an answer.
    void answerException(int exceptionCode, int function = 0, int firstAddress = 0,
                         int lastAddress = 0xFFFF);
    // Every answer waits this long first.
    void setDelay(int milliseconds);
    // Answers the next n requests; every request after them is dropped with its connection.
    void dropAfter(int requests);
    // Clears exceptions, delay and dropping, and stops refusing.
    void clearFaults();

private:
    struct ExceptionRule
    {
        int code;
        int function;
        int first;
        int last;
    };

    void setBitTable(uint8_t *table, int address, const std::vector<uint8_t> &bits);
    std::vector<uint8_t> bitTable(const uint8_t *table, int address, int count) const;
    void run();
    void serve(int socket, const uint8_t *query, int length);
    void applyMailboxes(const Request &request);
    void applyTemperatureTables(const Request &request);
    bool openListener();
    void closeListener();
    void wake();

    std::string host;
    int port;
    std::string error;

    modbus_t *context = nullptr;
    _modbus_mapping_t *mapping = nullptr;
    int listener = -1;
    int wakePipe[2] = {-1, -1};
    std::vector<int> clients;
    std::map<int, int> connectionIds; // socket -> connection number
    std::thread thread;
    bool running = false;
    bool stopping = false;

    mutable std::mutex mutex;
    std::condition_variable applied;
    bool refusing = false;
    bool listenerRefused = false; // the thread's view of `refusing`
    std::vector<ExceptionRule> exceptionRules;
    int delayMs = 0;
    int dropLimit = -1;
    int answeredSinceDrop = 0;
    std::vector<Request> log;
    int connections = 0;
    std::map<std::pair<uint16_t, uint8_t>, std::array<uint16_t, 2>> objects;
    std::map<int, std::vector<TemperaturePointWords>> temperatureTables; // by area base
    SimulatedHso highSpeedOutput;
};
