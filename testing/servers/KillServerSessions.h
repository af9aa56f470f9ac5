// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: kills the server's side of this process's connections to a loopback server, so
// that a test can make a real forking server (the kit's vsftpd) die mid-transfer without
// touching the sessions of other tests or the server's listener.
#pragma once

#include <sys/types.h>

namespace tarvik::test
{
// Sends SIGKILL to every process, but this one and spared, that holds the server's end of a TCP
// connection between this process and 127.0.0.1:port (for a forking server: the processes of
// this process's sessions). Returns the number of processes signalled. Needs the right to read
// the other processes' file tables (root, or the same account).
int KillServerSessions(int port, pid_t spared);
} // namespace tarvik::test
