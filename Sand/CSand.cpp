// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the exported class without data (see the header).
#include "CSand.h"

CSand::CSand() = default;

CSand& CSand::operator=(const CSand&)
{
    return *this;
}
