// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the processes on the server's side of this process's connections to a loopback
// server, so that a test can kill or freeze a real forking server (the kit's vsftpd) in the middle
// of a session without touching the sessions of other tests or the server's listener.
#pragma once

#include <sys/types.h>

#include <vector>

namespace tarvik::test
{
// Every process, but this one and spared, that holds the server's end of a TCP connection
// between this process and 127.0.0.1:port (for a forking server: the processes of this
// process's sessions). Needs the right to read the other processes' file tables (root, or the
// same account).
std::vector<pid_t> ServerSessionProcesses(int port, pid_t spared);
} // namespace tarvik::test
