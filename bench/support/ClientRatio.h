// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: the pieces of the programs that time the started program against a server's own
// command-line client in the same run: the MySQL client's name and the goal on the ratio of the
// medians (the timing itself is Interleaved's). Used by the MySQL form, monitor and forum benchmarks.
#pragma once

#include "support/BenchVerdict.h"
#include "support/Interleaved.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarvik::bench
{
// The client of the kit's MariaDB: "mysql", or "mariadb" where only that name is installed.
inline std::string MySqlClient()
{
    return std::system("command -v mysql > /dev/null 2>&1") == 0 ? "mysql" : "mariadb";
}

// Checks the goal on the medians ("<what>: <ours label> x, <client> client y, ratio r"); 0 when it is
// met, 2 when not.
inline int ReportRatio(BenchVerdict& verdict, const std::string& what, const std::string& ours,
                       const std::vector<double>& oursRuns, const std::string& client,
                       const std::vector<double>& clientRuns, double dGoal)
{
    return verdict.Ratio(what + " (" + ours + ")", ours, Median(oursRuns), client + " client",
                         Median(clientRuns), dGoal)
               ? 0
               : 2;
}
} // namespace tarvik::bench
