// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: reading the program's XML files (preference.xml, the syntax definitions) into a
// DOM document the same way everywhere: validated when the document names a document type,
// namespaces off, entity references expanded, and external entities or document types read
// only from the file's own folder by bare file name (anything else reads as empty, so a file
// never makes the parser reach another folder or the network). Internal to the program's
// XML stores; the caller owns parser, handler and the document it gets.
#pragma once

#include "core/CString.h"

#include <xercesc/dom/DOMDocument.hpp>

class AXmlErrorHandler;
XERCES_CPP_NAMESPACE_BEGIN
class XercesDOMParser;
XERCES_CPP_NAMESPACE_END

// How a parse ended.
struct XmlParseResult
{
    enum Outcome
    {
        kParsed,        // document holds the file
        kNotWellFormed, // a parse error (not well formed, invalid against its type, no root)
        kLibraryError   // the XML library raised an exception of its own; see message
    };
    Outcome outcome = kParsed;
    xercesc::DOMDocument* document = nullptr; // adopted: the caller releases it
    CString message;                          // the library's text for kLibraryError
};

// Parses the file at path with the given parser and error handler (both set up here).
XmlParseResult XmlParseFile(xercesc::XercesDOMParser& parser, AXmlErrorHandler& handler, const CString& path);

// Whether the file starts with an XML declaration (UTF-8 with or without its mark, or UTF-16),
// so that a rewrite can keep it.
bool XmlFileHasDeclaration(const CString& path);

// Read-only as the user sees it: no write permission bit, or no write access. A missing file is
// not read-only (a save makes it).
bool XmlFileIsMarkedReadOnly(const CString& path);
