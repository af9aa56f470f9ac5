// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: the Oracle session set-up of the result grid (the session's date
// format) and the comment removal its statement classifier uses (see AOracleUtil.h).
#include "DBUtilities/AOracleUtil.h"

#include "CTarvikApp.h"
#include "Kernel/AOracleCursor.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

BOOL AOracleUtil::SetSessionDateFormat(AConnection* pConnection)
{
    CTarvikApp* pApp = TarvikGetApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (pConnection == nullptr || pStore == nullptr)
        return FALSE;
    const CString format = pStore->GetSettings().m_sOracleDateFormat;
    // The format goes between double quotes: one inside would end it early.
    if (format.Find('"') >= 0)
        return FALSE;
    CString statement;
    statement.Format("ALTER SESSION SET NLS_DATE_FORMAT = %c%s%c", '"', format.GetString(), '"');
    AOracleCursor cursor(pConnection, &statement, FALSE);
    const int result = cursor.execute(0);
    cursor.close();
    return result == 0 ? TRUE : FALSE;
}

CString AOracleUtil::RemoveLineComments(const CString& text)
{
    std::string s = text.GetString();
    bool bSingle = false;
    bool bDouble = false;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const char c = s[i];
        if (c == '\'' && !bDouble)
            bSingle = !bSingle;
        else if (c == '"' && !bSingle)
            bDouble = !bDouble;
        else if (c == '-' && !bSingle && !bDouble && i + 1 < s.size() && s[i + 1] == '-')
        {
            const size_t lineFeed = s.find('\n', i + 2);
            if (lineFeed == std::string::npos)
                break;
            const std::string replaced =
                s.substr(0, i) + "             \r\n" + s.substr(lineFeed + 1) + "\r\n";
            s = replaced;
            i += 14; // past the blanks and the line break put in
        }
    }
    return CString(s.c_str());
}
