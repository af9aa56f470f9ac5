// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the XML document printer. Writes a parsed DOM tree back as XML text through the
// current output (a formatter over the caller's target and the name of the encoding written).
// It adds no layout of its own but the line break after the XML declaration, so a document that
// is read and written again keeps its layout. Used by the preference store; one save at a time.
//
// Output, by node kind: document = its children; the XML declaration (printed ahead of the
// document's children when the document carries one, see XmlMarkDeclaration) =
// <?xml version="V" encoding="<current encoding>"[ standalone="yes"]?> and a line feed;
// document type = <!DOCTYPE name[ PUBLIC "p"[ "s"]| SYSTEM "s"][[subset]]>; element = <name
// attr="value"...> children </name>, or <name/> without children; text with & and < escaped;
// attribute values with &, < and " escaped, and in text the > of "]]>" as &gt;; characters XML
// cannot hold are left out (and traced), in XML 1.1 control characters are written as references; CDATA,
// comments and processing instructions as they stand; an entity reference as &name;. A character
// the output's encoding cannot hold is written as a character reference &#xH;, wherever it stands.
#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/XMLFormatter.hpp>

#include "core/CString.h"

class CFile;

// Installs (or, with nullptrs, clears) the current output. Both stay the caller's.
void SetXmlOutput(xercesc::XMLFormatter* formatter, const XMLCh* encodingName);

// Writes the node and its subtree through the current output.
void WriteXmlNode(const xercesc::DOMNode* node);

// Writes the text with the escape setting in force, a character the encoding of XmlWriteDocument's
// output cannot hold as a character reference; nothing for a null or empty text.
xercesc::XMLFormatter& WriteDomString(xercesc::XMLFormatter& formatter, const XMLCh* text);

// Whether a file in the encoding starts with the byte-order mark (UTF-16 without a named byte
// order); XmlWriteDocument writes it.
bool XmlEncodingNeedsByteOrderMark(const CString& encoding);

// The encoding a rewrite uses: the one the document's declaration names, else UTF-8.
CString XmlDocumentEncoding(const xercesc::DOMDocument* document);

// How XmlWriteDocument ended.
enum class XmlWriteResult
{
    kWritten,
    kNoTranscoder, // the encoding is not available
    kWriteFailed   // the file could not be written or closed
};

// Writes the whole document in the encoding through the target into the open file and closes
// it; on a failure the file is aborted (an atomic file then leaves the old one in place).
XmlWriteResult XmlWriteDocument(xercesc::DOMDocument* document, xercesc::XMLFormatTarget& target, CFile& file,
                                const CString& encoding);

// Records that the document was read with an XML declaration, so that the printer writes one
// (version and standalone from the document, the encoding from the current output).
void XmlMarkDeclaration(xercesc::DOMDocument* document);
bool XmlHasDeclaration(const xercesc::DOMDocument* document);
