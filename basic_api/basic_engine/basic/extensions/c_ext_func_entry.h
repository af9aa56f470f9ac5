// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_ext_func_entry, one registered extension function (a built-in function or a
// host procedure) as c_ext_func_table keeps it, and the form of the host procedures.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>

// The form of every host procedure: the argument count, the first of the evaluated arguments in
// call order, and a fresh result value (integer 0) that the procedure may set. The engine ignores
// the returned integer.
typedef int32_t (*BasicExtensionProc)(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

struct c_ext_func_entry
{
    int32_t nArgCount = -1; // -1 accepts any number of arguments
    char szName[BasicVariant::kMaxNameLength + 1] = {};
    BasicExtensionProc pProc = nullptr;
};
