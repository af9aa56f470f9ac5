// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the DBA statistic dialog (see AAddDBAStatisticDlg.h).
#include "DBAToolBox/AAddDBAStatisticDlg.h"

#include "EditController/APaneData.h"
#include "DBAToolBox/ADBAToolBoxChildFrame.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"
#include "Dialogs/AAddDBAPageDlg.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"

#include "core/StringTable.h"
#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(AAddDBAStatisticDlg, ADialog)

BEGIN_MESSAGE_MAP(AAddDBAStatisticDlg, ADialog)
ON_BN_CLICKED(AAddDBAStatisticDlg::kValidateId, OnValidate)
ON_BN_CLICKED(AAddDBAStatisticDlg::kAddTabId, OnAddTab)
ON_BN_CLICKED(AAddDBAStatisticDlg::kDeleteTabId, OnDeleteTab)
END_MESSAGE_MAP()

AAddDBAStatisticDlg::AAddDBAStatisticDlg(CWnd* pParent) : ADialog(IDD, pParent), m_pParentWnd(pParent) {}

AAddDBAStatisticDlg::~AAddDBAStatisticDlg() = default;

BOOL AAddDBAStatisticDlg::Create(CWnd* pParent)
{
    return ADialog::Create(IDD, pParent);
}

void AAddDBAStatisticDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTabsId, m_tabs);
}

BOOL AAddDBAStatisticDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    if (CWnd* pValidate = GetDlgItem(kValidateId))
        pValidate->EnableWindow(m_pConnection != nullptr);
    if (CWnd* pDelete = GetDlgItem(kDeleteTabId))
        pDelete->EnableWindow(FALSE);
    return TRUE;
}

AAddDBAPageDlg* AAddDBAStatisticDlg::GetPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_pages[static_cast<size_t>(nIndex)].get() : nullptr;
}

void AAddDBAStatisticDlg::OnAddTab()
{
    auto pPage = std::make_unique<AAddDBAPageDlg>();
    if (!pPage->Create(this))
        return;
    pPage->SetTabCtrl(&m_tabs);
    const int nIndex = m_tabs.AddPage(AfxLoadText(kNewTabCaption), GetPageCount(), pPage.get());
    if (nIndex < 0)
    {
        pPage->DestroyWindow();
        return;
    }
    m_pLastPage = pPage.get();
    m_pages.push_back(std::move(pPage));
    m_tabs.ShowPage(nIndex);
    if (CWnd* pDelete = GetDlgItem(kDeleteTabId))
        pDelete->EnableWindow(TRUE);
}

void AAddDBAStatisticDlg::OnDeleteTab()
{
    const int nIndex = m_tabs.GetCurSel();
    if (nIndex >= 0 && nIndex < GetPageCount() && m_tabs.RemovePage(nIndex))
    {
        if (m_pLastPage == m_pages[static_cast<size_t>(nIndex)].get())
            m_pLastPage = nullptr;
        m_pages.erase(m_pages.begin() + nIndex);
    }
    if (CWnd* pDelete = GetDlgItem(kDeleteTabId))
        pDelete->EnableWindow(m_tabs.GetPageCount() > 0);
}

BOOL AAddDBAStatisticDlg::ValidateStatement()
{
    CString statement;
    GetDlgItemText(kStatementId, statement);
    if (statement.IsEmpty())
    {
        AUtil().ShowInformationById(kEmptyStatement);
        return FALSE;
    }
    if (m_pConnection == nullptr)
        return FALSE;
    if (m_pConnection->GetKind() < DBKIND_ORACLE || m_pConnection->GetKind() > DBKIND_NORQ)
    {
        AUtil().ShowInformationById(kInvalidKind);
        return FALSE;
    }
    // The server's error of a failing statement is shown once, as the cursor words it.
    AStatementRunner runner(m_pConnection, statement, 0);
    if (runner.Execute() != AStatementRunner::kDone)
    {
        if (!runner.GetError().IsEmpty())
            AUtil().ShowError(runner.GetError());
        return FALSE;
    }
    AUtil().ShowInformationById(kParsed);
    return TRUE;
}

