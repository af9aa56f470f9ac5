// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle helpers: AOracleProfiledRun, the maker of profiled runs (see the header).
#include "DBUtilities/AOracleProfiledRun.h"

namespace
{
// Installed while the program is loaded, before any thread runs.
AOracleProfiledRun::Maker s_pfnMake = nullptr;
} // namespace

AOracleProfiledRun::~AOracleProfiledRun() = default;

void AOracleProfiledRun::SetMaker(Maker pfnMake)
{
    s_pfnMake = pfnMake;
}

std::unique_ptr<AOracleProfiledRun> AOracleProfiledRun::Create(int bRecord, int nWatchdog)
{
    return s_pfnMake ? s_pfnMake(bRecord, nWatchdog) : nullptr;
}
