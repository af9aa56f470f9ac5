// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CWizardSheet, the five-page "Connection Wizard" (Wizard97, header bitmap 1755 over
// the first four pages, watermark 1756 beside the last) that the site manager runs to make a new
// site: profile name, host address, user name and password, download folder, Connect now. The
// caller owns the bitmaps and reads the pages' members after ID_WIZFINISH. UI thread only.
#pragma once

#include "Ftp/CWizardFinish.h"
#include "Ftp/CWizardPage1.h"
#include "Ftp/CWizardPage2.h"
#include "Ftp/CWizardPage3.h"
#include "Ftp/CWizardPage4.h"

#include "ui/CPropertySheetEx.h"

class CWizardSheet : public CPropertySheetEx
{
    DECLARE_DYNAMIC(CWizardSheet)
public:
    CWizardSheet(CWnd* pParentWnd, HBITMAP hbmWatermark, HBITMAP hbmHeader);
    ~CWizardSheet() override;

    // The Next check of the first two pages: takes the page's values in; when text is empty, a
    // warning box with the wizard's caption shows lpszMessage, the focus goes back to edit nEditId
    // and the answer is -1 (stay); else 0 (go on).
    static LRESULT RequireText(CPropertyPage* pPage, const CString& text, int nEditId, LPCTSTR lpszMessage);
    static constexpr const char* kCaption = "Connection Wizard";

    CWizardPage1 m_page1;
    CWizardPage2 m_page2;
    CWizardPage3 m_page3;
    CWizardPage4 m_page4;
    CWizardFinish m_finish;
};
