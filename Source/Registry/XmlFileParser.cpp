// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: reading the program's XML files (see XmlFileParser.h).
#include "Registry/XmlFileParser.h"

#include "Registry/APreferenceServices.h"
#include "Registry/AXMLErrorHandler.h"
#include "Registry/XmlText.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace xercesc;

namespace
{
// Entity expansions one document may cause; the program's files need none.
constexpr XMLSize_t kEntityExpansionLimit = 10000;
// Characters all expansions together may make: the expansion count is cut so that the count
// times the longest replacement text stays below this.
constexpr size_t kEntityExpansionBudget = size_t(1) << 20;
// What entity values read as while an attribute-list declaration is scanned (see startAttList).
const XMLCh kHiddenEntity[] = {0xE000, 0};

class ALocalEntityResolver : public XMLEntityResolver
{
public:
    explicit ALocalEntityResolver(AXmlDomParser& parser) : m_parser(parser) {}
    InputSource* resolveEntity(XMLResourceIdentifier* resource) override
    {
        return m_parser.ResolveEntity(resource);
    }

private:
    AXmlDomParser& m_parser;
};

bool isBareName(const CString& name)
{
    return !name.IsEmpty() && name.Find('/') < 0 && name.Find(':') < 0 && name.Find('\\') < 0 &&
           name != "." && name != "..";
}
} // namespace

AXmlDomParser::~AXmlDomParser() = default;

// Only the document type named by the DOCTYPE, while the document type is read, by bare name
// from the file's own folder; every other external entity (a file beside preference.xml such as
// the store's key included) reads as empty.
InputSource* AXmlDomParser::ResolveEntity(XMLResourceIdentifier* resource)
{
    const XMLCh* systemId = resource->getSystemId();
    const CString name = XmlToText(systemId);
    const CString path = m_folder + "/" + name;
    if (!m_bInContent && systemId && !m_documentTypeId.empty() && m_documentTypeId == systemId &&
        isBareName(name) && ::access(path, R_OK) == 0)
        return new LocalFileInputSource(XmlText(path).get());
    APreferenceServices::Trace("XmlParseFile -> external entity not read: " + name);
    static const XMLByte empty[1] = {0};
    return new MemBufInputSource(empty, 0, "empty", false);
}

SecurityManager* AXmlDomParser::ExpansionLimits()
{
    m_security.setEntityExpansionLimit(kEntityExpansionLimit);
    return &m_security;
}

void AXmlDomParser::startDocument()
{
    m_documentTypeId.clear();
    m_bInContent = false;
    m_nLongestEntity = 0;
    m_entities.clear();
    m_bValuesHidden = false;
    m_nDepth = 0;
    m_bTooDeep = false;
    XercesDOMParser::startDocument();
}

void AXmlDomParser::doctypeDecl(const DTDElementDecl& elemDecl, const XMLCh* const publicId,
                                const XMLCh* const systemId, const bool hasIntSubset, const bool hasExtSubset)
{
    m_documentTypeId = systemId ? systemId : u"";
    XercesDOMParser::doctypeDecl(elemDecl, publicId, systemId, hasIntSubset, hasExtSubset);
}

// Every expansion of a general entity makes at most the longest replacement text declared, so
// the count limit follows the longest declaration: 5,000 references to one 50 kB entity no longer
// make 250 MB. Expansions are counted in content and attribute values, never in the document
// type, so the count starts again here without loss.
void AXmlDomParser::entityDecl(const DTDEntityDecl& entityDecl, const bool isPEDecl, const bool isIgnored)
{
    XercesDOMParser::entityDecl(entityDecl, isPEDecl, isIgnored);
    if (isPEDecl || isIgnored)
        return;
    const XMLCh* value = entityDecl.getValue();
    m_entities.emplace_back(const_cast<DTDEntityDecl*>(&entityDecl), value ? value : u"");
    m_nLongestEntity = std::max<size_t>(m_nLongestEntity, entityDecl.getValueLen());
    const XMLSize_t limit = std::min<XMLSize_t>(
        kEntityExpansionLimit,
        std::max<size_t>(1, kEntityExpansionBudget / std::max<size_t>(1, m_nLongestEntity)));
    m_security.setEntityExpansionLimit(limit);
    getScanner()->setSecurityManager(&m_security);
}

// References in attribute defaults are expanded without any count; while an attribute list is
// declared the general entities read as a marker, and a default that holds one is refused.
void AXmlDomParser::startAttList(const DTDElementDecl& elemDecl)
{
    for (auto& entity : m_entities)
        entity.first->setValue(kHiddenEntity);
    m_bValuesHidden = true;
    XercesDOMParser::startAttList(elemDecl);
}

void AXmlDomParser::attDef(const DTDElementDecl& elemDecl, const DTDAttDef& attDef, const bool ignoring)
{
    const XMLCh* value = attDef.getValue();
    if (m_bValuesHidden && value && XMLString::indexOf(value, kHiddenEntity[0]) >= 0)
    {
        restoreEntityValues();
        getScanner()->emitError(XMLErrs::EntityExpansionLimitExceeded);
    }
    XercesDOMParser::attDef(elemDecl, attDef, ignoring);
}

void AXmlDomParser::endAttList(const DTDElementDecl& elemDecl)
{
    restoreEntityValues();
    XercesDOMParser::endAttList(elemDecl);
}

