// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: choosing a filter, reading its file and writing the entries back, and the list of
// the filter files AUtil::FillFilterList puts in a combo box.
#include "Tree/ATreeFilterClass.h"

#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceFileTarget.h"
#include "Registry/ARegistry.h"
#include "Registry/ANodeNameFilter.h"
#include "Registry/AXMLErrorHandler.h"
#include "Registry/XmlDocumentPrinter.h"
#include "Registry/XmlFileParser.h"
#include "Registry/XmlText.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include "core/CAtomicFile.h"
#include "core/CFileFind.h"
#include "core/SettingsFolder.h"
#include "ui/CComboBox.h"
#include "ui/MessageBox.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNodeList.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <unistd.h>

using namespace xercesc;

namespace
{
// Loads a tree filter's XML file into filter entries, writes the entries back and lists the filter
// files for a combo box. SelectFilter stores the name, GetFilterPath turns it into a path, and
// LoadFilter parses the file and has ReadDocument build the entries; success makes the filter
// active, which SaveFilter requires. Saving parses the file afresh into m_pDocument, replaces the
// entries there and writes the whole document out. Reader and writer both search through a
// FilterWalker, which moves forward, so the order of the elements in the file matters.
constexpr UINT kIdNone = 309;
constexpr UINT kIdNotLoaded = 5213;
constexpr UINT kIdReadOnly = 1735;
constexpr UINT kIdNoTranscoder = 708;

void ShowNotLoaded(const CString& strPath)
{
    CString text;
    text.Format(AfxLoadText(kIdNotLoaded), strPath.GetString());
    AUtil().ShowError(text);
}

// Walks the parsed document in document order, as the reader and writer search it.
class FilterWalker
{
public:
    explicit FilterWalker(DOMDocument* pDocument)
    {
        m_filter.SetNodeName("");
        m_pWalker = pDocument->createTreeWalker(pDocument, DOMNodeFilter::SHOW_ALL, &m_filter, true);
    }
    ~FilterWalker() { m_pWalker->release(); }

    // Moves on to the next element named pszName; at an element named pszStop (null: none) it
    // steps back one node and finds nothing, as at the end of the document.
    DOMElement* Find(const char* pszName, const char* pszStop)
    {
        const XmlText name(pszName);
        const XmlText stop(pszStop ? pszStop : "");
        for (DOMNode* pNode = m_pWalker->nextNode(); pNode; pNode = m_pWalker->nextNode())
        {
            if (pNode->getNodeType() != DOMNode::ELEMENT_NODE)
                continue;
            if (XmlNameIs(pNode, name))
                return static_cast<DOMElement*>(pNode);
            if (pszStop && XmlNameIs(pNode, stop))
            {
                m_pWalker->previousNode();
                return nullptr;
            }
        }
        return nullptr;
    }

    // The element's text: its first child's value; empty without content or when the text
    // begins with a line break.
    static CString Text(const DOMElement* pElement)
    {
        const DOMNode* pChild = pElement->getFirstChild();
        if (!pChild || pChild->getNodeType() != DOMNode::TEXT_NODE)
            return CString();
        const CString text = XmlToText(pChild->getNodeValue());
        // An element that holds only child elements on lines of their own has a first text child
        // of line break and indentation, which is layout and not a value.
        return text.Left(1) == "\n" ? CString() : text;
    }

    // FALSE means the element is missing and leaves text untouched; an element that is there but
    // empty gives TRUE and an empty text.
    BOOL Read(const char* pszName, const char* pszStop, CString& text)
    {
        DOMElement* pElement = Find(pszName, pszStop);
        if (!pElement)
            return FALSE;
        text = Text(pElement);
        return TRUE;
    }

    void Reset(DOMNode* pNode) { m_pWalker->setCurrentNode(pNode); }

private:
    ANodeNameFilter m_filter;
    DOMTreeWalker* m_pWalker = nullptr;
};

// The new element belongs to the document once it is appended. Pass bText as false for an element
// that will hold other elements; otherwise it gets a text child even when the text is empty.
DOMElement* AppendElement(DOMDocument* pDocument, DOMNode* pParent, const char* pszName, const CString& text,
                          bool bText = true)
{
    DOMElement* pElement = pDocument->createElement(XmlText(pszName).get());
    if (bText)
        pElement->appendChild(pDocument->createTextNode(XmlText(text).get()));
    pParent->appendChild(pElement);
    return pElement;
}

// Replaces the element's first child's value (a text child is added to an empty element).
void SetText(DOMDocument* pDocument, DOMElement* pElement, const CString& text)
{
    if (DOMNode* pChild = pElement->getFirstChild())
        pChild->setNodeValue(XmlText(text).get());
    else
        pElement->appendChild(pDocument->createTextNode(XmlText(text).get()));
}
} // namespace

