// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCmdTarget, the base of every class that receives commands and messages
// (threads, the application, documents, windows). Message maps are added by the window layer.
#pragma once

#include "core/CObject.h"

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
};
