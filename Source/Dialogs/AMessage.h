// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AMessage (template 30002), the modeless window that reports the progress of a
// long operation. Its caller creates it (Create), updates it with SetMessage while it works and
// destroys it at the end. Cancel (the button or Escape) asks whether to interrupt (string 1481);
// Yes sets the application's cancel flag, which the running operation reads through
// CTarvikApp::IsCancelRequested (that call also keeps this window responsive), and ends the
// window; No changes nothing. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

#include "ui/CEdit.h"
#include "ui/CStatic.h"

class AMessage : public ADialog
{
    DECLARE_DYNAMIC(AMessage)
public:
    enum : UINT
    {
        IDD = 30002,
        kIconId = 1520,
        kMessageId = 1521,
        kCancelQuestion = 1481,
    };

    explicit AMessage(CWnd* pParent = nullptr);
    ~AMessage() override;

    // Makes the modeless window; when the icon resource loads it shows in control 1520 at once.
    BOOL Create(UINT nIconId);
    void SetCaption(const CString& caption);
    // The question Cancel asks before it interrupts (string 1481 until set).
    void SetCancelQuestion(const CString& question) { m_strQuestion = question; }
    // Sets the message and repaints the window at once, so it shows while the caller works on.
    void SetMessage(const CString& message);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

private:
    CEdit m_edit;
    CStatic m_icon;
    UINT m_nTemplateId = IDD;
    CWnd* m_pParent = nullptr;
    CString m_strQuestion;
};
