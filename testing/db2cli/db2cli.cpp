// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: a stand-in for the DB2 Call Level Interface library (built as lib/libdb2.so) over the
// unixODBC driver manager, so Db2Gate is tested against real ODBC data sources. CLI and ODBC
// share their calls; the one thing CLI has and ODBC lacks is an environment that works without
// choosing an ODBC version first, so this library supplies that and leaves every other call to
// unixODBC, which it links (lookups by name through this library find them there).
#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

namespace
{
using AllocHandle = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);
using SetEnvAttr = SQLRETURN (*)(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER);

void* DriverManager()
{
    static void* handle = dlopen("libodbc.so.2", RTLD_NOW | RTLD_NOLOAD);
    return handle;
}
} // namespace

extern "C" __attribute__((visibility("default"))) SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input,
                                                                           SQLHANDLE* output)
{
    static const auto allocHandle = reinterpret_cast<AllocHandle>(dlsym(DriverManager(), "SQLAllocHandle"));
    static const auto setEnvAttr = reinterpret_cast<SetEnvAttr>(dlsym(DriverManager(), "SQLSetEnvAttr"));
    if (!allocHandle || !setEnvAttr)
        return SQL_ERROR;
    const SQLRETURN result = allocHandle(type, input, output);
    if (type == SQL_HANDLE_ENV && SQL_SUCCEEDED(result))
        setEnvAttr(*output, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return result;
}
