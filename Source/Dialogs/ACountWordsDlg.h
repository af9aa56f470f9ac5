// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ACountWordsDlg (template 5305 "Count words/lines"), the modal dialog that shows
// the words, lines and characters (without and with blanks) of an editor's whole text and of its
// selection, counted by the code-metrics word scanner. The view is handed over before DoModal;
// without one every figure stays "0". User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"

class CCrystalTextView;

class ACountWordsDlg : public ADialog
{
    DECLARE_DYNAMIC(ACountWordsDlg)
public:
    enum : UINT
    {
        IDD = 5305,
        kHelpId = 27000, // The figures 1848 to 1855 have the help ids 27001 to 27008.
        // Whole text: words, lines, characters without blanks, characters with blanks; the
        // selection's four follow from kSelectionWordsId.
        kWordsId = 1848,
        kLinesId = 1849,
        kCharactersId = 1850,
        kCharactersWithBlanksId = 1851,
        kSelectionWordsId = 1852,
    };

    explicit ACountWordsDlg(CWnd* pParent = nullptr);
    ~ACountWordsDlg() override;

    // The view to count (not owned).
    void SetView(CCrystalTextView* pView) { m_pView = pView; }

    const DWORD* GetHelpIDs() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Counts the text and writes its four figures into the labels from nFirstId on.
    void ShowCounts(const CString& text, UINT nFirstId);

    CCrystalTextView* m_pView = nullptr;
};