CString ATreeFilterClass::GetFilterFolder()
{
    CString folder;
    ARegistry registry;
    BOOL bFound = FALSE;
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
        bFound = registry.ReadString("Filter", folder);
    // A missing value and an empty one both lead to the filters folder below the settings folder.
    if (!bFound || folder.IsEmpty())
        folder = AfxGetSettingsFolder() + "/filters";
    return folder;
}

BOOL ATreeFilterClass::GetFilterPath(const CString& strName, CString& strPath)
{
    const CString folder = GetFilterFolder();
    // The path is set before the name is checked because callers show it in their message when the
    // name is refused. A name with a slash, a backslash or ".." is refused, as it could lead out
    // of the filter folder.
    strPath.Format("%s/%s.XML", folder.GetString(), strName.GetString());
    if (strName.Find('/') >= 0 || strName.Find('\\') >= 0 || strName.Find("..") >= 0)
        return FALSE;
    // The browser writes "<name>.xml": either spelling of the extension is the filter's file.
    CString lower;
    lower.Format("%s/%s.xml", folder.GetString(), strName.GetString());
    // For the name "Dev", Dev.XML wins when both files exist; Dev.xml is taken only when Dev.XML
    // is absent. With neither present the path stays Dev.XML.
    if (::access(strPath, F_OK) != 0 && ::access(lower, F_OK) == 0)
        strPath = lower;
    return TRUE;
}

void ATreeFilterClass::SelectFilter(const CString& strName, BOOL bApply)
{
    if (strName == AfxLoadText(kIdNone))
    {
        RemoveAllElements();
        return;
    }
    // The name has to be set before loading, since LoadFilter builds the path from it. Without
    // bApply only the name changes and the current entries stay.
    SetFilterName(strName);
    if (bApply)
    {
        RemoveAllElements();
        LoadFilter();
    }
}

void ATreeFilterClass::ReleaseDocument()
{
    if (m_pDocument)
        static_cast<DOMDocument*>(m_pDocument)->release();
    m_pDocument = nullptr;
}

// Xerces counts its Initialize and Terminate calls, so m_bXmlReady lets this object initialize
// once and ReleaseXml terminate once, however many files are parsed in between. An exception
// leaves the flag false, and the next call tries again.
BOOL ATreeFilterClass::HoldXml()
{
    if (!m_bXmlReady)
    {
        try
        {
            XMLPlatformUtils::Initialize();
            m_bXmlReady = true;
        }
        catch (const XMLException&)
        {
        }
    }
    return m_bXmlReady ? TRUE : FALSE;
}

// Release the document first: a Xerces document must not be used or released after the library has
// been terminated.
void ATreeFilterClass::ReleaseXml()
{
    if (m_bXmlReady)
        XMLPlatformUtils::Terminate();
    m_bXmlReady = false;
}

// The earlier document is released before anything can fail, so after FALSE m_pDocument is null
// and never a leftover of another file. On success the filter holds the new document until
// ReleaseDocument.
BOOL ATreeFilterClass::ParseFilterFile(const CString& strPath)
{
    ReleaseDocument();
    if (!HoldXml())
    {
        ShowNotLoaded(strPath);
        return FALSE;
    }
    AXmlDomParser parser;
    AXMLErrorHandler handler;
    const XmlParseResult result = XmlParseFile(parser, handler, strPath);
    if (!result.document)
    {
        // The user sees the general message with the path first, then the library's own text when
        // the failure came from the library.
        ShowNotLoaded(strPath);
        if (result.outcome == XmlParseResult::kLibraryError)
            AUtil().ShowError(result.message);
        return FALSE;
    }
    if (XmlFileHasDeclaration(strPath))
        XmlMarkDeclaration(result.document);
    m_pDocument = result.document;
    return TRUE;
}

// A refused name, a failed parse and a document that cannot be read all end in the same cleanup,
// which leaves the filter inactive, so SaveFilter then returns FALSE at once.
BOOL ATreeFilterClass::LoadFilter()
{
    CString strPath;
    BOOL bLoaded = FALSE;
    if (!GetFilterPath(GetFilterName(), strPath))
        ShowNotLoaded(strPath);
    else if (ParseFilterFile(strPath))
        bLoaded = ReadDocument();
    if (bLoaded)
    {
        SetFilterActive(TRUE);
        return TRUE;
    }
    // What was read before the failure goes too, so it never reaches the next filter.
    ReleaseDocument();
    DeleteEntries(*GetElements());
    SetFilterActive(FALSE);
    return FALSE;
}

