// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileDlg, the property form of one Oracle resource
// profile (dialog template 379, first page of AOracleProfileChildFrame). In alter mode it loads
// the profile's rows of sys.dba_profiles, each limit combo keyed by its resource name; CREATE and
// ALTER PROFILE always state all fifteen limits and the verify function. The statement text is
// built by a static function that needs no window. User-interface thread only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include <array>

class AConnection;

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

    // One limit: its resource name in sys.dba_profiles and the keyword text of the statement.
    struct Limit
    {
        const char* resource;
        const char* keyword;
    };
    static const std::array<Limit, kLimitCount> kLimits;

    struct Values
    {
        CString name;
        std::array<CString, kLimitCount> limits; // the combos' texts, as typed or chosen
        CString function;
        BOOL functionDefault = FALSE;
    };
    // The load query for a profile (upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& name);
    // CREATE PROFILE (bAlter FALSE) or ALTER PROFILE with every limit, each clause followed by the
    // separator; the name passes through the identifier rule of the connection.
    static CString BuildSQL(AConnection* pConnection, const Values& values, BOOL bAlter,
                            const CString& separator);

    Values ReadValues();

    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;
    const DWORD* GetHelpIDs() override;
    void OnInitialUpdate() override;

protected:
    AOracleProfileDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnProfileChanged();
    DECLARE_MESSAGE_MAP()

private:
    CString profileName();

    OracleIconListBox m_profileCombo;
    CMacCheckBox m_functionDefault;
};
