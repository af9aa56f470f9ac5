// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the texts of the platform headers whose constants resource scripts may
// name (styles, messages, standard ids), compiled into the program from the headers themselves by
// EmbedHeaderTexts.cmake, so that the C++ code and the scripts share one definition. Read by
// CResourceScript. No Qt.
#pragma once

#include <utility>
#include <vector>

namespace tarvik::ui
{
// (header name as included, e.g. "ui/WinDialog.h"; its text), in dependency order.
const std::vector<std::pair<const char*, const char*>>& PlatformHeaderTexts();
} // namespace tarvik::ui
