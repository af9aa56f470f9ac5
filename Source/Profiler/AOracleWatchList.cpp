// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleWatchList, a watch entry in the application's list.
#include "Profiler/AOracleWatchList.h"

#include "ATarvikAppServices.h"

#include <mutex>

IMPLEMENT_DYNAMIC(AOracleWatchList, CObject)

AOracleWatchList::AOracleWatchList()
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetWatchListLock());
        pApp->GetWatchList()->AddHead(this);
    }
}

AOracleWatchList::~AOracleWatchList()
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetWatchListLock());
        CObList* pList = pApp->GetWatchList();
        if (POSITION pos = pList->Find(this))
            pList->RemoveAt(pos);
    }
}

CString AOracleWatchList::GetText(int nIndex) const
{
    return nIndex >= 0 && nIndex < kTexts ? m_texts[nIndex] : CString();
}

void AOracleWatchList::SetText(int nIndex, const CString& text)
{
    if (nIndex >= 0 && nIndex < kTexts)
        m_texts[nIndex] = text;
}
