// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: hooks that only tests use for the project files. Production code never calls them.
#pragma once

#include "core/CString.h"

#include <sys/types.h>

// Replaces the machine text of project files (host name and processor identification), so a
// test can play another machine. nullptr goes back to the real one. Returns the one before.
typedef CString (*AWORKBAR_MACHINE_QUERY)();
AWORKBAR_MACHINE_QUERY AWorkBarSetMachineQueryForTest(AWORKBAR_MACHINE_QUERY query);

// Replaces the write(2) of the project writer and the conversion (same arguments and result),
// so a test can make a write fail part-way. nullptr goes back. Returns the one before.
typedef ssize_t (*AWORKBAR_WRITE_FUNCTION)(int fd, const void* pData, size_t nBytes);
AWORKBAR_WRITE_FUNCTION AWorkBarSetWriteFunctionForTest(AWORKBAR_WRITE_FUNCTION function);
