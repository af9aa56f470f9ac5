// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: the pieces of the programs that time the started program against a server's own
// command-line client in the same run: the MySQL client's name and the closing line with the ratio
// of the medians and its goal (the timing itself is TreeExpandTiming's). Used by the MySQL table
// form benchmark.
#pragma once

#include "support/TreeExpandTiming.h"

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

// Prints "<what>: <ours label> x s, <client> client y s, ratio r (goal: at most gx) met|MISSED" from
// the medians; 0 when the goal is met, 2 when not.
inline int ReportRatio(const std::string& what, const std::string& ours, const std::vector<double>& oursRuns,
                       const std::string& client, const std::vector<double>& clientRuns, double dGoal)
{
    const double dOurs = Median(oursRuns), dClient = Median(clientRuns);
    const double dRatio = dOurs / dClient;
    std::printf("%s: %s %.3f s, %s client %.3f s, ratio %.2f (goal: at most %gx) %s\n", what.c_str(),
                ours.c_str(), dOurs, client.c_str(), dClient, dRatio, dGoal,
                dRatio <= dGoal ? "met" : "MISSED");
    return dRatio <= dGoal ? 0 : 2;
}
} // namespace tarvik::bench
