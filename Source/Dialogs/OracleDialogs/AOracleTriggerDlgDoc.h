// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerDlgDoc, the document of the trigger window (document
// template 23): the editor document its pages share, with the source-modified flag. Closing the
// window after the body was changed on the "Sourcecode" page asks question 1784: Yes saves
// through the form and closes once the trigger was saved (a refused save keeps the window), No
// closes without saving, Cancel keeps the window. The question is asked once per close, whether
// the close starts from the frame or from a close of every window. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class AOracleTriggerView;

class AOracleTriggerDlgDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AOracleTriggerDlgDoc)
public:
    static constexpr UINT kSourceModifiedQuestion = 1784;

    BOOL OnNewDocument() override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // Question 1784 when the body was changed; TRUE to go on closing.
    BOOL SaveModified() override;
    // Question 1784 when the body was changed and not yet answered; closes unless kept.
    void OnCloseDocument() override;

    int IsSourceModified() const { return m_nSourceModified; }
    void SetSourceModified(int nModified) { m_nSourceModified = nModified; }

protected:
    AOracleTriggerDlgDoc();

private:
    // The document's Sourcecode page; null while it was never opened.
    AOracleTriggerView* sourcePage() const;
    // Sets the flag when the page's body was changed, then asks; TRUE to close.
    BOOL askToSave();

    int m_nSourceModified = 0;
    BOOL m_bAnswered = FALSE; // the question of this close has been answered Yes or No
};
