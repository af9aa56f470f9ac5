// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: the mark a driver library puts on the two classes it exports. The libraries
// are built with hidden symbols, so only the marked classes (every member of them) leave the
// library; the program and the tests link them by name.
#pragma once

#define TARVIK_DRIVER_EXPORT __attribute__((visibility("default")))
