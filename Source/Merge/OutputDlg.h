// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: OutputDlg, the modal message list (template 1919): a caption and a
// many-line text (lines separated by CR LF) in a read-only field, closed with its Close button;
// resizable. ShowMessageList runs it; the folder compare window's item actions show their errors
// with it. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"

#include "ui/CButton.h"

class OutputDlg : public ADialog
{
    DECLARE_DYNAMIC(OutputDlg)
public:
    enum : UINT
    {
        IDD = 1919,
        kTextId = 1489,
    };

    OutputDlg(const CString& title, const CString& text, CWnd* pParent = nullptr);
    ~OutputDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CString m_title;
    CString m_text;
    AEdit m_edit;
    CButton m_close;
};

// Shows the title and the text in an OutputDlg and returns when the user closes it.
void ShowMessageList(const char* title, const char* text);
