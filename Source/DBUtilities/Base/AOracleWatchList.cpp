// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleWatchList, a watch entry in the application's list.
#include "DBUtilities/Base/AOracleWatchList.h"

#include "Services/ATarvikAppServices.h"

#include <mutex>

// Holds a watch entry's five texts in one array, and keeps the entry in the application's list
// from construction to deletion. The named accessors go through GetText and SetText, which check
// the index; the lock covers the list, not the texts.
IMPLEMENT_DYNAMIC(AOracleWatchList, CObject)

AOracleWatchList::AOracleWatchList()
{
    // The texts are filled before the entry joins the list, so a thread walking it under the lock
    // never meets a half-made entry.
    const CString unknown = UnknownText();
    m_texts[kOwner] = unknown;
    m_texts[kObject] = unknown;
    m_texts[kNamespace] = "0";
    m_texts[kVariable] = unknown;
    m_texts[kKind] = "0";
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
    // An index outside 0 to 4 changes nothing, and the caller is not told.
    if (nIndex >= 0 && nIndex < kTexts)
        m_texts[nIndex] = text;
}

void AOracleWatchList::SetKind(int nKind)
{
    CString kind;
    kind.Format("%i", nKind);
    SetText(kKind, kind);
}

CString AOracleWatchList::UnknownText()
{
    CString text;
    // The literal serves when string 775 cannot be loaded.
    if (!text.LoadString(775))
        text = "(unknown)";
    return text;
}
