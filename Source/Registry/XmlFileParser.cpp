// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: reading the program's XML files (see XmlFileParser.h).
#include "Registry/XmlFileParser.h"

#include "Registry/APreferenceServices.h"
#include "Registry/AXmlErrorHandler.h"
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

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace xercesc;

namespace
{
// Entity expansions one document may cause; the program's files need none.
constexpr XMLSize_t kEntityExpansionLimit = 10000;

class ALocalEntityResolver : public XMLEntityResolver
{
public:
    explicit ALocalEntityResolver(const CString& folder) : m_folder(folder) {}
    InputSource* resolveEntity(XMLResourceIdentifier* resource) override
    {
        const CString name = XmlToText(resource->getSystemId());
        const bool bare = !name.IsEmpty() && name.Find('/') < 0 && name.Find(':') < 0 && name.Find('\\') < 0;
        const CString path = m_folder + "/" + name;
        if (bare && ::access(path, R_OK) == 0)
            return new LocalFileInputSource(XmlText(path).get());
        APreferenceServices::Trace("XmlParseFile -> external entity not read: " + name);
        static const XMLByte empty[1] = {0};
        return new MemBufInputSource(empty, 0, "empty", false);
    }

private:
    CString m_folder;
};
} // namespace

XmlParseResult XmlParseFile(XercesDOMParser& parser, AXmlErrorHandler& handler, const CString& path)
{
    XmlParseResult result;
    const CString folder = path.Left(path.ReverseFind('/'));
    ALocalEntityResolver resolver(folder.IsEmpty() ? CString("/") : folder);
    SecurityManager security;
    security.setEntityExpansionLimit(kEntityExpansionLimit);
    parser.setValidationScheme(XercesDOMParser::Val_Auto);
    parser.setDoNamespaces(false);
    parser.setCreateEntityReferenceNodes(false);
    parser.setDisableDefaultEntityResolution(true);
    parser.setXMLEntityResolver(&resolver);
    parser.setSecurityManager(&security);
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
    unsigned char head[16] = {};
    std::FILE* file = std::fopen(path, "rbe");
    if (!file)
        return false;
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    std::string bytes(reinterpret_cast<char*>(head), n);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    if (bytes.compare(0, 5, "<?xml") == 0)
        return true;
    std::string narrow; // UTF-16 either way round: keep the non-zero bytes after the mark
    for (size_t i = 2; i < bytes.size(); ++i)
        if (bytes[i] != '\0')
            narrow += bytes[i];
    const bool utf16 =
        n >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF));
    return utf16 && narrow.compare(0, 5, "<?xml") == 0;
}

bool XmlFileIsMarkedReadOnly(const CString& path)
{
    struct stat info;
    if (::stat(path, &info) != 0)
        return false;
    return (info.st_mode & 0222) == 0 || ::access(path, W_OK) != 0;
}
