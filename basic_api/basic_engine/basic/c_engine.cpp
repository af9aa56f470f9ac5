// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the engine object's built-in registrations, the registration rules, the check
// of declared names and the error report.
#include "basic/c_engine.h"

#include "basic/token.h"

#include "core/StringFormat.h"

#include <cstring>
#include <string>

namespace
{
struct BuiltinFunction
{
    const char* pszName;
    int32_t nArgCount;
};

// In the order the engine registers them.
const BuiltinFunction kBuiltinFunctions[c_engine::kBuiltinFunctionCount] = {
    {"sqr", 1},       {"hypot", 2},      {"abs", 1},       {"sin", 1},        {"cos", 1},
    {"tan", 1},       {"atan", 1},       {"asin", 1},      {"acos", 1},       {"atan2", 2},
    {"degtorad", 1},  {"radtodeg", 1},   {"exp", 1},       {"log", 1},        {"log10", 1},
    {"len", 1},       {"instr", 2},      {"mid", 3},       {"left", 2},       {"right", 2},
    {"rtrim", 1},     {"ltrim", 1},      {"trim", 1},      {"ucase", 1},      {"lcase", 1},
    {"chr", -1},      {"asc", 1},        {"IsInteger", 1}, {"IsFloating", 1}, {"IsString", 1},
    {"AsInteger", 1}, {"AsFloating", 1}, {"AsString", 1},
};
} // namespace

c_engine::c_engine()
{
    AddIntegerConstant("TRUE", 1);
    AddIntegerConstant("FALSE", 0);
    AddFloatingConstant("pi", 3.141592653589793);
    for (const BuiltinFunction& function : kBuiltinFunctions)
        AddExtensionFunction(function.pszName, function.nArgCount, nullptr);
}

c_engine::~c_engine() = default;

int c_engine::IsNameTaken(const char* pszName)
{
    return IsConstant(pszName) || IsExtensionFunction(pszName) || IsHostObject(pszName);
}

int c_engine::AddConstant(const BasicVariant& value)
{
    if (IsNameTaken(value.GetName()))
        return 0;
    return m_constants.Add(value);
}

int c_engine::AddIntegerConstant(const char* pszName, int32_t nValue)
{
    if (!pszName)
        return 0;
    BasicVariant value(nValue);
    value.SetName(pszName);
    return AddConstant(value);
}

int c_engine::AddFloatingConstant(const char* pszName, double dValue)
{
    if (!pszName)
        return 0;
    BasicVariant value;
    value.SetFloating(dValue);
    value.SetName(pszName);
    return AddConstant(value);
}

int c_engine::AddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc)
{
    if (!pszName || std::strlen(pszName) > BasicVariant::kMaxNameLength || IsNameTaken(pszName))
        return 0;
    return m_functions.Add(nArgCount < -1 ? -1 : nArgCount, pszName, pProc);
}

int c_engine::CheckIdentifier(const char* pszName)
{
    if (!pszName)
        pszName = "";
    for (const char* p = pszName; *p; ++p)
    {
        const char ch = *p;
        if (!BasicString::IsLetter(ch) && !BasicString::IsDigit(ch) && ch != '_' && ch != '$')
        {
            ReportError(AfxFormatString("identifier '%s' contains invalid characters.", pszName).c_str(), -1);
            return 0;
        }
    }
    std::string message;
    if (IsExtensionFunction(pszName))
        message = AfxFormatString("attempt to redeclare function '%s'.", pszName);
    else if (IsHostObject(pszName))
        message = AfxFormatString("attempt to redeclare object '%s'.", pszName);
    else if (const c_reserved_word* pWord = FindReservedWord(pszName))
        message = AfxFormatString("attempt to use reserved word '%s' as identifier.", pWord->pszWord);
    else if (const char* pszType = FindTypeName(pszName))
        message = AfxFormatString("attempt to use type '%s' as identifier.", pszType);
    else
        return 1;
    ReportError(message.c_str(), -1);
    return 0;
}

void c_engine::ReportError(const char* pszText, int32_t nLine)
{
    if (nLine == -2)
        nLine = -1;
    else if (nLine == -1)
        nLine = m_reader.GetLine();
    if (m_errorReport)
        m_errorReport(nLine, pszText ? pszText : "");
}

void c_engine::SetSource(const char* pszSource)
{
    m_reader.SetText(pszSource);
    m_token.Clear();
}
