// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_engine, the one engine object behind the flat function interface
// (BasicApi.h). It owns the registries of named constants and extension functions, the host
// object table and the host window that will receive the engine's notifications.
//
// So far the engine keeps its registrations only: there is no source reader, tokenizer, parser,
// program or interpreter thread yet, so nothing is ever loaded, run or posted to the host window.
#pragma once

#include "basic/extensions/c_const_table.h"
#include "basic/extensions/c_ext_func_table.h"
#include "basic/objects/cobject.h"

#include "core/WinTypes.h"

#include <string>

class c_engine
{
public:
    // Registers the built-in constants TRUE, FALSE and pi and the names and argument counts of the
    // built-in functions (their procedures come with the interpreter and are null until then).
    c_engine();
    c_engine(const c_engine&) = delete;
    c_engine& operator=(const c_engine&) = delete;
    // Deletes the host objects with the object table.
    ~c_engine();

    // ---- Registration; every name compares without regard to letter case ----
    // Refused (0) when the name is already a constant, an extension function or a host object.
    int AddConstant(const BasicVariant& value);
    int AddIntegerConstant(const char* pszName, int32_t nValue);
    int AddFloatingConstant(const char* pszName, double dValue);
    // Refused (0) for a missing name, a taken name (as above) or one longer than 64 characters;
    // an argument count below -1 is stored as -1 (any number).
    int AddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc);

    // ---- Name questions ----
    int IsConstant(const char* pszName) { return m_constants.Find(pszName); }
    int IsExtensionFunction(const char* pszName) { return m_functions.Find(pszName); }
    int IsHostObject(const char* pszName) { return m_objectTable.HasChild(pszName); }

    c_const_table& GetConstants() { return m_constants; }
    c_ext_func_table& GetFunctions() { return m_functions; }
    cobject* GetObjectTable() { return &m_objectTable; }

    // The window that receives the engine's notifications; null for none.
    void SetHostWindow(HWND hWnd) { m_hHostWindow = hWnd; }
    HWND GetHostWindow() const { return m_hHostWindow; }

    // The text of the loaded script (empty before one was loaded).
    void SetSource(const char* pszSource) { m_strSource = pszSource; }
    const std::string& GetSource() const { return m_strSource; }
    bool HasSource() const { return !m_strSource.empty(); }

    // Ends a running script. Without an interpreter no script ever runs, so there is nothing to
    // end yet.
    void Stop() {}

    // The number of built-in functions registered at construction.
    static constexpr int kBuiltinFunctionCount = 33;

private:
    int IsNameTaken(const char* pszName);

    c_const_table m_constants;
    c_ext_func_table m_functions;
    cobject m_objectTable;
    HWND m_hHostWindow = nullptr;
    std::string m_strSource;
};
