#pragma once

#include <string>

namespace station {

// Moves the calling process into a network namespace of its own with only the loopback
// interface up, so that test programs running side by side can all serve 127.0.0.x:502.
// Root gets the namespace directly; an ordinary user gets it inside a user namespace of its
// own (its user and group mapped to root there, so port 502 and adapter changes are allowed).
// The user namespace needs a process that has not started a thread yet, so every program
// linking this enters it before main; a call reports how that went. False with the reason
// in `why` when the kernel allows neither (user.max_user_namespaces = 0,
// kernel.unprivileged_userns_clone = 0).
bool enterPrivateNetwork(std::string *why = nullptr);

// The exit code with which a test program reports itself skipped to CTest.
constexpr int SkipExitCode = 77;

// enterPrivateNetwork(), or the program ends at once with SkipExitCode after printing why.
void requirePrivateNetwork();

// Ends the program with SkipExitCode after printing "SKIP: <what>: <why>".
[[noreturn]] void skipProgram(const std::string &what, const std::string &why);

} // namespace station
