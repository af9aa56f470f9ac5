// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the handle-based window functions (SendMessage, PostMessage, IsWindow,
// GetKeyState) while the window layer is not part of the build: it records every message sent or
// posted to a window, lets a test react to sent messages, and holds the keys a test presses.
#pragma once

#include "core/WinTypes.h"

#include <functional>
#include <vector>

namespace tarvik::test
{
struct FakeMessage
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool bPosted;
};

// Messages sent and posted since the last reset, in order.
std::vector<FakeMessage>& FakeMessages();
// Called for every sent message (not for posted ones); its result is SendMessage's result.
void SetFakeSendHandler(std::function<LRESULT(const FakeMessage&)> handler);
// Holds a key down (GetKeyState reports it) or lets it go.
void SetFakeKeyDown(int nVirtKey, bool bDown);
// Forgets messages, the handler and the keys.
void ResetFakeWindowFunctions();
// A window handle that IsWindow accepts.
HWND FakeWindow();
} // namespace tarvik::test
