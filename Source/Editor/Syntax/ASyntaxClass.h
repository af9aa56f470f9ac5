// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASyntaxClass, the store of the editor's syntax definitions. It reads and
// rewrites SYNTAX.XML (which file names use which keyword file) and the keyword files, all in
// the folder of the setting Syntax (HKEY_LOCAL_MACHINE Software\Tarvik). The application keeps
// one store; every editor makes its own. User-interface thread only.
//
// SYNTAX.XML:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <!DOCTYPE SyntaxHighlightingDefinition SYSTEM "definition.dtd">   (the .dtd lies beside it)
//   <SyntaxHighlightingDefinition>
//     <Version>…</Version>                 rewritten with the program's version on saving
//     <SyntaxEntries>
//       <SyntaxEntry><Filter>*.sql;*.pls</Filter><SyntaxFile>sql.xml</SyntaxFile>
//                    <SyntaxDescription>…</SyntaxDescription><Enable>1</Enable></SyntaxEntry> …
//     </SyntaxEntries>
//   </SyntaxHighlightingDefinition>
// A keyword file: the same declaration, type and root, then
//     <Version/>, <KeywordEntries> of <KeywordEntry><Enable/><Keyword/><Adaptor/>
//     <AdaptorDisable/></KeywordEntry>, then <CaseSensitive/>, <LineComment/>,
//     <BlockCommentOn/>, <BlockCommentOff/>, <ExtendedSyntax/>.
// Elements are found by a forward walk in document order, so children must stand in the order
// shown. A value is the text of the first node inside the element; an element without content,
// a text that begins with a line feed and the text of string 309 ("<none>") read as empty.
// Saving writes the whole document as parsed (comments, type and whitespace kept) with only the
// version, the settings and the entry lists replaced; the new entries stand on one line at the
// end of their list; line ends are written as carriage return and line feed, as the files
// shared with Windows installations have them.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

#include <memory>

#include <xercesc/util/XercesDefs.hpp>

class ANodeNameFilter;
class AXMLErrorHandler;
XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMNode;
class DOMTreeWalker;
class XercesDOMParser;
XERCES_CPP_NAMESPACE_END

class ASyntaxClass
{
public:
    // Loads SYNTAX.XML at once; IsLoaded tells whether it loaded completely. The XML library
    // must be initialised (the preference store does it at start).
    ASyntaxClass();
    ~ASyntaxClass();
    ASyntaxClass(const ASyntaxClass&) = delete;
    ASyntaxClass& operator=(const ASyntaxClass&) = delete;

    // The entry lists (appending); loaded is set from the outcome.
    bool LoadSyntaxDefinitions();
    bool ReloadSyntaxDefinitions();
    // Rewrites SYNTAX.XML from the entry lists; refused while not loaded. TRUE only when the
    // document was updated and the file written.
    bool SaveSyntaxDefinitions();
    bool UpdateSyntaxDocument(const CString& strPath);
    // Write the last parsed document to the path (through a temporary file); FALSE, with the
    // message shown, when it could not be written and the old file stays.
    bool WriteSyntaxFile(const CString& strPath);

    // The keyword file of that name in the syntax folder.
    bool LoadKeywords(const CString& strFileName);
    bool ReloadKeywords();
    void ClearKeywords();
    bool UpdateKeywordDocument(const CString& strPath);
    bool WriteKeywordFile(const CString& strPath);

    // The keyword file of the last enabled entry whose filter matches the file's name and
    // extension; that entry becomes the current one. Empty when none matches.
    CString FindSyntaxForFile(const CString& strPath);
    // The keyword file of the file name, for callers that follow the application's older name.
    CString GetSyntaxFileFor(const CString& strPath) { return FindSyntaxForFile(strPath); }

    // The syntax folder (the setting Syntax; without it the installation's definitions) and the
    // path of a file in it; a name that exists there only in another letter case is that file.
    static CString SyntaxFolder();
    static CString PathInFolder(const CString& strFileName);

