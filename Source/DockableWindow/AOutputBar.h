// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's output bar, so far with the message pane the frame's output
// services write to (kept text, line counter, per-line details) shown in a read-only edit control.
// The find, script and FTP panes keep their text until their windows come.
#pragma once

#include "DockableWindow/ADockingBar.h"
#include "core/CString.h"
#include "core/WinTime.h"
#include "ui/CEdit.h"

#include <mutex>
#include <vector>

class AOutputBar : public ADockingBar
{
    DECLARE_DYNAMIC(AOutputBar)
public:
    AOutputBar();
    ~AOutputBar() override;

    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle) override;

    // What a double click on a message line jumps to.
    struct LineDetails
    {
        CString strDetail[4];
        CString strNumber; // the line's number argument as "%i"
        void* pObject = nullptr;
        void* pData = nullptr;
    };

    // Composes one message line: "%i-%02i-%02i %02i:%02i:%02i - " before the message when the time
    // stamp is asked for and the message is not empty; line feeds become blanks.
    static CString FormatLine(const CString& strMessage, BOOL bShowTime, const SYSTEMTIME& stUtc);

    // A null message writes nothing. The time stamp is read from the system clock in UTC.
    void AddMessage(const CString* pMessage, const CString* pDetail1, const CString* pDetail2,
                    const CString* pDetail3, const CString* pDetail4, int nNumber, void* pObject, void* pData,
                    BOOL bShowTime);
    void ClearMessages();
    void ClearFind() { m_strFindText.Empty(); }
    void ClearAdaptor() { m_strAdaptorText.Empty(); }
    void ClearFtp() { m_strFtpText.Empty(); }

    const CString& GetMessageText() const { return m_strMessageText; }
    int GetLineCount() const { return m_nLineCount; }
    // Details of line nLine (1-based, as the counter stood after the line was added); null if none.
    const LineDetails* GetLineDetails(int nLine) const;

    // The edit control of the message pane (no window before Create).
    CEdit& GetMessageEdit() { return m_wndMessages; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Appends one line at the end of the pane's edit control and scrolls it into view.
    void ShowLine(const CString& strLine);

    CEdit m_wndMessages;
    // Statement threads write lines while the user-interface thread may write or clear too.
    std::mutex m_mutex;
    CString m_strMessageText;
    CString m_strFindText;
    CString m_strAdaptorText;
    CString m_strFtpText;
    int m_nLineCount = 0;
    std::vector<LineDetails> m_details; // index = line number - 1
};
