// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleStatisticsChooserDlg, the modal dialog "Choose statistics for
// display" (template 349) that the Statistics page of the session information sheet opens with
// "Custom": the statistics the server knows, by class, in the right tree, each class read once on
// its first expansion. The left tree and the four arrow buttons do nothing yet, and the dialog
// hands nothing back. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleChosenStatisticTree.h"
#include "Dialogs/OracleDialogs/AOracleStatisticTree.h"

#include "core/CString.h"
#include "ui/CDialog.h"

#include <array>

class AConnection;

class AOracleStatisticsChooserDlg : public CDialog
{
public:
    enum : UINT
    {
        IDD = 349,
        IDC_CHOSEN = 1259,
        IDC_AVAILABLE = 1260,
        IDC_ADD = 1261,
        IDC_REMOVE = 1262,
        IDC_ADD_ALL = 1263,
        IDC_REMOVE_ALL = 1264,
    };
    static constexpr int kClassCount = 8;
    // The class labels of the right tree, in its order.
    static const char* ClassLabel(int nIndex);

    explicit AOracleStatisticsChooserDlg(CWnd* pParent = nullptr);

    void SetSession(const CString& sid, AConnection* pConnection);

    AOracleStatisticTree& GetAvailableTree() { return m_availableTree; }
    AOracleChosenStatisticTree& GetChosenTree() { return m_chosenTree; }
    HTREEITEM GetClassItem(int nIndex) const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    AOracleChosenStatisticTree m_chosenTree;
    AOracleStatisticTree m_availableTree;
    CString m_sid;
    AConnection* m_pConnection = nullptr; // not owned
    std::array<HTREEITEM, kClassCount> m_classItems{};
};
