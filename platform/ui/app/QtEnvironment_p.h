// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: whether anyone can see a window at all, for menus and message boxes that
// must not wait for a user who is not there.
#pragma once

namespace tarvik::ui
{
// True on platforms where no user can see or answer a window (offscreen, minimal): a menu or box
// that no test hook answers is then closed at once instead of waiting forever.
bool IsHeadlessPlatform();
} // namespace tarvik::ui
