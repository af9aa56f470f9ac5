// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the functions libsand.so exports to the program's SAND connection and cursor.
// Each only calls its API function with the same arguments; the symbols keep C++ linkage, so the
// parameter types are part of the name the program binds to.
#pragma once

#include "EngApi.h"
#include "Sqlda.h"

#include <cstdint>

#define SAND_EXPORT __attribute__((visibility("default")))

SAND_EXPORT int32_t DLL_EngApiLogin(ENGAPICA* context, NETINFO* netinfo, int32_t timeout, int* cancel);
SAND_EXPORT int32_t DLL_EngApiLogout(ENGAPICA* context);
SAND_EXPORT int32_t DLL_EngApiPrepare(ENGAPICA* context, char* statement);
SAND_EXPORT int32_t DLL_EngApiDescribeColumns(ENGAPICA* context, int32_t query, SQLDA* sqlda);
SAND_EXPORT int32_t DLL_EngApiCommand(ENGAPICA* context, char* statement);
SAND_EXPORT int32_t DLL_EngApiFetch(ENGAPICA* context, int32_t query, SQLDA* sqlda, int32_t direction,
                                    int64_t row, int32_t rows);
SAND_EXPORT int32_t DLL_EngApiQend(ENGAPICA* context, int32_t query);
