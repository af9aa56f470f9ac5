// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the engine object's built-in registrations, the registration rules, the check
// of declared names and the error report.
#include "basic/c_engine.h"

#include "basic/extensions/cast_extensions.h"
#include "basic/extensions/math_extensions.h"
#include "basic/extensions/string_extensions.h"
#include "basic/token.h"

#include "core/KernelObjects.h"
#include "core/StringFormat.h"

#include <cstring>
#include <string>

namespace
{
struct BuiltinFunction
{
    const char* pszName;
    int32_t nArgCount;
    BasicExtensionProc pProc;
};

// In the order the engine registers them.
const BuiltinFunction kBuiltinFunctions[c_engine::kBuiltinFunctionCount] = {
    {"sqr", 1, math_extensions::Sqr},
    {"hypot", 2, math_extensions::Hypot},
    {"abs", 1, math_extensions::Abs},
    {"sin", 1, math_extensions::Sin},
    {"cos", 1, math_extensions::Cos},
    {"tan", 1, math_extensions::Tan},
    {"atan", 1, math_extensions::Atan},
    {"asin", 1, math_extensions::Asin},
    {"acos", 1, math_extensions::Acos},
    {"atan2", 2, math_extensions::Atan2},
    {"degtorad", 1, math_extensions::DegToRad},
    {"radtodeg", 1, math_extensions::RadToDeg},
    {"exp", 1, math_extensions::Exp},
    {"log", 1, math_extensions::Log},
    {"log10", 1, math_extensions::Log10},
    {"len", 1, string_extensions::Len},
    {"instr", 2, string_extensions::Instr},
    {"mid", 3, string_extensions::Mid},
    {"left", 2, string_extensions::Left},
    {"right", 2, string_extensions::Right},
    {"rtrim", 1, string_extensions::RTrim},
    {"ltrim", 1, string_extensions::LTrim},
    {"trim", 1, string_extensions::Trim},
    {"ucase", 1, string_extensions::UCase},
    {"lcase", 1, string_extensions::LCase},
    {"chr", -1, string_extensions::Chr},
    {"asc", 1, string_extensions::Asc},
    {"IsInteger", 1, cast_extensions::IsInteger},
    {"IsFloating", 1, cast_extensions::IsFloating},
    {"IsString", 1, cast_extensions::IsString},
    {"AsInteger", 1, cast_extensions::AsInteger},
    {"AsFloating", 1, cast_extensions::AsFloating},
    {"AsString", 1, cast_extensions::AsString},
};
} // namespace

c_engine::c_engine()
    : m_hIoEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)), m_terminal(m_hIoEvent),
      m_inputDialog(m_hIoEvent)
{
    AddIntegerConstant("TRUE", 1);
    AddIntegerConstant("FALSE", 0);
    AddFloatingConstant("pi", 3.141592653589793);
    for (const BuiltinFunction& function : kBuiltinFunctions)
        AddExtensionFunction(function.pszName, function.nArgCount, function.pProc);
}

c_engine::~c_engine()
{
    if (m_hIoEvent)
        CloseHandle(m_hIoEvent);
}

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
