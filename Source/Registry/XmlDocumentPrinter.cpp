// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the XML document printer (layout in the header).
#include "Registry/XmlDocumentPrinter.h"

#include "Registry/XmlText.h"

#include "core/CFile.h"
#include "core/CFileException.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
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

const XMLCh kDeclarationKey[] = u"TarvikXmlDeclaration";

// Markup in the document's encoding, never escaped.
void markup(const char16_t* text)
{
    *g_formatter << XMLFormatter::NoEscapes;
    WriteDomString(*g_formatter, reinterpret_cast<const XMLCh*>(text));
}

// Text with its entity references: ampersand and less-than always, the double quote in
// attribute values; the greater-than sign stays as it is.
void escaped(const XMLCh* text, bool attribute)
{
    if (!text)
        return;
    std::u16string out;
    for (const XMLCh* p = text; *p; ++p)
    {
        switch (*p)
        {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'"':
            out += attribute ? u"&quot;" : u"\"";
            break;
        default:
            out += static_cast<char16_t>(*p);
        }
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

void writeElement(const DOMNode* element)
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
        return;
    }
    markup(u">");
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        WriteXmlNode(child);
    markup(u"</");
    WriteDomString(*g_formatter, element->getNodeName());
    markup(u">");
}
} // namespace

void SetXmlOutput(XMLFormatter* formatter, const XMLCh* encodingName)
{
    g_formatter = formatter;
    g_encodingName = encodingName;
}

XMLFormatter& WriteDomString(XMLFormatter& formatter, const XMLCh* text)
{
    if (text && *text)
        formatter << text;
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

void WriteXmlNode(const DOMNode* node)
{
    if (!node || !g_formatter)
        return;
    switch (node->getNodeType())
    {
    case DOMNode::DOCUMENT_NODE:
        if (XmlHasDeclaration(static_cast<const DOMDocument*>(node)))
            writeDeclaration(static_cast<const DOMDocument*>(node));
        for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            WriteXmlNode(child);
        break;
    case DOMNode::DOCUMENT_TYPE_NODE:
        writeDocumentType(static_cast<const DOMDocumentType*>(node));
        break;
    case DOMNode::ELEMENT_NODE:
        writeElement(node);
        break;
    case DOMNode::TEXT_NODE:
        escaped(node->getNodeValue(), false);
        break;
    case DOMNode::CDATA_SECTION_NODE:
        markup(u"<![CDATA[");
        WriteDomString(*g_formatter, node->getNodeValue());
        markup(u"]]>");
        break;
    case DOMNode::ENTITY_REFERENCE_NODE:
        markup(u"&");
        WriteDomString(*g_formatter, node->getNodeName());
        markup(u";");
        break;
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        markup(u"<?");
        WriteDomString(*g_formatter, node->getNodeName());
        if (node->getNodeValue() && *node->getNodeValue())
        {
            markup(u" ");
            WriteDomString(*g_formatter, node->getNodeValue());
        }
        markup(u"?>");
        break;
    case DOMNode::COMMENT_NODE:
        markup(u"<!--");
        WriteDomString(*g_formatter, node->getNodeValue());
        markup(u"-->");
        break;
    default:
        std::fprintf(stderr, "Unrecognized node type = %d\n", static_cast<int>(node->getNodeType()));
        break;
    }
}

XmlWriteResult XmlWriteDocument(DOMDocument* document, XMLFormatTarget& target, CFile& file, const CString& encoding)
{
    const XmlText encodingName(encoding);
    std::unique_ptr<XMLFormatter> formatter;
    try
    {
        formatter = std::make_unique<XMLFormatter>(encodingName.get(), &target, XMLFormatter::NoEscapes,
                                                   XMLFormatter::UnRep_CharRef);
    }
    catch (const XMLException&)
    {
        file.Abort();
        return XmlWriteResult::kNoTranscoder;
    }
    bool ok = true;
    SetXmlOutput(formatter.get(), encodingName.get());
    try
    {
        WriteXmlNode(document);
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
    if (!ok)
        file.Abort();
    return ok ? XmlWriteResult::kWritten : XmlWriteResult::kWriteFailed;
}

CString XmlDocumentEncoding(const DOMDocument* document)
{
    const XMLCh* declared = document->getXmlEncoding();
    if (XmlHasDeclaration(document) && declared && *declared)
        return XmlToText(declared);
    return "UTF-8";
}
