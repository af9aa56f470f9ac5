// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CHookManagerDlg, the macro manager (dialog 1514 "Macromanager"): records
// the keyboard and mouse input of the program's windows, plays it back, and loads and saves
// macro files (*.rev, layout in MacroJournal.h). Modeless; the main frame creates at most one,
// on demand, and its PostNcDestroy deletes it and clears the frame's pointer. The dialog hides
// itself while a recording or a playback runs; Exit and the close box only hide it.
// User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"

class CHookManagerDlg : public ADialog
{
    DECLARE_DYNAMIC(CHookManagerDlg)
public:
    enum : UINT
    {
        IDD = 1514,
        kStartPlaybackId = 1515,
        kStartRecordingId = 1516,
        kExitId = 1517,
        kKeyboardOnlyId = 1518,
        kClearPlaybackId = 1519,
        kSaveId = 1520,
        kFileNameId = 1521,
        kOpenId = 1522,
        kRecordedCountId = 1523,
        kPlayedCountId = 1524,
        kIconId = 99,
        kHelpId = 34000,
    };

    explicit CHookManagerDlg(CWnd* pParent = nullptr);
    ~CHookManagerDlg() override;

    // Makes the modeless window (visible by its template); FALSE when it cannot be made.
    BOOL Create();

    // Starts a recording (nothing while one runs): the main frame's recording flag and the
    // recorder cursor, the notice "To stop recording press Ctrl+Break", then the record hook;
    // the dialog hides until Ctrl+Break ends the recording.
    afx_msg void OnStartRecording();
    // Plays the events into the program's windows (the dialog hides meanwhile).
    afx_msg void OnStartPlayback();
    // Loads a macro file chosen in the file-open dialog, asking first when events exist.
    afx_msg void OnOpen();
    // Saves the events to a file chosen in the save-as dialog.
    afx_msg void OnSave();
    // Removes the running hooks without notification and frees every event.
    void ClearEvents();

    // The last loaded or saved macro file; empty at first.
    const CString& GetMacroFilePath() const { return m_strMacroFile; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    // Enter and Escape leave the dialog open.
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnExit();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg LRESULT OnMacroStatus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void OnRecordingEnded();
    void OnPlaybackEnded();
    // Enables the four command buttons after an end; Start Playback only with events.
    void EnableCommands();
    void AddToCount(UINT nId, int nDelta);
    static void SetFrameRecording(BOOL bOn);

    CButton m_btnStartRecording;
    CButton m_btnStartPlayback;
    CButton m_btnKeyboardOnly;
    CButton m_btnClearPlayback;
    CButton m_btnOpen;
    CButton m_btnSave;
    CButton m_btnExit;
    CEdit m_editRecorded;
    CEdit m_editPlayed;
    CEdit m_editFileName;
    CString m_strMacroFile;
    HICON m_hIcon = nullptr;
    CWnd* m_pParent = nullptr;
};
