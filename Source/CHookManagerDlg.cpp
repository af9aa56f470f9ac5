// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CHookManagerDlg, the macro manager dialog (see CHookManagerDlg.h); the
// journal itself is in MacroJournal.cpp.
#include "CHookManagerDlg.h"

#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"
#include "MacroJournal.h"

#include "core/Diagnostics.h"
#include "ui/CDataExchange.h"
#include "ui/CFileDialog.h"
#include "ui/CPaintDC.h"
#include "ui/CWinApp.h"
#include "ui/DialogDataExchange.h"
#include "ui/SystemMetrics.h"
#include "ui/WinHook.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CHookManagerDlg, ADialog)

BEGIN_MESSAGE_MAP(CHookManagerDlg, ADialog)
ON_BN_CLICKED(CHookManagerDlg::kStartRecordingId, OnStartRecording)
ON_BN_CLICKED(CHookManagerDlg::kStartPlaybackId, OnStartPlayback)
ON_BN_CLICKED(CHookManagerDlg::kOpenId, OnOpen)
ON_BN_CLICKED(CHookManagerDlg::kSaveId, OnSave)
ON_BN_CLICKED(CHookManagerDlg::kExitId, OnExit)
ON_WM_CLOSE()
ON_WM_PAINT()
ON_MESSAGE(WM_MACROSTATUS, OnMacroStatus)
END_MESSAGE_MAP()

#ifndef WM_ICONERASEBKGND
#define WM_ICONERASEBKGND 0x0027
#endif

namespace
{
const char kMacroFilter[] = "Macros Files (*.rev)|*.rev|All Files (*.*)|*.*||";

// Help ids of the controls, ended by 0, 0.
const DWORD kHelpIds[] = {1518,  34001, 1516,  34002, 1523,  34003, 1519,  34004, 1515,  34005, 1524,
                          34006, 1521,  34007, 1522,  34008, 1520,  34009, 1517,  34010, 0,     0};
} // namespace

CHookManagerDlg::CHookManagerDlg(CWnd* pParent) : ADialog(IDD, pParent), m_pParent(pParent)
{
    m_nDialogId = IDD;
    if (CWinApp* pApp = AfxGetApp())
        m_hIcon = pApp->LoadIcon(kIconId);
}

CHookManagerDlg::~CHookManagerDlg() = default;

BOOL CHookManagerDlg::Create()
{
    return ADialog::Create(IDD, m_pParent);
}

void CHookManagerDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kStartRecordingId, m_btnStartRecording);
    DDX_Control(pDX, kStartPlaybackId, m_btnStartPlayback);
    DDX_Control(pDX, kKeyboardOnlyId, m_btnKeyboardOnly);
    DDX_Control(pDX, kClearPlaybackId, m_btnClearPlayback);
    DDX_Control(pDX, kOpenId, m_btnOpen);
    DDX_Control(pDX, kSaveId, m_btnSave);
    DDX_Control(pDX, kExitId, m_btnExit);
    DDX_Control(pDX, kRecordedCountId, m_editRecorded);
    DDX_Control(pDX, kPlayedCountId, m_editPlayed);
    DDX_Control(pDX, kFileNameId, m_editFileName);
}

BOOL CHookManagerDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_btnKeyboardOnly.SetCheck(BST_CHECKED);
    SetHelpContextId(kHelpId);
    return TRUE;
}

const DWORD* CHookManagerDlg::GetHelpIDs()
{
    return kHelpIds;
}

void CHookManagerDlg::OnOK() {}

void CHookManagerDlg::OnCancel() {}

void CHookManagerDlg::OnExit()
{
    ShowWindow(SW_HIDE);
}

void CHookManagerDlg::OnClose()
{
    ShowWindow(SW_HIDE);
}

void CHookManagerDlg::OnPaint()
{
    if (!IsIconic())
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rect;
    GetClientRect(&rect);
    const int cx = ::GetSystemMetrics(SM_CXICON);
    const int cy = ::GetSystemMetrics(SM_CYICON);
    dc.DrawIcon((rect.Width() - cx + 1) / 2, (rect.Height() - cy + 1) / 2, m_hIcon);
}

