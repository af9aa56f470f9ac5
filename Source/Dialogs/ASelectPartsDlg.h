// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASelectPartsDlg (template 5304 "Select parts of text"), the modal dialog in which
// the user types the start and end of the editor text to select: line and column of each, as
// 1-based numbers. After OK the caller reads the four texts. User-interface thread.
#pragma once

#include "ui/CDialog.h"

class ASelectPartsDlg : public CDialog
{
    DECLARE_DYNAMIC(ASelectPartsDlg)
public:
    enum : UINT
    {
        IDD = 5304,
        kStartLineId = 1740,
        kStartColumnId = 1741,
        kEndLineId = 1742,
        kEndColumnId = 1743,
    };

    explicit ASelectPartsDlg(CWnd* pParent = nullptr);
    ~ASelectPartsDlg() override;

    const CString& GetStartLine() const { return m_strStartLine; }
    const CString& GetStartColumn() const { return m_strStartColumn; }
    const CString& GetEndLine() const { return m_strEndLine; }
    const CString& GetEndColumn() const { return m_strEndColumn; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strStartLine;
    CString m_strStartColumn;
    CString m_strEndLine;
    CString m_strEndColumn;
};
