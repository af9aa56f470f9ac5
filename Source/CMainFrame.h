// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame, the program's main window. Until the real main frame with its
// toolbars, status bar, work bar and output bar exists this is a plain MDI frame on resource 99
// (caption, menu, icon) that owns the preference store. Created by the application object.
#pragma once

#include "ui/CMDIFrameWnd.h"

class APreferenceStore;

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    // Creates the preference store on the XMLPath folder, which loads preference.xml and shows
    // its own messages when it cannot, and reads the profiles and General preferences from it; the
    // caller tests the store's found and loaded flags.
    explicit CMainFrame(const CString& strXMLPath);
    ~CMainFrame() override;

    APreferenceStore* GetPreferenceStore() const { return m_pPreferenceStore; }

private:
    APreferenceStore* m_pPreferenceStore = nullptr;
};
