// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame, the stand-in main window owning the preference store.
#include "CMainFrame.h"

#include "Registry/APreferenceStore.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

CMainFrame::CMainFrame(const CString& strXMLPath) : m_pPreferenceStore(new APreferenceStore(strXMLPath))
{
    if (!m_pPreferenceStore->IsFileFound() || !m_pPreferenceStore->IsLoaded())
        return;
    for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
        m_pPreferenceStore->LoadProfiles(kind);
    m_pPreferenceStore->ReadSettings();
}

CMainFrame::~CMainFrame()
{
    delete m_pPreferenceStore;
}
