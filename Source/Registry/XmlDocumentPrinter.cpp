// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the XML document printer (layout in the header).
#include "Registry/XmlDocumentPrinter.h"

#include "Registry/APreferenceServices.h"
#include "Registry/XmlText.h"

#include "core/CFile.h"
#include "core/CFileException.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdio>
#include <memory>
#include <string>

using namespace xercesc;

namespace
{
XMLFormatter* g_formatter = nullptr;
const XMLCh* g_encodingName = nullptr;
// A transcoder of its own for the output's encoding, asked which characters it holds.
XMLTranscoder* g_probe = nullptr;
bool g_xml11 = false;     // the document is written as XML 1.1 (restricted characters as references)
std::u16string g_leftOut; // characters left out of the current document, for the trace

const XMLCh kDeclarationKey[] = u"TarvikXmlDeclaration";

// Markup in the document's encoding, never escaped.
void markup(const char16_t* text)
{
    *g_formatter << XMLFormatter::NoEscapes;
    WriteDomString(*g_formatter, reinterpret_cast<const XMLCh*>(text));
}

void leaveOut(char16_t c)
{
    if (g_leftOut.size() < 16 && g_leftOut.find(c) == std::u16string::npos)
        g_leftOut += c;
}

void appendReference(std::u16string& out, unsigned c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "&#x%X;", c);
    for (const char* p = buf; *p; ++p)
        out += static_cast<char16_t>(*p);
}

// Text with its entity references: ampersand and less-than always, the double quote in
// attribute values, the greater-than sign only where it would close "]]>" in text. A character
// XML cannot hold (a control character, U+FFFE, U+FFFF, half a surrogate pair) is left out, so
// the file always reads again; XML 1.1 holds most control characters as references.
void escaped(const XMLCh* text, bool attribute)
{
    if (!text)
        return;
    std::u16string out;
    for (const XMLCh* p = text; *p; ++p)
    {
        const char16_t c = static_cast<char16_t>(*p);
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF)
        {
            out += c;
            out += static_cast<char16_t>(*++p);
            continue;
        }
        switch (c)
        {
        case u'&':
            out += u"&amp;";
            continue;
        case u'<':
            out += u"&lt;";
            continue;
        case u'"':
            out += attribute ? u"&quot;" : u"\"";
            continue;
        case u'>':
            out +=
                !attribute && out.size() >= 2 && out.compare(out.size() - 2, 2, u"]]") == 0 ? u"&gt;" : u">";
            continue;
        case u'\t':
        case u'\n':
        case u'\r':
            out += c;
            continue;
        default:
            break;
        }
        // In XML 1.1 the raw NEL and LINE SEPARATOR would read back as line feeds.
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028;
        if (c == 0 || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF) ||
            (control && !g_xml11 && c < 0x20))
            leaveOut(c);
        else if (control && g_xml11)
            appendReference(out, c);
        else
            out += c;
    }
    markup(out.c_str());
}

void writeDeclaration(const DOMDocument* document)
{
    markup(u"<?xml version=\"");
    WriteDomString(*g_formatter, document->getXmlVersion());
    markup(u"\" encoding=\"");
    WriteDomString(*g_formatter, g_encodingName);
    if (document->getXmlStandalone())
        markup(u"\" standalone=\"yes");
    // A line feed as every text file of this system; the layout after it is the document's own.
    markup(u"\"?>\n");
}

void writeDocumentType(const DOMDocumentType* type)
{
    markup(u"<!DOCTYPE ");
    WriteDomString(*g_formatter, type->getNodeName());
    const XMLCh* publicId = type->getPublicId();
    const XMLCh* systemId = type->getSystemId();
    if (publicId && *publicId)
    {
        markup(u" PUBLIC \"");
        WriteDomString(*g_formatter, publicId);
        markup(u"\"");
        if (systemId && *systemId)
        {
            markup(u" \"");
            WriteDomString(*g_formatter, systemId);
            markup(u"\"");
        }
    }
    else if (systemId && *systemId)
    {
        markup(u" SYSTEM \"");
        WriteDomString(*g_formatter, systemId);
        markup(u"\"");
    }
    const XMLCh* subset = type->getInternalSubset();
    if (subset && *subset)
    {
        markup(u"[");
        WriteDomString(*g_formatter, subset);
        markup(u"]");
    }
    markup(u">");
}

