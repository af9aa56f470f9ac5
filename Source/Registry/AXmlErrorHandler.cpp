// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AXmlErrorHandler, parse errors as exceptions.
#include "Registry/AXmlErrorHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

void AXmlErrorHandler::warning(const xercesc::SAXParseException&) {}

void AXmlErrorHandler::error(const xercesc::SAXParseException& exc)
{
    throw xercesc::SAXParseException(exc);
}

void AXmlErrorHandler::fatalError(const xercesc::SAXParseException& exc)
{
    throw xercesc::SAXParseException(exc);
}

void AXmlErrorHandler::resetErrors() {}
