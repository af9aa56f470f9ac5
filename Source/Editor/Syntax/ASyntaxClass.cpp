// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASyntaxClass, reading and rewriting the syntax definitions.
#include "Editor/Syntax/ASyntaxClass.h"

#include "Editor/Syntax/ASyntaxFormatTarget.h"

#include "Base/AInstallation.h"
#include "Base/AProgramVersion.h"
#include "Base/AUtilText.h"
#include "Editor/Buffer/ATextBufferServices.h"
#include "Registry/ANodeNameFilter.h"
#include "Registry/ARegistry.h"
#include "Registry/AXMLErrorHandler.h"
#include "Registry/XmlDocumentPrinter.h"
#include "Registry/XmlFileParser.h"
#include "Registry/XmlText.h"

#include "core/CAtomicFile.h"
#include "core/FileNames.h"
#include "core/WinStyles.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBox.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

using namespace xercesc;

namespace
{
const UINT kNoneText = 309;     // "<none>": an empty value in the files
const UINT kNotLoaded = 5220;   // the syntax file could not be parsed
const UINT kNotSaved = 1849;    // the file could not be opened for writing
const UINT kNoTranscoder = 708; // the output encoding is not available
const UINT kMessageHelpId = 10; // help context of the application's plain message boxes

CString loadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// The first node inside the element as its value, with the files' rules for empty values.
CString elementValue(DOMNode* pElement)
{
    // Only the first child decides the value. In <Filter><!--x-->*.sql</Filter> the first node is
    // a comment, so the element reads as empty although text follows it.
    DOMNode* pFirst = pElement->getFirstChild();
    if (!pFirst ||
        (pFirst->getNodeType() != DOMNode::TEXT_NODE && pFirst->getNodeType() != DOMNode::CDATA_SECTION_NODE))
        return CString();
    CString value = XmlToText(pFirst->getNodeValue());
    // A text that begins with a line feed is taken as layout between child elements. The
    // placeholder is compared with the loaded string resource, so the text in the files and in the
    // resources must agree.
    if ((!value.IsEmpty() && value[0] == '\n') || value == loadText(kNoneText))
        return CString();
    return value;
}

// The text node is made even for an empty value, without the placeholder that WriteElementText
// puts in. Both nodes belong to the document and are freed with it.
DOMElement* appendTextElement(DOMDocument* pDocument, DOMNode* pParent, const char* pszName,
                              const CString& value)
{
    DOMElement* pElement = pDocument->createElement(XmlText(pszName).get());
    pElement->appendChild(pDocument->createTextNode(XmlText(value).get()));
    pParent->appendChild(pElement);
    return pElement;
}

// The file version of the program's version block: what Version records on saving.
CString fileVersion()
{
    CString product;
    CString file;
    AProgramVersion::GetVersionStrings(product, file);
    return file;
}

// The order here is at once that of the elements in the file, of the values read and of the list
// arrays handed to ReplaceEntries. Index 1, for example, is read into m_aSyntaxFiles and written
// back as SyntaxFile, so a change of order has to be made in all these places.
const char* const kSyntaxChildren[] = {"Filter", "SyntaxFile", "SyntaxDescription", "Enable"};
const char* const kKeywordChildren[] = {"Enable", "Keyword", "Adaptor", "AdaptorDisable"};
// The settings of a keyword file in their order; each one's stop name is the next.
const char* const kSettingNames[] = {"CaseSensitive", "LineComment", "BlockCommentOn", "BlockCommentOff",
                                     "ExtendedSyntax"};
} // namespace

// If the XML library cannot start, the constructor ends early: the lists stay empty, IsLoaded
// gives false and the destructor skips Terminate. Xerces counts Initialize and Terminate calls, so
// this pair does not end the library for other users.
ASyntaxClass::ASyntaxClass() : m_pFilter(std::make_unique<ANodeNameFilter>())
{
    // The store holds the XML library for as long as it holds documents of it: the preference
    // store, which also uses the library, may go first.
    try
    {
        xercesc::XMLPlatformUtils::Initialize();
        m_bPlatformReady = true;
    }
    catch (const xercesc::XMLException&)
    {
        return;
    }
    m_pFilter->SetNodeName("");
    LoadSyntaxDefinitions();
}

// The parser and the document are freed before Terminate because their memory comes from the
// library. Releasing the document here also comes before the filter member is destroyed, which the
// tree walker refers to by plain pointer.
ASyntaxClass::~ASyntaxClass()
{
    ReleaseParser();
    if (m_pDocument)
        m_pDocument->release();
    m_pDocument = nullptr;
    if (m_bPlatformReady)
        xercesc::XMLPlatformUtils::Terminate();
}

