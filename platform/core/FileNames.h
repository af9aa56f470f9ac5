// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: where the file name of a path the program shows or splits begins. The program's
// paths may come in either form a user types or a stored file holds: "/" separates, and so does
// "\\" (paths written on another system); nothing else does (a drive colon is an ordinary
// character). Every helper of the program that takes a file name from a path uses these.
#pragma once

#include "core/CString.h"

// The index where the file name begins: after the last '/' or '\\', 0 when there is none. A path
// ending in a separator has an empty file name (the index is its length).
int AfxFileNameStart(const CString& path);
// The file name: the path from AfxFileNameStart on.
CString AfxFileNameOf(const CString& path);
// The path of the file named name in folder (joined with '/'), found as Windows finds it: the
// name as given when such a file exists, else the first entry of the folder, in name order,
// whose name equals it without regard to ASCII letter case; the path as given when neither
// exists or the folder cannot be read. Files shared with Windows installations name one another
// in any case ("SYNTAX.XML" naming "sql.xml" for "SQL.XML").
CString AfxFindFileNoCase(const CString& folder, const CString& name);
