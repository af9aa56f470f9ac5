// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AAboutDlg, filling the about dialog.
#include "AAboutDlg.h"

#include "Base/AProgramVersion.h"
#include "DBUtilities/AUtil.h"

#include "ui/DialogDataExchange.h"

namespace
{
// Fills the about dialog once, as it opens: the version line, the web link's text and three
// resource figures. The link targets come from two static methods that need no dialog object.
constexpr UINT kTemplate = 281;
constexpr int kWebLink = 1088;
constexpr int kMailLink = 1089;
constexpr int kVersion = 1523;
// The fields of the system, GDI and user resources, in AUtil::GetFreeResources' order.
constexpr int kResourceFields[] = {1506, 1012, 1013};
// "n/a"
constexpr UINT kNotAvailable = 853;
} // namespace

AAboutDlg::AAboutDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {}

CString AAboutDlg::GetWebTarget()
{
    return "https://tarviksql.example.org/";
}

CString AAboutDlg::GetContactTarget()
{
    return "mailto:contact@tarviksql.example.org";
}

void AAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kWebLink, m_webLink);
    DDX_Control(pDX, kMailLink, m_mailLink);
}

BOOL AAboutDlg::OnInitDialog()
{
    // Must come first: the base class runs DoDataExchange, which attaches m_webLink to its
    // control, and SetWindowText below needs that window.
    CDialog::OnInitDialog();

    CString product;
    CString file;
    AProgramVersion::GetVersionStrings(product, file);
    CString name;
    name.Format("TarvikSQL Version %s (build %s)", product.GetString(),
                AProgramVersion::GetBuildVersion().GetString());
    SetDlgItemText(kVersion, name);

    m_webLink.SetWindowText(GetWebTarget());

    AUtil util;
    for (int kind = 0; kind < 3; ++kind)
    {
        CString figure = util.GetFreeResources(kind);
        // GetFreeResources reports failure as one of these two words in place of a figure, so both
        // are swapped for the string resource before display.
        if (figure == "Error" || figure == "Unavailable")
            figure.LoadString(kNotAvailable);
        SetDlgItemText(kResourceFields[kind], figure);
    }
    return TRUE;
}