// The installation's folder is used when the key cannot be opened or the value cannot be read. The
// setting is looked up on each call, so a changed value applies from the next path built.
CString ASyntaxClass::SyntaxFolder()
{
    ARegistry registry;
    CString folder;
    BOOL bFound = FALSE;
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
        bFound = registry.ReadString("Syntax", folder);
    // Without the setting, the definitions the installation comes with.
    if (!bFound)
        folder = AInstallation::Folder("syntax");
    return folder;
}

CString ASyntaxClass::PathInFolder(const CString& strFileName)
{
    return AfxFindFileNoCase(SyntaxFolder(), strFileName);
}

// ---- Parsing and the walk ----

bool ASyntaxClass::Parse(const CString& strPath)
{
    // From here on m_pDocument is replaced only after a successful parse. When the file cannot be
    // parsed, the earlier document, its walker and m_pRoot stay as they were.
    ReleaseParser();
    m_pErrorHandler = new AXMLErrorHandler;
    m_pParser = new AXmlDomParser;
    const XmlParseResult result = XmlParseFile(*m_pParser, *m_pErrorHandler, strPath);
    if (!result.document)
    {
        CString text;
        text.Format(loadText(kNotLoaded), strPath.GetString());
        ATextBufferServices::ShowError(text);
        if (result.outcome == XmlParseResult::kLibraryError)
            ATextBufferServices::ShowError(result.message);
        return false;
    }
    // The store owns one document at a time, shared by SYNTAX.XML and the keyword files. It
    // outlives the parser, since callers run ReleaseParser first and WriteDocument uses the
    // document later.
    if (m_pDocument)
        m_pDocument->release();
    m_pDocument = result.document;
    if (XmlFileHasDeclaration(strPath))
        XmlMarkDeclaration(m_pDocument);
    // The walker and m_pRoot refer to nodes of this document, so they are renewed with it.
    // SHOW_ALL lets the walker stand on text nodes, which ReadElementText and WriteElementText
    // step into.
    m_pWalker = m_pDocument->createTreeWalker(m_pDocument, DOMNodeFilter::SHOW_ALL, m_pFilter.get(), true);
    m_pRoot = m_pDocument;
    return true;
}

// The parser goes first because it may still refer to the error handler. The pointers are cleared,
// so a second call does nothing.
void ASyntaxClass::ReleaseParser()
{
    delete m_pParser;
    m_pParser = nullptr;
    delete m_pErrorHandler;
    m_pErrorHandler = nullptr;
}

// The search starts at the node after the current one and never wraps round. On success the walker
// stands on the element found; with neither name ahead it runs to the end of the document and
// gives null. The name is tested before the stop, so a stop equal to the name has no effect.
DOMNode* ASyntaxClass::FindElement(const char* pszName, const char* pszStop)
{
    const XmlText name(pszName);
    const XmlText stop(pszStop);
    for (DOMNode* pNode = m_pWalker->nextNode(); pNode; pNode = m_pWalker->nextNode())
    {
        if (XmlNameIs(pNode, name))
            return pNode;
        if (XmlNameIs(pNode, stop))
        {
            // Stepping back leaves the walker just before the stop element, so a following search
            // for that element still finds it.
            m_pWalker->previousNode();
            return nullptr;
        }
    }
    return nullptr;
}

// After a value is read the walker stands on the element's first child, or on the element itself
// when it has none. False means that the element is missing; an empty element gives true and an
// empty value.
bool ASyntaxClass::ReadElementText(const char* pszName, const char* pszStop, CString& value)
{
    DOMNode* pElement = FindElement(pszName, pszStop);
    if (!pElement)
        return false;
    value = elementValue(pElement);
    if (pElement->getFirstChild())
        m_pWalker->firstChild();
    return true;
}

