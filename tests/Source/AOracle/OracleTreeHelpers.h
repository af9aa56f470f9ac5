// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Helpers of the Oracle tree tests: the login dialog answered for scott/tiger on ORCL, and an
// observer of the forms the nodes open (template, form element, keep flag, alter mode as the
// opener finds them), which opens them for real only when asked to.
#pragma once

#include "AOracle/CLoginDlg.h"
#include "CTarvikApp.h"
#include "CTarvikAppTestHooks.h"

#include "ui/CWnd.h"

#include <vector>

// Fills the Oracle login with the user, tiger and ORCL and presses OK (any other window stays as
// it is).
inline void AnswerOracleLoginAs(CWnd* pWnd, const char* pszUser)
{
    auto* pLogin = dynamic_cast<CLoginDlg*>(pWnd);
    if (pLogin == nullptr)
        return;
    pLogin->SetDlgItemText(CLoginDlg::kIdUser, pszUser);
    pLogin->SetDlgItemText(CLoginDlg::kIdPassword, "tiger");
    pLogin->SetDlgItemText(CLoginDlg::kIdConnectString, "ORCL");
    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
}
// The same for scott.
inline void AnswerOracleLogin(CWnd* pWnd)
{
    AnswerOracleLoginAs(pWnd, "scott");
}

// What a form's opener finds.
struct FormOpening
{
    int nTemplate = 0;
    ATreeElement* pFormElement = nullptr;
    BOOL bKept = TRUE;
    BOOL bAlterMode = FALSE;
    bool operator==(const FormOpening&) const = default;
};

// Records the forms opened while it lives, opening them as the program does only with bForReal.
class ObservedForms
{
public:
    explicit ObservedForms(bool bForReal = false)
    {
        Openings().clear();
        SetFormOpenHookForTest(
            [bForReal](int nTemplate) -> BOOL
            {
                CTarvikApp* pApp = TarvikGetApp();
                Openings().push_back(
                    {nTemplate, pApp->GetFormElement(), pApp->IsFormElementKept(), pApp->GetAlterMode()});
                return bForReal ? TRUE : FALSE;
            });
    }
    ~ObservedForms() { SetFormOpenHookForTest({}); }
    ObservedForms(const ObservedForms&) = delete;
    ObservedForms& operator=(const ObservedForms&) = delete;
    static std::vector<FormOpening>& Openings()
    {
        static std::vector<FormOpening> openings;
        return openings;
    }
};
