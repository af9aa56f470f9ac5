// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWaitCursor, the hourglass for the life of an object on the stack, through the
// application's DoWaitCursor (nested waits show it until the outermost one ends).
#pragma once

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the wait cursor again after something (a message box) changed the cursor.
    void Restore();
};