BOOL ATreeFilterClass::ReadDocument()
{
    FilterWalker walker(static_cast<DOMDocument*>(m_pDocument));
    CString name, description;
    if (!walker.Read("Name", nullptr, name) || !walker.Read("Description", "FilterDefinition", description))
        return FALSE;
    // The name stored in the file replaces the one the filter was selected by.
    SetFilterName(name);
    SetDescription(description);
    while (walker.Find("ElementID", "FilterDefinition"))
    {
        CString id, hide, sorted, ascending, descending, validity;
        // The fields must stand in exactly this order, because the walker does not go back. If
        // HideNode stood before ID, the search for ID would pass it, and the search for HideNode
        // would then run into the next ElementID or the end and fail the whole read.
        if (!walker.Read("ID", "ElementID", id) || !walker.Read("HideNode", "ElementID", hide) ||
            !walker.Read("SortedByName", "ElementID", sorted) ||
            !walker.Read("SortAscending", "ElementID", ascending) ||
            !walker.Read("SortDescending", "ElementID", descending) ||
            !walker.Read("ValidInvalid", "ElementID", validity))
            return FALSE;
        // The entry is made only after all its fields were found, so a failed read leaves no
        // half-filled entry. IsOwnFilter decides which of the entry's two restriction lists
        // GetRestrictions returns.
        auto* pEntry = new ATreeFilterElementClass(IsOwnFilter());
        pEntry->SetElementID(id);
        pEntry->SetHideNode(hide == "1");
        pEntry->SetSortedByName(sorted == "1");
        pEntry->SetSortAscending(ascending == "1");
        // Any text other than "1" or "2" counts as both valid and invalid. SortDescending has to
        // be present, but its value is not used.
        pEntry->SetValidInvalid(validity == "1"   ? ATreeFilterElementClass::kInvalidOnly
                                : validity == "2" ? ATreeFilterElementClass::kValidOnly
                                                  : ATreeFilterElementClass::kValidAndInvalid);
        GetElements()->AddTail(pEntry);
        walker.Find("NameRestriction", "ElementID");
        CString pattern;
        while (walker.Read("Restriction", "ElementID", pattern))
        {
            pattern.Trim();
            // An empty pattern ends the list: UpdateDocument writes a single empty Restriction for
            // an entry without patterns.
            if (pattern.IsEmpty())
                break;
            auto* pRestriction = new ATreeFilterElementRestrictionClass;
            pRestriction->SetRestriction(pattern);
            pEntry->GetRestrictions()->AddTail(pRestriction);
        }
    }
    return TRUE;
}

BOOL ATreeFilterClass::SaveFilter()
{
    if (!IsFilterActive())
        return FALSE;
    CString strPath;
    AUtil util;
    if (!GetFilterPath(GetFilterName(), strPath))
    {
        ShowNotLoaded(strPath);
        return FALSE;
    }
    util.SetCursor(IDC_WAIT);
    // The file must already exist and parse, since the entries are put into its present document;
    // what UpdateDocument does not touch is kept.
    if (!ParseFilterFile(strPath))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    const CString none = AfxLoadText(kIdNone);
    if (GetFilterName().IsEmpty())
        SetFilterName(none);
    if (GetDescription().IsEmpty())
        SetDescription(none);
    const BOOL bUpdated = UpdateDocument();
    // The arrow is back before WriteDocument, which may show a message box. The file is not
    // touched when the update failed.
    util.SetCursor(IDC_ARROW);
    return bUpdated && WriteDocument(strPath);
}

