// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the exported functions; each passes its arguments to its API function.
#include "SandApi.h"

#include "EngApiLayer.h"

int32_t DLL_EngApiLogin(ENGAPICA* context, NETINFO* netinfo, int32_t timeout, int* cancel)
{
    return EngApiLogin(context, netinfo, timeout, cancel);
}

int32_t DLL_EngApiLogout(ENGAPICA* context)
{
    return EngApiLogout(context);
}

int32_t DLL_EngApiPrepare(ENGAPICA* context, char* statement)
{
    return EngApiPrepare(context, statement);
}

int32_t DLL_EngApiDescribeColumns(ENGAPICA* context, int32_t query, SQLDA* sqlda)
{
    return EngApiDescribeColumns(context, query, sqlda);
}

int32_t DLL_EngApiCommand(ENGAPICA* context, char* statement)
{
    return EngApiCommand(context, statement);
}

int32_t DLL_EngApiFetch(ENGAPICA* context, int32_t query, SQLDA* sqlda, int32_t direction, int64_t row,
                        int32_t rows)
{
    return EngApiFetch(context, query, sqlda, direction, row, rows);
}

int32_t DLL_EngApiQend(ENGAPICA* context, int32_t query)
{
    return EngApiQend(context, query);
}