// The value is passed by reference because an empty one is replaced by the placeholder text, and
// the caller's string then holds that text. WriteSettings passes the members themselves, so this
// reaches them too.
bool ASyntaxClass::WriteElementText(const char* pszName, const char* pszStop, CString& value)
{
    DOMNode* pElement = FindElement(pszName, pszStop);
    if (!pElement)
        return false;
    if (value.IsEmpty())
        value = loadText(kNoneText);
    // An existing text is overwritten in place. Otherwise the new text goes in front of whatever
    // comes first, such as a comment, because elementValue looks at the first node only. With no
    // child at all, insertBefore with null appends.
    DOMNode* pFirst = pElement->getFirstChild();
    if (pFirst &&
        (pFirst->getNodeType() == DOMNode::TEXT_NODE || pFirst->getNodeType() == DOMNode::CDATA_SECTION_NODE))
        pFirst->setNodeValue(XmlText(value).get());
    else
        pElement->insertBefore(m_pDocument->createTextNode(XmlText(value).get()), pFirst);
    m_pWalker->firstChild();
    return true;
}

// Moves one node back in document order: from an element's text to the element, or from an empty
// element to whatever precedes it. The next forward search then passes that element once more.
void ASyntaxClass::StepBack()
{
    m_pWalker->previousNode();
}

// Needed before looking for an element that may lie behind the walker, since FindElement only goes
// forward.
void ASyntaxClass::Restart()
{
    m_pWalker->setCurrentNode(m_pRoot);
}

// ---- SYNTAX.XML ----

bool ASyntaxClass::LoadSyntaxDefinitions()
{
    // The entries are appended, so a repeated load without ReloadSyntaxDefinitions would double
    // them. A file without entries counts as loaded. If an entry lacks a child, the complete
    // entries before it stay in the lists but IsLoaded becomes false.
    const CString path = PathInFolder("SYNTAX.XML");
    bool ok = Parse(path);
    while (ok && FindElement("SyntaxEntry", "Filter"))
    {
        CString values[4];
        // The next SyntaxEntry is the stop, so a missing child is not taken from the following
        // entry.
        for (int i = 0; i < 4 && ok; ++i)
            ok = ReadElementText(kSyntaxChildren[i], "SyntaxEntry", values[i]);
        if (!ok)
            break;
        m_aFilters.Add(values[0]);
        m_aSyntaxFiles.Add(values[1]);
        m_aDescriptions.Add(values[2]);
        m_aEnables.Add(values[3]);
        StepBack();
    }
    ReleaseParser();
    m_bLoaded = ok ? 1 : 0;
    return ok;
}

bool ASyntaxClass::ReloadSyntaxDefinitions()
{
    m_aFilters.RemoveAll();
    m_aSyntaxFiles.RemoveAll();
    m_aDescriptions.RemoveAll();
    m_aEnables.RemoveAll();
    return LoadSyntaxDefinitions();
}

bool ASyntaxClass::SaveSyntaxDefinitions()
{
    // After a load that broke off, the lists hold only part of the entries. If the third entry was
    // incomplete, saving would replace the whole list in the file with the first two.
    if (!m_bLoaded)
        return false;
    const CString path = PathInFolder("SYNTAX.XML");
    // The outcome is the file's: an update that cannot be written is no save.
    if (!UpdateSyntaxDocument(path))
        return false;
    return WriteSyntaxFile(path);
}

// Parses the file afresh and changes only the document in memory; WriteSyntaxFile puts it on disk.
// That is how the parts of the file which the lists do not hold survive a save.
bool ASyntaxClass::UpdateSyntaxDocument(const CString& strPath)
{
    ATextBufferServices::SetCursor(IDC_WAIT);
    bool ok = Parse(strPath);
    CString version = fileVersion();
    if (ok)
        ok = WriteElementText("Version", "SyntaxEntry", version);
    if (ok)
    {
        StepBack();
        if (DOMNode* pList = FindElement("SyntaxEntries", "Filter"))
        {
            const CStringArray* lists[] = {&m_aFilters, &m_aSyntaxFiles, &m_aDescriptions, &m_aEnables};
            ReplaceEntries(pList, "SyntaxEntry", kSyntaxChildren, lists);
        }
    }
    ReleaseParser();
    ATextBufferServices::SetCursor(IDC_ARROW);
    return ok;
}

// Removes the list's entries and appends one entry per index of the lists.
void ASyntaxClass::ReplaceEntries(DOMNode* pList, const char* pszEntry, const char* const* pszChildren,
                                  const CStringArray* const* pLists)
{
    const XmlText entry(pszEntry);
    for (DOMNode* pChild = pList->getFirstChild(); pChild;)
    {
        // The next sibling is fetched before the child is removed and released, as a released node
        // can no longer be asked for it.
        DOMNode* pNext = pChild->getNextSibling();
        if (XmlNameIs(pChild, entry))
            pList->removeChild(pChild)->release();
        pChild = pNext;
    }
    // The first list sets the number of entries, and a shorter list is filled up with empty
    // values. With three filters and two enable values, the third entry gets an empty Enable. Each
    // of the four columns needs a name in pszChildren and a list in pLists.
    for (INT_PTR i = 0; i < pLists[0]->GetSize(); ++i)
    {
        DOMElement* pEntry = m_pDocument->createElement(entry.get());
        for (int column = 0; column < 4; ++column)
        {
            const CStringArray& list = *pLists[column];
            appendTextElement(m_pDocument, pEntry, pszChildren[column],
                              i < list.GetSize() ? list[i] : CString());
        }
        pList->appendChild(pEntry);
    }
    Restart();
}

