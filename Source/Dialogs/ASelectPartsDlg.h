// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASelectPartsDlg (template 5304 "Select parts of text"), the modal dialog of the
// editor's Select Part command (8827) in which the user types the start and end of the text to
// select: line and column of each, as numbers from 1. OK closes only when all four fields hold a
// whole number of at least 1 (else message 1677 and the dialog stays); after OK the caller reads
// the four texts as typed. Help id 26000, the fields 26001 to 26004. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"

class ASelectPartsDlg : public ADialog
{
    DECLARE_DYNAMIC(ASelectPartsDlg)
public:
    enum : UINT
    {
        IDD = 5304,
        kHelpId = 26000,
        kStartLineId = 1489,
        kEndLineId = 1490,
        kStartColumnId = 1491,
        kEndColumnId = 1492,
        kInvalidMessage = 1677, // "Please enter valid Start and End positions. ..."
    };

    explicit ASelectPartsDlg(CWnd* pParent = nullptr);
    ~ASelectPartsDlg() override;

    const CString& GetStartLine() const { return m_strStartLine; }
    const CString& GetStartColumn() const { return m_strStartColumn; }
    const CString& GetEndLine() const { return m_strEndLine; }
    const CString& GetEndColumn() const { return m_strEndColumn; }
    // TRUE when the text is a whole decimal number of at least 1 (digits only).
    static BOOL IsPosition(const CString& text);

    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CString m_strStartLine;
    CString m_strStartColumn;
    CString m_strEndLine;
    CString m_strEndColumn;
};