void AAddDBAStatisticDlg::OnValidate()
{
    ValidateStatement();
}

BOOL AAddDBAStatisticDlg::isTitleFree(const CString& title) const
{
    const auto* pToolBox = dynamic_cast<const ADBAToolBoxChildFrame*>(m_pParentWnd);
    if (pToolBox == nullptr)
        return FALSE;
    for (int i = 0; const APaneData* pPane = pToolBox->GetPane(i); ++i)
        if (pPane->GetDescription() == title)
            return FALSE;
    return TRUE;
}

BOOL AAddDBAStatisticDlg::storeRow(const CString& kind, const CString& title, const CString& statement)
{
    ASQLEngineConnection connection;
    CString name = kDatabaseName;
    connection.connect(&name);
    // A fresh installation has neither the file nor the table: both are made here, the file for
    // its owner only.
    CString begin = "BEGIN IMMEDIATE";
    if (connection.PrepareDatabaseFile().IsEmpty())
    {
        AUtil().ShowInformationById(kNoDatabase);
        return FALSE;
    }
    ASQLEngineCursor cursor(&connection, &begin, TRUE);
    if (cursor.GetStatus() == 0 || cursor.ExecDML(begin) != 0)
    {
        AUtil().ShowInformationById(kNoDatabase);
        connection.disconnect();
        return FALSE;
    }
    CString titleValue = title;
    CString kindValue = kind;
    CString statementValue = statement;
    BOOL bStored = cursor.ExecDML(kCreateTable) == 0;
    CString remove = "DELETE FROM dba WHERE name = ?";
    if (bStored)
    {
        cursor.open(&connection, &remove);
        cursor.bindPlaceHolder(&connection, &titleValue);
        bStored = cursor.execute(0) == 0;
    }
    if (bStored)
    {
        CString insert = "INSERT INTO dba (dbtype, name, sql) VALUES (?, ?, ?)";
        cursor.open(&connection, &insert);
        cursor.bindPlaceHolder(&connection, &kindValue);
        cursor.bindPlaceHolder(&connection, &titleValue);
        cursor.bindPlaceHolder(&connection, &statementValue);
        bStored = cursor.execute(0) == 0;
    }
    cursor.close();
    if (bStored)
        bStored = cursor.ExecDML("COMMIT") == 0;
    if (!bStored)
    {
        // Nothing of the save stays, and the user learns why even with the output bar hidden.
        const CString error = cursor.GetLastError();
        cursor.ExecDML("ROLLBACK");
        AUtil().ShowError(error);
    }
    connection.disconnect();
    return bStored;
}

BOOL AAddDBAStatisticDlg::SaveStatistic()
{
    CString title;
    GetDlgItemText(kTitleId, title);
    if (title.IsEmpty())
    {
        AUtil().ShowInformationById(kEmptyTitle);
        return FALSE;
    }
    if (!isTitleFree(title))
    {
        AUtil().ShowInformationById(kTitleTaken);
        if (CWnd* pTitle = GetDlgItem(kTitleId))
            pTitle->SetFocus();
        return FALSE;
    }
    CString statement;
    GetDlgItemText(kStatementId, statement);
    if (statement.IsEmpty())
    {
        AUtil().ShowInformationById(kEmptyStatement);
        if (CWnd* pStatement = GetDlgItem(kStatementId))
            pStatement->SetFocus();
        return FALSE;
    }
    CString kind;
    kind.Format("%i", m_pConnection ? m_pConnection->GetKind() : -1);
    return storeRow(kind, title, statement);
}

void AAddDBAStatisticDlg::OnOK()
{
    if (SaveStatistic())
        ShowWindow(SW_HIDE);
}

void AAddDBAStatisticDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void AAddDBAStatisticDlg::PostNcDestroy()
{
    ADialog::PostNcDestroy();
    delete this;
}