bool ASyntaxClass::WriteSyntaxFile(const CString& strPath)
{
    return WriteDocument(strPath);
}

// ---- Keyword files ----

bool ASyntaxClass::LoadKeywords(const CString& strFileName)
{
    // The name is kept even if reading fails, so ReloadKeywords can try the same file again.
    m_strKeywordFileName = strFileName;
    const bool ok = ReadKeywordFile(PathInFolder(strFileName));
    ReleaseParser();
    return ok;
}

bool ASyntaxClass::ReloadKeywords()
{
    return LoadKeywords(m_strKeywordFileName);
}

// The file name is kept, so ReloadKeywords can still bring the keywords back.
void ASyntaxClass::ClearKeywords()
{
    m_aKeywordEnables.RemoveAll();
    m_aKeywords.RemoveAll();
    m_aAdaptors.RemoveAll();
    m_aAdaptorDisables.RemoveAll();
    m_strCaseSensitive.Empty();
    m_strLineComment.Empty();
    m_strBlockCommentOn.Empty();
    m_strBlockCommentOff.Empty();
    m_strExtendedSyntax.Empty();
}

// The result of ReadKeywordEntries is not passed on: after an incomplete entry the settings are
// still read. Restart is needed because the entry loop may have run to the end of the document,
// beyond the settings.
bool ASyntaxClass::ReadKeywordFile(const CString& strPath)
{
    m_aKeywordEnables.RemoveAll();
    m_aKeywords.RemoveAll();
    m_aAdaptors.RemoveAll();
    m_aAdaptorDisables.RemoveAll();
    if (!Parse(strPath))
        return false;
    ReadKeywordEntries();
    Restart();
    return ReadSettings();
}

// The keyword list; an incomplete entry ends it.
bool ASyntaxClass::ReadKeywordEntries()
{
    while (FindElement("KeywordEntry", "Enable"))
    {
        CString values[4];
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i)
            ok = ReadElementText(kKeywordChildren[i], "KeywordEntry", values[i]);
        if (ok)
        {
            // One step back makes the search pass Adaptor again on its way to AdaptorDisable. The
            // names differ, so nothing is read twice.
            StepBack();
            ok = ReadElementText(kKeywordChildren[3], "KeywordEntry", values[3]);
        }
        if (!ok)
            return false;
        // The four values are added together and only once all were found, which keeps the lists
        // equal in length and one index valid for all of them.
        m_aKeywordEnables.Add(values[0]);
        m_aKeywords.Add(values[1]);
        m_aAdaptors.Add(values[2]);
        m_aAdaptorDisables.Add(values[3]);
        StepBack();
    }
    return true;
}

bool ASyntaxClass::ReadSettings()
{
    CString* settings[] = {&m_strCaseSensitive, &m_strLineComment, &m_strBlockCommentOn,
                           &m_strBlockCommentOff, &m_strExtendedSyntax};
    for (int i = 0; i < 5; ++i)
    {
        // Each search stops at the following setting, so a missing or misplaced one fails instead
        // of being skipped. For the last, (4 + 1) % 5 gives 0, CaseSensitive, which already lies
        // behind the walker.
        const char* stop = kSettingNames[(i + 1) % 5];
        if (!ReadElementText(kSettingNames[i], stop, *settings[i]))
            return false;
    }
    return true;
}

bool ASyntaxClass::WriteSettings()
{
    CString* settings[] = {&m_strCaseSensitive, &m_strLineComment, &m_strBlockCommentOn,
                           &m_strBlockCommentOff, &m_strExtendedSyntax};
    for (int i = 0; i < 5; ++i)
    {
        // The last setting is its own stop, which never takes effect, so its search may run to the
        // end of the document.
        const char* stop = kSettingNames[i == 4 ? 4 : i + 1];
        if (!WriteElementText(kSettingNames[i], stop, *settings[i]))
            return false;
    }
    return true;
}

