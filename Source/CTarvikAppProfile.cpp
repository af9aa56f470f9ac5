// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the application object's profile lines, where the PL/SQL profiler times
// each step of the program under test per source position, and the name of a stored unit in
// them (see CTarvikApp.h).
#include "CTarvikApp.h"

#include "DBUtilities/AOracleUtil.h"
#include "Registry/APreferenceStore.h"

#include "core/WinTime.h"

#include <cstdlib>
#include <mutex>

namespace
{
// Characters of a line that identify its source position.
constexpr int kKeyLength = 51;
// Width of the three numbers that end a stored line, each after a '-'.
constexpr int kNumberWidth = 10;

// The n-th of the three numbers at the end of a stored line (0 total, 1 average, 2 count).
// Counted from the end: on a line of the usual width that is characters 52, 63 and 74, and a
// first-visit line that a location longer than 40 characters widened reads right as well.
long StoredNumber(const CString& strLine, int n)
{
    const int nStart = strLine.GetLength() - (3 - n) * (kNumberWidth + 1) + 1;
    if (nStart < 0)
        return 0;
    return std::strtol(strLine.Mid(nStart, kNumberWidth), nullptr, 10);
}

// How a line names the unit of its source position: schema, name and debug namespace.
CString ProfileLocation(const CString& schema, const CString& name, const CString& nameSpace)
{
    CString location;
    location.Format("%s.%s,%s", schema.GetString(), name.GetString(), nameSpace.GetString());
    return location;
}
} // namespace

CString CTarvikApp::FormatProfileUnit(const CString& schema, const CString& name, int nElementType)
{
    CString nameSpace;
    AOracleUtil().GetDebugNamespace(nElementType, &nameSpace);
    return ProfileLocation(schema, name, nameSpace);
}

void CTarvikApp::ResetProfile()
{
    std::lock_guard<std::recursive_mutex> lock(GetProfileLock());
    m_profileLines.RemoveAll();
    m_nProfileFresh = 1;
    m_nProfileStartMs = AfxGetWallClockMs();
    m_dwProfileStartTicks = GetTickCount();
}

void CTarvikApp::ProfileStep(CString strFirst, CString strSecond, CString strThird, CString strKey)
{
    std::lock_guard<std::recursive_mutex> lock(GetProfileLock());
    const LONGLONG nNowMs = AfxGetWallClockMs();
    const DWORD dwNowTicks = GetTickCount();
    APreferenceStore* pStore = GetPreferenceStore();
    const bool bMilliseconds = pStore && pStore->GetSettings().m_sProfileInMilliseconds == "1";
    if (strFirst.IsEmpty() || strSecond.IsEmpty())
    {
        if (bMilliseconds)
            m_nProfileStartMs = nNowMs;
        else
            m_dwProfileStartTicks = dwNowTicks;
        return;
    }
    // Ticks are compared by unsigned subtraction, so a wrap of the tick count costs nothing.
    const long nElapsed = bMilliseconds
                              ? static_cast<long>(nNowMs - m_nProfileStartMs)
                              : static_cast<long>(static_cast<DWORD>(dwNowTicks - m_dwProfileStartTicks));
    const CString strLocation = ProfileLocation(strFirst, strSecond, strThird);
    CString strElapsed;
    strElapsed.Format("%ld", nElapsed);
    CString strStepLine;
    strStepLine.Format("%40s-%10s-%10s", (LPCTSTR)strLocation, (LPCTSTR)strKey, (LPCTSTR)strElapsed);
    AddProfileLine(strStepLine, strElapsed);
    m_nProfileStartMs = nNowMs;
    m_dwProfileStartTicks = dwNowTicks;
}

void CTarvikApp::AddProfileLine(CString strStepLine, CString strElapsed)
{
    const CString strKey = strStepLine.Left(kKeyLength);
    for (INT_PTR i = 0; i < m_profileLines.GetSize(); ++i)
    {
        const CString strStored = m_profileLines[i];
        if (strStored.Left(kKeyLength) != strKey)
            continue;
        const long nTotal = StoredNumber(strStored, 0) + std::strtol(strElapsed, nullptr, 10);
        const long nCount = StoredNumber(strStored, 2) + 1;
        // The summed line is the key and the numbers, so a widened line is back in the fixed
        // columns the editor reads from its second visit on.
        CString strLine;
        strLine.Format("%s-%10ld-%10ld-%10ld", (LPCTSTR)strKey, nTotal, nTotal / nCount, nCount);
        m_profileLines.RemoveAt(i);
        m_profileLines.Add(strLine);
        return;
    }
    CString strLine;
    strLine.Format("%s-%10s-%10s", (LPCTSTR)strStepLine, (LPCTSTR)strElapsed, "1");
    m_profileLines.Add(strLine);
}
