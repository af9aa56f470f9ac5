// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the exported class of the library; it carries no data and does nothing, and is
// kept so that programs built against the library's interface find it.
#pragma once

#include "SandApi.h"

class SAND_EXPORT CSand
{
public:
    CSand();
    CSand& operator=(const CSand& other);
};
