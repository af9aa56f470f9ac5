// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileDlg, the property form of one Oracle resource
// profile (dialog template 379, first page of AOracleProfileChildFrame). In alter mode it loads
// the profile's rows of sys.dba_profiles, each limit combo keyed by its resource name; CREATE and
// ALTER PROFILE always state all fifteen limits and the verify function (AOracleProfileSql). The
// form is its row and its binding rows with the load of the verify function. User-interface thread
// only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleProfileSql.h"

class AOracleProfileDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleProfileDlg)
public:
    enum ControlId
    {
        IDC_PROFILE = 1296,
        IDC_FIRST_LIMIT = 1281, // 1281 ... 1295, in the order of kLimits
        IDC_PRIVATE_SGA = 1289,
        IDC_LAST_LIMIT = 1295,
        IDC_FUNCTION = 1280,
        IDC_FUNCTION_DEFAULT = 1279,
    };
    static constexpr int kLimitCount = IDC_LAST_LIMIT - IDC_FIRST_LIMIT + 1;
    static_assert(kLimitCount == AOracleProfileSql::kLimitCount);
    static_assert(IDC_PRIVATE_SGA - IDC_FIRST_LIMIT == AOracleProfileSql::kPrivateSgaLimit);

    AOracleProfileSql::Values ReadValues();

    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;

protected:
    AOracleProfileDlg();
    void DoDataExchange(CDataExchange* pDX) override;

private:
    OracleIconListBox m_profileCombo;
    CMacCheckBox m_functionDefault;
};
