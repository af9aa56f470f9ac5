// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: a path or file name as it goes into the path of a URL (a file URL of a local
// page, a file below a web folder). No Qt.
#pragma once

#include "core/CString.h"

// Every byte but letters, digits and "-._~/" as %XX (upper-case hexadecimal), so blanks, '?', '#',
// '%' and the bytes of UTF-8 sequences stay part of the path and never start a query or a fragment.
CString AfxEncodeUrlPath(const CString& path);