void AXmlDomParser::restoreEntityValues()
{
    if (!m_bValuesHidden)
        return;
    for (auto& entity : m_entities)
        entity.first->setValue(entity.second.c_str());
    m_bValuesHidden = false;
}

void AXmlDomParser::startElement(const XMLElementDecl& elemDecl, const unsigned int urlId,
                                 const XMLCh* const elemPrefix, const RefVectorOf<XMLAttr>& attrList,
                                 const XMLSize_t attrCount, const bool isEmpty, const bool isRoot)
{
    m_bInContent = true;
    // The element is refused before its node is made, so no tree deeper than the limit exists.
    if (m_nDepth >= XmlMaxElementDepth)
    {
        m_bTooDeep = true;
        getScanner()->emitError(XMLErrs::InvalidDocumentStructure);
        // The error handler ends the parse; a parse that would go on gets no deeper.
        throw SAXException("elements nested too deep");
    }
    if (!isEmpty)
        ++m_nDepth;
    XercesDOMParser::startElement(elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
}

void AXmlDomParser::endElement(const XMLElementDecl& elemDecl, const unsigned int urlId, const bool isRoot,
                               const XMLCh* const elemPrefix)
{
    --m_nDepth;
    XercesDOMParser::endElement(elemDecl, urlId, isRoot, elemPrefix);
}

XmlParseResult XmlParseFile(XercesDOMParser& given, AXMLErrorHandler& handler, const CString& path)
{
    AXmlDomParser* guarded = dynamic_cast<AXmlDomParser*>(&given);
    std::unique_ptr<AXmlDomParser> own;
    if (!guarded)
    {
        own = std::make_unique<AXmlDomParser>();
        guarded = own.get();
    }
    AXmlDomParser& parser = *guarded;
    XmlParseResult result;
    const CString folder = path.Left(path.ReverseFind('/'));
    parser.SetFileFolder(folder.IsEmpty() ? CString("/") : folder);
    ALocalEntityResolver resolver(parser);
    parser.setValidationScheme(XercesDOMParser::Val_Auto);
    parser.setDoNamespaces(false);
    parser.setCreateEntityReferenceNodes(false);
    parser.setDisableDefaultEntityResolution(true);
    parser.setXMLEntityResolver(&resolver);
    parser.setSecurityManager(parser.ExpansionLimits());
    parser.setErrorHandler(&handler);
    try
    {
        LocalFileInputSource source(XmlText(path).get());
        parser.parse(source);
        result.document = parser.adoptDocument();
    }
    catch (const XMLException& e)
    {
        result.outcome = XmlParseResult::kLibraryError;
        result.message = XmlToText(e.getMessage());
    }
    catch (const DOMException& e)
    {
        result.outcome = XmlParseResult::kLibraryError;
        result.message = XmlToText(e.getMessage());
    }
    catch (const SAXException&)
    {
        result.outcome = XmlParseResult::kNotWellFormed;
    }
    parser.setXMLEntityResolver(nullptr);
    parser.setSecurityManager(nullptr);
    parser.setErrorHandler(nullptr);
    if (parser.IsTooDeep())
    {
        if (result.document)
            result.document->release();
        result.document = nullptr;
        result.outcome = XmlParseResult::kNotWellFormed;
    }
    if (result.document && !result.document->getDocumentElement())
    {
        result.document->release();
        result.document = nullptr;
        result.outcome = XmlParseResult::kNotWellFormed;
    }
    if (!result.document && result.outcome == XmlParseResult::kParsed)
        result.outcome = XmlParseResult::kNotWellFormed;
    return result;
}

bool XmlFileHasDeclaration(const CString& path)
{
    unsigned char head[32] = {};
    std::FILE* file = std::fopen(path, "rbe");
    if (!file)
        return false;
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    // "<?xml " in UTF-8, UTF-16 or UCS-4 of either byte order, with or without the byte-order
    // mark (the parser reads a UTF-16 file without one as well).
    for (size_t width : {1, 2, 4})
    {
        for (bool big : {false, true})
        {
            auto unit = [&](size_t index) -> unsigned long
            {
                unsigned long value = 0;
                for (size_t b = 0; b < width; ++b)
                {
                    const size_t at = index * width + (big ? b : width - 1 - b);
                    value = (value << 8) | (at < n ? head[at] : 0);
                }
                return value;
            };
            size_t first = 0;
            if ((width == 1 && n >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF))
                first = 3;
            else if (width > 1 && unit(0) == 0xFEFF)
                first = 1;
            bool same = true;
            for (size_t i = 0; i < 5 && same; ++i)
            {
                const size_t index = first + i;
                same = unit(index) == static_cast<unsigned char>("<?xml"[i]);
            }
            // "<?xmlfoo" is a processing instruction, not the declaration: white space follows.
            const unsigned long next = unit(first + 5);
            if (same && (next == ' ' || next == '\t' || next == '\r' || next == '\n'))
                return true;
            if (width == 1)
                break;
        }
    }
    return false;
}

bool XmlFileIsMarkedReadOnly(const CString& path)
{
    struct stat info;
    if (::stat(path, &info) != 0)
        return false;
    return (info.st_mode & 0222) == 0 || ::access(path, W_OK) != 0;
}