// The start tag with its attributes; "<name .../>" and false when the element has no children.
bool writeStartTag(const DOMNode* element)
{
    markup(u"<");
    WriteDomString(*g_formatter, element->getNodeName());
    const DOMNamedNodeMap* attributes = element->getAttributes();
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i)
    {
        const DOMNode* attribute = attributes->item(i);
        markup(u" ");
        WriteDomString(*g_formatter, attribute->getNodeName());
        markup(u"=\"");
        escaped(attribute->getNodeValue(), true);
        markup(u"\"");
    }
    if (!element->hasChildNodes())
    {
        markup(u"/>");
        return false;
    }
    markup(u">");
    return true;
}

// Writes what comes before the node's children; true when its children follow.
bool writeStart(const DOMNode* node)
{
    switch (node->getNodeType())
    {
    case DOMNode::DOCUMENT_NODE:
        if (XmlHasDeclaration(static_cast<const DOMDocument*>(node)))
            writeDeclaration(static_cast<const DOMDocument*>(node));
        return node->hasChildNodes();
    case DOMNode::DOCUMENT_TYPE_NODE:
        writeDocumentType(static_cast<const DOMDocumentType*>(node));
        return false;
    case DOMNode::ELEMENT_NODE:
        return writeStartTag(node);
    case DOMNode::TEXT_NODE:
        escaped(node->getNodeValue(), false);
        return false;
    case DOMNode::CDATA_SECTION_NODE:
        markup(u"<![CDATA[");
        WriteDomString(*g_formatter, node->getNodeValue());
        markup(u"]]>");
        return false;
    case DOMNode::ENTITY_REFERENCE_NODE:
        markup(u"&");
        WriteDomString(*g_formatter, node->getNodeName());
        markup(u";");
        return false;
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        markup(u"<?");
        WriteDomString(*g_formatter, node->getNodeName());
        if (node->getNodeValue() && *node->getNodeValue())
        {
            markup(u" ");
            WriteDomString(*g_formatter, node->getNodeValue());
        }
        markup(u"?>");
        return false;
    case DOMNode::COMMENT_NODE:
        markup(u"<!--");
        WriteDomString(*g_formatter, node->getNodeValue());
        markup(u"-->");
        return false;
    default:
        std::fprintf(stderr, "Unrecognized node type = %d\n", static_cast<int>(node->getNodeType()));
        return false;
    }
}

// Writes what follows the node's children (the end tag of an element).
void writeEnd(const DOMNode* node)
{
    if (node->getNodeType() != DOMNode::ELEMENT_NODE)
        return;
    markup(u"</");
    WriteDomString(*g_formatter, node->getNodeName());
    markup(u">");
}

bool xml11(const DOMNode* node)
{
    const DOMDocument* document = node->getNodeType() == DOMNode::DOCUMENT_NODE
                                      ? static_cast<const DOMDocument*>(node)
                                      : node->getOwnerDocument();
    return document && XmlHasDeclaration(document) && XMLString::equals(document->getXmlVersion(), u"1.1");
}

void traceLeftOut()
{
    if (g_leftOut.empty())
        return;
    CString text = "XML printer -> characters XML cannot hold were left out:";
    for (char16_t c : g_leftOut)
    {
        CString one;
        one.Format(" U+%04X", static_cast<unsigned>(c));
        text += one;
    }
    APreferenceServices::Trace(text);
    g_leftOut.clear();
}
} // namespace

void SetXmlOutput(XMLFormatter* formatter, const XMLCh* encodingName)
{
    g_formatter = formatter;
    g_encodingName = encodingName;
}