void CHookManagerDlg::PostNcDestroy()
{
    if (IsJournalRecording())
        StopJournalRecord(0);
    if (IsJournalPlaying())
        StopJournalPlayback(0);
    FreeMacroEvents();
    if (auto* pFrame = dynamic_cast<CMainFrame*>(m_pParent))
        pFrame->ForgetMacroDialog(this);
    ADialog::PostNcDestroy();
    delete this;
}

BOOL CHookManagerDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CANCELJOURNAL)
    {
        TRACE0("WM_CANCELJOURNAL\n");
        if (IsJournalPlaying())
            OnPlaybackEnded();
        if (IsJournalRecording())
            OnRecordingEnded();
        return TRUE;
    }
    return ADialog::PreTranslateMessage(pMsg);
}

void CHookManagerDlg::SetFrameRecording(BOOL bOn)
{
    if (auto* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pFrame->SetMacroRecording(bOn);
}

void CHookManagerDlg::EnableCommands()
{
    m_btnStartRecording.EnableWindow(TRUE);
    m_btnOpen.EnableWindow(TRUE);
    m_btnSave.EnableWindow(TRUE);
    m_btnStartPlayback.EnableWindow(GetMacroEvents() != nullptr);
}

void CHookManagerDlg::AddToCount(UINT nId, int nDelta)
{
    const int value = static_cast<int>(GetDlgItemInt(static_cast<int>(nId)));
    SetDlgItemInt(static_cast<int>(nId), static_cast<UINT>(value + nDelta));
}

void CHookManagerDlg::OnStartRecording()
{
    if (IsJournalRecording())
        return;
    SetFrameRecording(TRUE);
    AUtil util;
    util.SetCursor(IDC_ARROW);
    util.ShowNoticeById(1007, FALSE);
    ClearEvents();
    if (StartJournalRecord(m_hWnd, m_btnKeyboardOnly.GetCheck() == BST_CHECKED) != 0)
    {
        TRACE0("Unable to start recording\n");
        // No recording runs: the indicator and the recorder cursor go again.
        SetFrameRecording(FALSE);
        util.SetCursor(IDC_ARROW);
        return;
    }
    SetWindowText("Ctrl+Break to stop recording");
    m_btnStartRecording.EnableWindow(FALSE);
    m_btnStartPlayback.EnableWindow(FALSE);
    m_btnSave.EnableWindow(FALSE);
    m_btnOpen.EnableWindow(FALSE);
    ShowWindow(SW_HIDE);
    TRACE0("Start Recording\n");
}

void CHookManagerDlg::OnStartPlayback()
{
    TRACE0("\nEnter PlayBack Mode\n");
    m_editPlayed.SetWindowText("");
    if (StartJournalPlayback(m_hWnd, m_btnClearPlayback.GetCheck() == BST_CHECKED) != 0)
    {
        TRACE0("Unable to start recording\n");
        return;
    }
    ShowWindow(SW_HIDE);
    TRACE0("\nStart PlayBack\n");
    m_btnStartRecording.EnableWindow(FALSE);
    m_btnStartPlayback.EnableWindow(FALSE);
    m_btnSave.EnableWindow(FALSE);
    m_btnOpen.EnableWindow(FALSE);
}

void CHookManagerDlg::OnRecordingEnded()
{
    SetFrameRecording(FALSE);
    StopJournalRecord(0);
    SetWindowText("Makromanager");
    EnableCommands();
    TRACE0("Stop Recording events\n");
}

void CHookManagerDlg::OnPlaybackEnded()
{
    StopJournalPlayback(0);
    EnableCommands();
    TRACE0("\nStop PlayBack\n");
}

void CHookManagerDlg::ClearEvents()
{
    m_editRecorded.SetWindowText("");
    if (IsJournalRecording())
        StopJournalRecord(0);
    if (IsJournalPlaying())
        StopJournalPlayback(0);
    FreeMacroEvents();
    TRACE0("Recorded events deleted\n");
}

LRESULT CHookManagerDlg::OnMacroStatus(WPARAM wParam, LPARAM lParam)
{
    const int nStatus = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (nStatus)
    {
    case 1:
        AddToCount(kRecordedCountId, 1);
        TRACE("%s", DescribeRecordedEvent(reinterpret_cast<const MacroEvent*>(lParam)).GetString());
        break;
    case 101:
        TRACE("PlayBack started, first event time: %ld\n", static_cast<long>(lParam));
        break;
    case 102:
        if (lParam != 0)
            TRACE("Skip: %ld\n", static_cast<long>(lParam));
        else
            TRACE0("Skip\n");
        break;
    case 103:
        AddToCount(kPlayedCountId, 1);
        if (m_btnClearPlayback.GetCheck() == BST_CHECKED)
            AddToCount(kRecordedCountId, -1);
        TRACE("Play: %s\n", GetMessageName(static_cast<UINT>(lParam)));
        break;
    case 104:
        TRACE("Wait: %ld\n", static_cast<long>(lParam));
        break;
    case -101:
        switch (static_cast<int>(lParam))
        {
        case -2:
            TRACE0("Recording in progress, unable to start playback!\n");
            break;
        case -1:
            TRACE0("No any recorded Events to playback!\n");
            break;
        case 1:
            TRACE0("Done\n");
            break;
        default:
            TRACE("Playback error %ld !!!\n", static_cast<long>(lParam));
            break;
        }
        OnPlaybackEnded();
        break;
    case -1:
        switch (static_cast<int>(lParam))
        {
        case -2:
            TRACE0("Not enough memory!\n");
            break;
        case -1:
            TRACE0("Unable to record while playback is started!\n");
            break;
        case 1:
            TRACE0("User stops the recording\n");
            break;
        default:
            TRACE("Recording error %ld !!!\n", static_cast<long>(lParam));
            break;
        }
        OnRecordingEnded();
        break;
    default:
        TRACE("Undefined status code: %d!\n", nStatus);
        break;
    }
    return 0;
}

void CHookManagerDlg::OnOpen()
{
    AUtil util;
    if (GetMacroEvents() && util.AskQuestionById(1011) != IDYES)
        return;
    CFileDialog dialog(TRUE, "rev", m_strMacroFile, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ENABLESIZING,
                       kMacroFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    FILE* pFile = fopen(path, "rb");
    if (!pFile)
    {
        util.ShowErrorById(1526);
        return;
    }
    ClearEvents();
    m_btnStartPlayback.EnableWindow(FALSE);
    int nCount = 0;
    const int result = ReadMacroEvents(pFile, nCount);
    fclose(pFile);
    if (result == kMacroFileNoMemory)
    {
        ClearEvents();
        util.ShowErrorById(5021);
        return;
    }
    if (result == kMacroFileReadError)
    {
        util.ShowInformationById(1526);
        ClearEvents();
        return;
    }
    m_strMacroFile = path;
    m_editFileName.SetWindowText(path);
    m_btnStartPlayback.EnableWindow(GetMacroEvents() != nullptr);
    SetDlgItemInt(kRecordedCountId, static_cast<UINT>(nCount));
}

void CHookManagerDlg::OnSave()
{
    AUtil util;
    if (!GetMacroEvents())
    {
        util.ShowInformationById(1089);
        return;
    }
    CFileDialog dialog(FALSE, "rev", m_strMacroFile,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, kMacroFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    const int result = WriteMacroFile(path);
    if (result == kMacroFileCannotCreate)
    {
        util.ShowInformationById(1526);
        return;
    }
    if (result != kMacroFileDone)
    {
        util.ShowInformationById(1090);
        return;
    }
    m_strMacroFile = path;
    m_editFileName.SetWindowText(path);
}