BOOL ATreeFilterClass::UpdateDocument()
{
    auto* pDocument = static_cast<DOMDocument*>(m_pDocument);
    FilterWalker walker(pDocument);
    // Both elements are looked up before either is changed, so FALSE leaves the document as it was
    // parsed.
    DOMElement* pName = walker.Find("Name", nullptr);
    DOMElement* pDescription = pName ? walker.Find("Description", nullptr) : nullptr;
    if (!pDescription)
        return FALSE;
    SetText(pDocument, pName, GetFilterName());
    SetText(pDocument, pDescription, GetDescription());
    DOMElement* pElements = walker.Find("Elements", "FilterDefinition");
    if (!pElements)
        return TRUE;
    // Every ElementID goes, wherever it stands below Elements.
    for (bool bRemoved = true; bRemoved;)
    {
        bRemoved = false;
        // The list is fetched anew after each removal, as removing an ElementID also takes away
        // any nested in it. removeChild only detaches the node; release then frees it.
        DOMNodeList* pList = pElements->getElementsByTagName(XmlText("ElementID").get());
        if (pList->getLength() > 0)
        {
            DOMNode* pNode = pList->item(0);
            pNode->getParentNode()->removeChild(pNode)->release();
            bRemoved = true;
        }
    }
    CObList* pEntries = GetElements();
    for (POSITION pos = pEntries->GetHeadPosition(); pos;)
    {
        auto* pEntry = static_cast<ATreeFilterElementClass*>(pEntries->GetNext(pos));
        DOMElement* pElement = AppendElement(pDocument, pElements, "ElementID", CString(), false);
        CString validity;
        validity.Format("%i", pEntry->GetValidInvalid());
        AppendElement(pDocument, pElement, "ID", pEntry->GetElementID());
        AppendElement(pDocument, pElement, "HideNode", pEntry->GetHideNode() ? "1" : "0");
        AppendElement(pDocument, pElement, "SortedByName", pEntry->GetSortedByName() ? "1" : "0");
        AppendElement(pDocument, pElement, "SortAscending", pEntry->GetSortAscending() ? "1" : "0");
        AppendElement(pDocument, pElement, "SortDescending", "0");
        AppendElement(pDocument, pElement, "ValidInvalid", validity);
        DOMElement* pNames = AppendElement(pDocument, pElement, "NameRestriction", CString(), false);
        int nWritten = 0;
        CObList* pRestrictions = pEntry->GetRestrictions();
        for (POSITION at = pRestrictions->GetHeadPosition(); at;)
        {
            CString pattern = static_cast<ATreeFilterElementRestrictionClass*>(pRestrictions->GetNext(at))
                                  ->GetRestriction();
            pattern.Trim();
            // Blank patterns must be left out, because ReadDocument stops at the first empty one:
            // "A%", "", "B%" is written as two elements, while an empty one between them would
            // lose "B%" on the next load.
            if (pattern.IsEmpty())
                continue;
            AppendElement(pDocument, pNames, "Restriction", pattern);
            ++nWritten;
        }
        if (nWritten == 0)
            AppendElement(pDocument, pNames, "Restriction", CString());
    }
    return TRUE;
}

// Into a temporary file renamed over the filter file once it is complete: a failure leaves the
// old file as it was.
BOOL ATreeFilterClass::WriteDocument(const CString& strPath)
{
    CAtomicFile file;
    // The mark is checked explicitly because a rename needs write permission on the folder and not
    // on the file it replaces, so it could succeed over a read-only file.
    if (XmlFileIsMarkedReadOnly(strPath) || !file.Open(strPath, CFile::modeWrite | CFile::modeCreate))
    {
        AfxMessageBox(AfxLoadText(kIdReadOnly), MB_OK, 10);
        return FALSE;
    }
    APreferenceFileTarget target(&file);
    const XmlWriteResult result =
        XmlWriteDocument(static_cast<DOMDocument*>(m_pDocument), target, file,
                         XmlDocumentEncoding(static_cast<DOMDocument*>(m_pDocument)));
    if (result == XmlWriteResult::kNoTranscoder)
        AfxMessageBox(AfxLoadText(kIdNoTranscoder), MB_OK, 10);
    else if (result == XmlWriteResult::kWriteFailed)
        AfxMessageBox(AfxLoadText(kIdReadOnly), MB_OK, 10);
    return result == XmlWriteResult::kWritten;
}

void AUtil::FillFilterList(CComboBox* pCombo)
{
    if (!pCombo)
        return;
    pCombo->ResetContent();
    CString none;
    // This is the same string as kIdNone, which SelectFilter compares the chosen name with to
    // clear the entries.
    none.LoadString(309);
    pCombo->InsertString(0, none);

    const CString folder = ATreeFilterClass::GetFilterFolder();
    CString pattern;
    pattern.Format("%s/*.XML", folder.GetString());
    CFileFind finder;
    for (BOOL more = finder.FindFile(pattern); more;)
    {
        // FindNextFile moves to the next file and tells whether another follows, so the file found
        // is still handled when it returns FALSE.
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        CString name = finder.GetFileName();
        // Only the last extension is cut: "a.b.XML" is listed as "a.b", the form from which
        // GetFilterPath builds the path again.
        const int dot = name.ReverseFind('.');
        if (dot >= 0)
            name = name.Left(dot);
        pCombo->AddString(name);
    }
}
