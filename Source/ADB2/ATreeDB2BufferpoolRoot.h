// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2BufferpoolRoot, the folder "Bufferpools" of a DB2 root (element type 813,
// images 5261/191): one leaf per row of syscat.bufferpools, counted. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2BufferpoolRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2BufferpoolRoot)
public:
    ATreeDB2BufferpoolRoot();
};
