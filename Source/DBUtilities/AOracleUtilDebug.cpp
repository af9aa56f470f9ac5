// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil's support of the PL/SQL debugger: the DBMS_DEBUG self
// check, the texts of GET_VALUE's result codes and the display form of a value. The run state of
// the debugger thread and the editor of the unit where a session stands are the debugger's
// windows' own (Thread/CUIThreadOracleDebugger.cpp).
#include "DBUtilities/AOracleUtil.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

namespace
{
struct ValueError
{
    int nCode;
    UINT nId;
    const char* pszText; // when the string table lacks the id
};
constexpr ValueError kValueErrors[] = {
    {1, 767, "(can not find frame)"},
    {2, 768, "(no debug info found)"},
    {3, 769, "(no such object found)"},
    {4, 770, "(unknown type)"},
    {18, 771, "(can not get an entire collection at once)"},
    {19, 772, "(illegal collection index)"},
    {32, 774, "(null)"},
    {40, 773, "(collection is atomically null)"},
};
constexpr ValueError kVariableNotFound = {0, 760, "<Variable not found>"};

CString TextOf(const ValueError& error)
{
    const CString text = AConnectionServices::LoadText(error.nId);
    return text.IsEmpty() ? CString(error.pszText) : text;
}

} // namespace

BOOL AOracleUtil::SelfCheck(AOracleConnection* pConnection)
{
    CString flag("0");
    CString statement(
        "BEGIN    DBMS_DEBUG.SELF_CHECK;    :1 := 1; EXCEPTION    WHEN OTHERS THEN       :1 := 0; END;");
    AOracleCursor cursor(pConnection, &statement, TRUE);
    cursor.bindPlaceHolder(pConnection, &flag);
    if (cursor.execute(0) != 0)
        cursor.display_error();
    cursor.close();
    flag.Trim();
    return !flag.IsEmpty() && flag != "0";
}

CString AOracleUtil::GetValueErrorText(int nCode)
{
    for (const ValueError& error : kValueErrors)
        if (error.nCode == nCode)
            return TextOf(error);
    return TextOf(kVariableNotFound);
}

CString AOracleUtil::FormatDebugValue(const CString& value)
{
    CString text;
    const int nLength = value.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '\r' && i + 1 < nLength && value[i + 1] == '\n')
            continue; // CR LF is one line break
        text += (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
    text.TrimRight(' ');
    return text;
}
