// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CEditView, a view that is a multi-line edit control over its document's text:
// typing marks the document modified, SerializeRaw reads and writes the text as plain bytes.
// Used by simple text windows of the program.
#pragma once

#include "ui/CCtrlView.h"
#include "ui/CEdit.h"

class CArchive;

// The styles of the edit control of a CEditView.
#define AFX_WS_DEFAULT_EDITVIEW                                                                              \
    (AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE |        \
     ES_NOHIDESEL)

class CEditView : public CCtrlView
{
    DECLARE_DYNCREATE(CEditView)
public:
    CEditView();

    // The view as its edit control (the same window).
    CEdit& GetEditCtrl() const;
    // Loading replaces the text with the archive's remaining bytes; storing writes the text with
    // "\n" line ends.
    void SerializeRaw(CArchive& ar);
    // The text's length in bytes, as the control holds it ("\r\n" line breaks).
    UINT GetBufferLength() const;

protected:
    afx_msg BOOL OnEditChange();
    DECLARE_MESSAGE_MAP()

private:
    mutable CEdit m_editCtrl; // GetEditCtrl's alias of this window
};
