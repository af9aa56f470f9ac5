// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: reading the program's XML files (preference.xml, the syntax definitions) into a
// DOM document the same way everywhere: validated when the document names a document type,
// namespaces off, entity references expanded. The only outside file a document may pull in is
// its document type (DTD), by bare file name from the file's own folder; every other external
// entity reads as empty, so a file never makes the parser read the store's key or anything else
// beside it, another folder or the network. Entity expansion is limited in count and in the
// total size of the text it makes, and elements may nest XmlMaxElementDepth deep at most: the
// parse stops at the first element below that, before the library builds (and later frees, by
// recursion) a tree deep enough to exhaust the stack. Every reader of the program's XML files
// (preference store, tree filters, syntax definitions) parses through XmlParseFile. Internal to
// the program's XML stores; the caller owns parser, handler and the document it gets.
#pragma once

#include "core/CString.h"

#include <string>
#include <vector>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>

class AXMLErrorHandler;

// How deep elements may nest in any of the program's XML files (none of their formats needs more
// than ten levels).
constexpr int XmlMaxElementDepth = 256;

// The DOM parser of the program's XML files: the library's parser with the limits above. Use
// one through XmlParseFile.
class AXmlDomParser : public xercesc::XercesDOMParser
{
public:
    AXmlDomParser() = default;
    ~AXmlDomParser() override;

    // The folder of the file parsed next (its document type may come from there).
    void SetFileFolder(const CString& folder) { m_folder = folder; }

    // The expansion limits to install for the next parse.
    xercesc::SecurityManager* ExpansionLimits();

    // Entity resolution (external entities and the document type).
    xercesc::InputSource* ResolveEntity(xercesc::XMLResourceIdentifier* resource);

    void startDocument() override;
    void doctypeDecl(const xercesc::DTDElementDecl& elemDecl, const XMLCh* const publicId,
                     const XMLCh* const systemId, const bool hasIntSubset, const bool hasExtSubset) override;
    void entityDecl(const xercesc::DTDEntityDecl& entityDecl, const bool isPEDecl,
                    const bool isIgnored) override;
    void startAttList(const xercesc::DTDElementDecl& elemDecl) override;
    void attDef(const xercesc::DTDElementDecl& elemDecl, const xercesc::DTDAttDef& attDef,
                const bool ignoring) override;
    void endAttList(const xercesc::DTDElementDecl& elemDecl) override;
    void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId,
                      const XMLCh* const elemPrefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList,
                      const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override;
    void endElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId, const bool isRoot,
                    const XMLCh* const elemPrefix) override;

    // TRUE when the last parse stopped at an element nested deeper than XmlMaxElementDepth.
    bool IsTooDeep() const { return m_bTooDeep; }

private:
    void restoreEntityValues();

    CString m_folder;                    // the file's own folder
    std::u16string m_documentTypeId;     // system identifier of the DOCTYPE
    bool m_bInContent = false;           // the root element has begun
    size_t m_nLongestEntity = 0;         // longest replacement text of a general entity
    xercesc::SecurityManager m_security; // the expansion count that keeps count x longest small
    std::vector<std::pair<xercesc::DTDEntityDecl*, std::u16string>> m_entities; // general, internal
    bool m_bValuesHidden = false; // entity values stand in for markers (in an ATTLIST)
    int m_nDepth = 0;             // elements open at this point of the parse
    bool m_bTooDeep = false;      // the parse met an element deeper than XmlMaxElementDepth
};

// How a parse ended.
struct XmlParseResult
{
    enum Outcome
    {
        kParsed,        // document holds the file
        kNotWellFormed, // a parse error (not well formed, invalid against its type, no root,
                        // nested deeper than XmlMaxElementDepth)
        kLibraryError   // the XML library raised an exception of its own; see message
    };
    Outcome outcome = kParsed;
    xercesc::DOMDocument* document = nullptr; // adopted: the caller releases it
    CString message;                          // the library's text for kLibraryError
};

// Parses the file at path with the given parser and error handler (both set up here). A parser
// that is not an AXmlDomParser is not used: a guarded one parses in its place.
XmlParseResult XmlParseFile(xercesc::XercesDOMParser& parser, AXMLErrorHandler& handler, const CString& path);

// Whether the file starts with an XML declaration (UTF-8 with or without its mark, or UTF-16),
// so that a rewrite can keep it.
bool XmlFileHasDeclaration(const CString& path);

// Read-only as the user sees it: no write permission bit, or no write access. A missing file is
// not read-only (a save makes it).
bool XmlFileIsMarkedReadOnly(const CString& path);
