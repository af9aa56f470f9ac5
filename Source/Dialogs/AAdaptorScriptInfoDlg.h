// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorScriptInfoDlg (template 5241), the modeless "Adaptor Script Information
// Dialog" the template tree opens for a script: the script's name in a bold title label and the
// comment block at the top of its file (its leading REM lines, without the keyword) in a
// read-only text box. Every opening makes a new window; OK or Cancel close it and the object
// deletes itself when its window is gone. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/CLabel.h"

#include "core/CString.h"
#include "ui/CButton.h"

class AAdaptorScriptInfoDlg : public ADialog
{
    DECLARE_DYNAMIC(AAdaptorScriptInfoDlg)
public:
    enum : UINT
    {
        IDD = 5241,
        kTitleId = 1644,
        kTextId = 1489,
        kPieceLength = 254, // the file is read in pieces of at most this many characters
    };

    // Made with new; pParent may be null (the template tree passes none).
    explicit AAdaptorScriptInfoDlg(CWnd* pParent = nullptr);
    void SetFilePath(const CString& path) { m_strFilePath = path; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    // The modeless window of template 5241.
    BOOL Create();

    // The text the dialog shows for a script file: from each leading piece whose text, upper-cased
    // and trimmed, starts with REM, the text after the keyword followed by CR LF; the first other
    // piece ends the block. Line feeds and carriage returns are taken off each piece first. FALSE
    // (and an empty text) for an empty path or a file that cannot be opened.
    static BOOL ReadCommentBlock(const CString& path, CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    CWnd* m_pParent;
    CString m_strFilePath;
    CString m_strTitle;
    CButton m_ok;
    AEdit m_text;
    CLabel m_title;
};
