// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the control tests: the window-layer fixture and recorder (WindowTestSupport.h)
// plus a parent window that sorts the WM_COMMAND notifications its controls send by id.
#pragma once

#include "WindowTestSupport.h"

// The parent of controls under test: records what they tell it (WM_COMMAND codes per id).
class CControlParentWnd : public CRecorderWnd
{
public:
    std::vector<UINT> Codes(UINT nId) const
    {
        std::vector<UINT> codes;
        for (const Received& r : received)
        {
            if (r.message == WM_COMMAND && LOWORD(r.wParam) == nId)
                codes.push_back(HIWORD(r.wParam));
        }
        return codes;
    }
    int CodeCount(UINT nId, UINT nCode) const
    {
        const std::vector<UINT> codes = Codes(nId);
        return static_cast<int>(std::count(codes.begin(), codes.end(), nCode));
    }
};