    bool IsLoaded() const { return m_bLoaded != 0; }
    const CString& GetKeywordFileName() const { return m_strKeywordFileName; }
    CStringArray& GetFilters() { return m_aFilters; }
    CStringArray& GetSyntaxFiles() { return m_aSyntaxFiles; }
    CStringArray& GetDescriptions() { return m_aDescriptions; }
    CStringArray& GetEnables() { return m_aEnables; }
    CStringArray& GetKeywordEnables() { return m_aKeywordEnables; }
    CStringArray& GetKeywords() { return m_aKeywords; }
    CStringArray& GetAdaptors() { return m_aAdaptors; }
    CStringArray& GetAdaptorDisables() { return m_aAdaptorDisables; }
    CString& GetCaseSensitive() { return m_strCaseSensitive; }
    CString& GetLineComment() { return m_strLineComment; }
    CString& GetBlockCommentOn() { return m_strBlockCommentOn; }
    CString& GetBlockCommentOff() { return m_strBlockCommentOff; }
    CString& GetExtendedSyntax() { return m_strExtendedSyntax; }
    const CString& GetCurrentSyntaxFile() const { return m_strCurrentSyntaxFile; }
    const CString& GetCurrentFilter() const { return m_strCurrentFilter; }
    const CString& GetCurrentDescription() const { return m_strCurrentDescription; }

    void SetCaseSensitive(bool bCaseSensitive) { m_strCaseSensitive = bCaseSensitive ? "1" : "0"; }
    void SetLineComment(const CString& text) { m_strLineComment = text; }
    void SetBlockCommentOn(const CString& text) { m_strBlockCommentOn = text; }
    void SetBlockCommentOff(const CString& text) { m_strBlockCommentOff = text; }
    void SetExtendedSyntax(const CString& text) { m_strExtendedSyntax = text; }
    void SetCurrentSyntaxFile(const CString& text) { m_strCurrentSyntaxFile = text; }
    void SetCurrentFilter(const CString& text) { m_strCurrentFilter = text; }
    void SetCurrentDescription(const CString& text) { m_strCurrentDescription = text; }

private:
    // Parses the file and sets the walk to its document node; reports a failure.
    bool Parse(const CString& strPath);
    void ReleaseParser();
    bool ReadKeywordFile(const CString& strPath);
    bool ReadKeywordEntries();
    bool ReadSettings();
    bool WriteSettings();
    void ReplaceEntries(xercesc::DOMNode* pList, const char* pszEntry, const char* const* pszChildren,
                        const CStringArray* const* pLists);
    bool WriteDocument(const CString& strPath);

    // The forward walk (see the file comment).
    xercesc::DOMNode* FindElement(const char* pszName, const char* pszStop);
    bool ReadElementText(const char* pszName, const char* pszStop, CString& value);
    bool WriteElementText(const char* pszName, const char* pszStop, CString& value);
    void StepBack();
    void Restart();

    int m_bLoaded = 0;
    CString m_strKeywordFileName;
    CStringArray m_aFilters;
    CStringArray m_aSyntaxFiles;
    CStringArray m_aDescriptions;
    CStringArray m_aEnables;
    CStringArray m_aKeywordEnables;
    CStringArray m_aKeywords;
    CStringArray m_aAdaptors;
    CStringArray m_aAdaptorDisables;
    CString m_strCurrentSyntaxFile;
    CString m_strCurrentFilter;
    CString m_strCurrentDescription;
    CString m_strCaseSensitive;
    CString m_strLineComment;
    CString m_strBlockCommentOn;
    CString m_strBlockCommentOff;
    CString m_strExtendedSyntax;

    AXMLErrorHandler* m_pErrorHandler = nullptr;
    xercesc::XercesDOMParser* m_pParser = nullptr;
    xercesc::DOMTreeWalker* m_pWalker = nullptr;
    xercesc::DOMDocument* m_pDocument = nullptr;
    bool m_bPlatformReady = false; // this store's hold on the XML library
    std::unique_ptr<ANodeNameFilter> m_pFilter;
    xercesc::DOMNode* m_pRoot = nullptr;
};