bool ASyntaxClass::UpdateKeywordDocument(const CString& strPath)
{
    ATextBufferServices::SetCursor(IDC_WAIT);
    bool ok = Parse(strPath);
    CString version = fileVersion();
    if (ok)
        ok = WriteElementText("Version", "KeywordEntry", version);
    if (ok)
    {
        if (DOMNode* pList = FindElement("KeywordEntries", "LineComment"))
        {
            const CStringArray* lists[] = {&m_aKeywordEnables, &m_aKeywords, &m_aAdaptors,
                                           &m_aAdaptorDisables};
            ReplaceEntries(pList, "KeywordEntry", kKeywordChildren, lists);
        }
        // ReplaceEntries already goes back to the start, but when no list is found this call does
        // it, so that WriteSettings searches from the top.
        Restart();
        ok = WriteSettings();
    }
    ReleaseParser();
    ATextBufferServices::SetCursor(IDC_ARROW);
    return ok;
}

// Call it directly after UpdateKeywordDocument: any other load or update in between replaces the
// shared document, and that one would be written to this path.
bool ASyntaxClass::WriteKeywordFile(const CString& strPath)
{
    return WriteDocument(strPath);
}

// ---- Writing ----

CString ASyntaxClass::FindSyntaxForFile(const CString& strPath)
{
    CString name;
    CString extension;
    AUtilText::SplitPath(strPath, nullptr, &name, &extension);
    if (!extension.IsEmpty() && extension[0] == '.')
        extension = extension.Mid(1);
    CString key;
    // A path ending in Query.sql gives QUERY.SQL. A name without an extension keeps the dot, so
    // README gives README. with the dot at its end.
    key.Format("%s.%s", name.GetString(), extension.GetString());
    key.MakeUpper();

    int found = -1;
    for (INT_PTR i = 0; i < m_aFilters.GetSize(); ++i)
    {
        // The index runs over the filters but is used on the other lists too, so callers that edit
        // the lists through the getters must keep them equal in length.
        if (m_aEnables[i] != "1")
            continue;
        CString filter = m_aFilters[i];
        // Commas and semicolons become blanks, so *.sql;*.pls is tried as the two patterns *.sql
        // and *.pls. MatchPattern returns 0 for a match.
        filter.Replace(',', ' ');
        filter.Replace(';', ' ');
        int start = 0;
        for (CString piece = filter.Tokenize(" \t", start); start >= 0; piece = filter.Tokenize(" \t", start))
        {
            piece.Trim();
            if (!piece.IsEmpty() && AUtilText::MatchPattern(key, piece, '*', '?') == 0)
            {
                found = static_cast<int>(i);
                // This leaves only the pattern loop. The entry loop goes on, so a later match
                // overwrites found: if entries 0 and 3 both match, 3 is used.
                break;
            }
        }
    }
    // Without a match the current file, filter and description keep their earlier values.
    if (found < 0)
        return CString();
    m_strCurrentSyntaxFile = m_aSyntaxFiles[found];
    m_strCurrentFilter = m_aFilters[found];
    m_strCurrentDescription = m_aDescriptions[found];
    return m_strCurrentSyntaxFile;
}

bool ASyntaxClass::WriteDocument(const CString& strPath)
{
    if (!m_pDocument)
        return false;
    const CString encoding = XmlDocumentEncoding(m_pDocument);
    CAtomicFile file;
    CString upper = encoding;
    upper.MakeUpper();
    // The encoding name is compared in upper case and from its start, so utf-16le counts as
    // two-byte and the target gets false as its second argument.
    const bool twoByte = upper.Find("UTF-16") == 0 || upper.Find("UCS") == 0;
    ASyntaxFormatTarget target(&file, !twoByte);
    // The read-only mark is tested first, so a marked file is not opened for writing at all.
    if (XmlFileIsMarkedReadOnly(strPath) || !file.Open(strPath, CFile::modeWrite | CFile::modeCreate))
    {
        AfxMessageBox(loadText(kNotSaved), MB_OK);
        return false;
    }
    const XmlWriteResult result = XmlWriteDocument(m_pDocument, target, file, encoding);
    if (result == XmlWriteResult::kNoTranscoder)
        AfxMessageBox(loadText(kNoTranscoder), MB_OK, kMessageHelpId);
    else if (result == XmlWriteResult::kWriteFailed)
        AfxMessageBox(loadText(kNotSaved), MB_OK);
    return result == XmlWriteResult::kWritten;
}
