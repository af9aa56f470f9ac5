// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: finding the processes on the server's side of a loopback connection, through the
// kernel's socket table (/proc/net/tcp) and the processes' file tables.
#include "ServerSessionProcesses.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvik::test
{
namespace
{
struct TcpSocket
{
    unsigned localPort = 0;
    unsigned remotePort = 0;
    unsigned long inode = 0;
};

// The IPv4 sockets of the network namespace: "sl local rem st tx:rx tr:when retr uid timeout
// inode ...", addresses as "0100007F:1F90" (hex address and port).
std::vector<TcpSocket> TcpSockets()
{
    std::vector<TcpSocket> sockets;
    std::ifstream in("/proc/net/tcp");
    std::string line;
    std::getline(in, line); // the heading
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
        TcpSocket socket;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
              timeout >> socket.inode))
            continue;
        const size_t l = local.find(':'), r = remote.find(':');
        if (l == std::string::npos || r == std::string::npos)
            continue;
        socket.localPort = unsigned(std::strtoul(local.c_str() + l + 1, nullptr, 16));
        socket.remotePort = unsigned(std::strtoul(remote.c_str() + r + 1, nullptr, 16));
        sockets.push_back(socket);
    }
    return sockets;
}

// The inodes of the sockets that process pid holds ("socket:[N]" links of /proc/<pid>/fd).
std::set<unsigned long> SocketInodes(const std::string& pid)
{
    std::set<unsigned long> inodes;
    const std::string folder = "/proc/" + pid + "/fd";
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return inodes;
    while (dirent* entry = readdir(dir))
    {
        char target[64] = {};
        const ssize_t n = readlink((folder + "/" + entry->d_name).c_str(), target, sizeof target - 1);
        if (n > 9 && std::string(target, 8) == "socket:[")
            inodes.insert(std::strtoul(target + 8, nullptr, 10));
    }
    closedir(dir);
    return inodes;
}
} // namespace

std::vector<pid_t> ServerSessionProcesses(int port, pid_t spared)
{
    const std::vector<TcpSocket> sockets = TcpSockets();
    const std::set<unsigned long> own = SocketInodes("self");
    // This process's ends of its connections to the port, then the server's ends of them.
    std::set<unsigned> clientPorts;
    for (const TcpSocket& s : sockets)
        if (s.remotePort == unsigned(port) && own.count(s.inode))
            clientPorts.insert(s.localPort);
    std::set<unsigned long> serverEnds;
    for (const TcpSocket& s : sockets)
        if (s.localPort == unsigned(port) && clientPorts.count(s.remotePort) && s.inode != 0)
            serverEnds.insert(s.inode);
    std::vector<pid_t> holders;
    if (serverEnds.empty())
        return holders;
    DIR* proc = opendir("/proc");
    if (!proc)
        return holders;
    while (dirent* entry = readdir(proc))
    {
        const pid_t pid = pid_t(std::strtol(entry->d_name, nullptr, 10));
        if (pid <= 0 || pid == getpid() || pid == spared)
            continue;
        for (unsigned long inode : SocketInodes(entry->d_name))
        {
            if (serverEnds.count(inode))
            {
                holders.push_back(pid);
                break;
            }
        }
    }
    closedir(proc);
    return holders;
}
} // namespace tarvik::test