// The references are written here and not by the formatter: it would try every character on the
// converter that carries the output's shift state, and so garble the encodings that have one
// (UTF-7, ISO-2022-JP).
XMLFormatter& WriteDomString(XMLFormatter& formatter, const XMLCh* text)
{
    if (!text || !*text)
        return formatter;
    if (!g_probe)
        return formatter << text;
    const XMLCh* run = text;
    const XMLCh* p = text;
    while (*p)
    {
        unsigned c = *p;
        const bool pair = c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF;
        if (pair)
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
        const XMLCh* next = p + (pair ? 2 : 1);
        if (!g_probe->canTranscodeTo(c))
        {
            formatter.formatBuf(run, p - run);
            std::u16string reference;
            appendReference(reference, c);
            formatter.formatBuf(reinterpret_cast<const XMLCh*>(reference.c_str()), reference.size(),
                                XMLFormatter::NoEscapes);
            run = next;
        }
        p = next;
    }
    formatter.formatBuf(run, p - run);
    return formatter;
}

void XmlMarkDeclaration(DOMDocument* document)
{
    static int marker = 1;
    document->setUserData(kDeclarationKey, &marker, nullptr);
}

bool XmlHasDeclaration(const DOMDocument* document)
{
    return document->getUserData(kDeclarationKey) != nullptr;
}

// Walks the subtree in document order without recursion, so the depth of a document never
// exhausts the stack.
void WriteXmlNode(const DOMNode* node)
{
    if (!node || !g_formatter)
        return;
    g_xml11 = xml11(node);
    g_leftOut.clear();
    const DOMNode* current = node;
    for (;;)
    {
        if (writeStart(current))
        {
            current = current->getFirstChild();
            continue;
        }
        while (current != node && !current->getNextSibling())
        {
            current = current->getParentNode();
            writeEnd(current);
        }
        if (current == node)
            break;
        current = current->getNextSibling();
    }
    traceLeftOut();
}

XmlWriteResult XmlWriteDocument(DOMDocument* document, XMLFormatTarget& target, CFile& file,
                                const CString& encoding)
{
    const XmlText encodingName(encoding);
    std::unique_ptr<XMLFormatter> formatter;
    std::unique_ptr<XMLTranscoder> probe;
    try
    {
        // Characters the encoding cannot hold never reach the formatter (see WriteDomString).
        formatter = std::make_unique<XMLFormatter>(encodingName.get(), &target, XMLFormatter::NoEscapes,
                                                   XMLFormatter::UnRep_Fail);
        XMLTransService::Codes code = XMLTransService::Ok;
        probe.reset(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encodingName.get(), code, 16));
    }
    catch (const XMLException&)
    {
        probe.reset();
    }
    if (!probe)
    {
        file.Abort();
        return XmlWriteResult::kNoTranscoder;
    }
    bool ok = true;
    SetXmlOutput(formatter.get(), encodingName.get());
    g_probe = probe.get();
    try
    {
        // A UTF-16 file needs its byte-order mark to be read as UTF-16 (and so with its
        // declaration) again.
        if (XmlEncodingNeedsByteOrderMark(encoding))
            markup(u"\uFEFF");
        WriteXmlNode(document);
        target.flush();
        file.Close();
    }
    catch (CFileException* e)
    {
        e->Delete();
        ok = false;
    }
    catch (const XMLException&)
    {
        ok = false;
    }
    SetXmlOutput(nullptr, nullptr);
    g_probe = nullptr;
    if (!ok)
        file.Abort();
    return ok ? XmlWriteResult::kWritten : XmlWriteResult::kWriteFailed;
}

bool XmlEncodingNeedsByteOrderMark(const CString& encoding)
{
    static const char* const names[] = {"UTF-16", "UTF16", "UCS-2", "ISO-10646-UCS-2", "CSUNICODE"};
    for (const char* name : names)
        if (encoding.CompareNoCase(name) == 0)
            return true;
    return false;
}

CString XmlDocumentEncoding(const DOMDocument* document)
{
    const XMLCh* declared = document->getXmlEncoding();
    if (XmlHasDeclaration(document) && declared && *declared)
        return XmlToText(declared);
    return "UTF-8";
}
