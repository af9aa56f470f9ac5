// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the new-or-modify filter dialog and the skeleton of a new filter file.
#include "TreeFilter/ABrowseFilterNewDlg.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Tree/ATreeFilterClass.h"

#include "core/CAtomicFile.h"

#include <filesystem>
#include <system_error>

namespace
{
constexpr UINT kEnterNameAndDescription = 1913;
constexpr UINT kQuestionOverwrite = 1654;

// Goes through the text once, character by character, so the ampersand of an inserted entity isn't
// escaped again: "A<B & C" becomes "A&lt;B &amp; C". Quotes are left alone, which suits element
// content but not attribute values.
CString XmlText(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i)
    {
        const char ch = strText[i];
        if (ch == '&')
            strOut += "&amp;";
        else if (ch == '<')
            strOut += "&lt;";
        else if (ch == '>')
            strOut += "&gt;";
        else
            strOut += ch;
    }
    return strOut;
}
} // namespace

ABrowseFilterNewDlg::ABrowseFilterNewDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

BOOL ABrowseFilterNewDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    SetDlgItemText(kNameId, m_strName);
    SetDlgItemText(kDescriptionId, m_strDescription);
    SetHelpContextId(kHelpId);
    return TRUE;
}

// Gives a complete filter with an empty element list, so a new filter starts without kinds.
CString ABrowseFilterNewDlg::BuildFilterText(const CString& strName, const CString& strDescription)
{
    CString strText;
    strText += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    strText += "<!-- edited with TarvikSQL 1.19 -->\r\n";
    strText += "<!-- a filter of the work tree: which kinds of node are shown, and how -->\r\n";
    strText += "<!DOCTYPE FilterDefinition SYSTEM \"filter.dtd\">\r\n";
    strText += "<FilterDefinition>\r\n";
    strText += "\t<Name>" + XmlText(strName) + "</Name>\r\n";
    strText += "\t<Description>" + XmlText(strDescription) + "</Description>\r\n";
    strText += "\t<Elements/>\r\n";
    strText += "</FilterDefinition>\r\n";
    return strText;
}

BOOL ABrowseFilterNewDlg::WriteFilterFile(const CString& strPath, const CString& strName,
                                          const CString& strDescription)
{
    const CString strText = BuildFilterText(strName, strDescription);
    return AfxWriteFileAtomically(strPath, strText.GetString(), static_cast<size_t>(strText.GetLength()));
}

// In new mode it writes the file itself, so IDOK means the file exists. Each refusal leaves the
// dialog open.
void ABrowseFilterNewDlg::OnOK()
{
    AUtilBase util;
    GetDlgItemText(kNameId, m_strName);
    GetDlgItemText(kDescriptionId, m_strDescription);
    if (m_strName.IsEmpty() || m_strDescription.IsEmpty())
    {
        util.ShowInformationById(kEnterNameAndDescription);
        return;
    }
    // Modify mode just hands back the name and description. OnModifyFilter in the filter browser
    // checks the name and writes the file.
    if (m_bModify)
    {
        EndDialog(IDOK);
        return;
    }
    // The file holds the name as typed; the file name has no trailing blanks.
    const CString strTyped = m_strName;
    // "Sales  " gives the file Sales.xml, while its Name element keeps the blanks. GetName then
    // matches the list, which is built from file names.
    m_strName.TrimRight();
    CString strPath = ATreeFilterClass::GetFilterFolder() + "/" + m_strName + ".xml";
    // A separator would lead out of the filter folder. The empty test is needed again here, since
    // a name of blanks passes the first check and is trimmed to nothing.
    const bool bPlainName =
        m_strName.FindOneOf("/\\") < 0 && m_strName != "." && m_strName != ".." && !m_strName.IsEmpty();
    if (bPlainName)
    {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::path(strPath.GetString()), error))
        {
            CString strFormat, strQuestion;
            strFormat.LoadString(kQuestionOverwrite);
            strQuestion.Format(strFormat, m_strName.GetString());
            // Declining to overwrite returns to the dialog without a message, so another name can
            // be typed.
            if (util.AskQuestion(strQuestion) != IDYES)
                return;
        }
        if (WriteFilterFile(strPath, strTyped, m_strDescription))
        {
            EndDialog(IDOK);
            return;
        }
    }
    // Reached by an unusable name and by a failed write alike.
    util.ShowInformation("Please enter a valid filename.");
}
