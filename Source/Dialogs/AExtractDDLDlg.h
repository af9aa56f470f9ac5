// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AExtractDDLDlg (template 5198 "Extract DDL options"), the modal dialog in which
// the main frame's Extract DDL command asks for the eleven options of the DDL generators. It
// remembers each box as "1"/"0" under HKEY_LOCAL_MACHINE\Software\Tarvik\Dialogs when its window
// goes (Cancel remembers too) and, for a SAND Analytic Server node, switches off and disables the
// options that server has no use for. The caller reads the states after DoModal. UI thread.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

class AExtractDDLDlg : public ADialog
{
    DECLARE_DYNAMIC(AExtractDDLDlg)
public:
    enum : UINT
    {
        IDD = 5198,
        kHelpId = 1400, // the boxes have 1401 to 1411
    };
    // The options in the order the generators take them.
    enum Option : int
    {
        kIncludeDrop = 0,
        kPrefixSchema,
        kUseCreateOrReplace,
        kIncludeComments,
        kIncludeTablespace,
        kIncludeStorage,
        kIncludeGrants,
        kIncludeConstraints,
        kDisableConstraints,
        kIncludeTriggers,
        kIncludeIndexes,
        kOptionCount
    };
    // The check box of each option and the value that remembers it.
    static UINT ControlOf(int nOption);
    static const char* ValueNameOf(int nOption);
    static constexpr const char* kKey = "Software\\Tarvik\\Dialogs";

    explicit AExtractDDLDlg(CWnd* pParent = nullptr);
    ~AExtractDDLDlg() override;

    // Before DoModal: the server kind of the work bar's active node's connection (-1: no node or
    // no connection); a kind whose row in the dialog's table lists options it does not offer (kind
    // 9, SAND Analytic Server) narrows the choice.
    void SetActiveConnectionKind(int nKind) { m_nActiveKind = nKind; }
    // After DoModal (and while the window is open): the option's state.
    BOOL IsOptionOn(int nOption) const;

    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Sets each box whose remembered value could be read: on when it begins with "1".
    void LoadOptions();
    // Writes each box's state; nothing when the key cannot be opened or made.
    void SaveOptions();

    CMacCheckBox m_boxes[kOptionCount];
    BOOL m_bStates[kOptionCount] = {};
    int m_nActiveKind = -1;
};
