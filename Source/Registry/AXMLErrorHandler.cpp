// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AXMLErrorHandler, parse errors as exceptions.
#include "Registry/AXMLErrorHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

void AXMLErrorHandler::warning(const xercesc::SAXParseException&) {}

void AXMLErrorHandler::error(const xercesc::SAXParseException& exc)
{
    throw xercesc::SAXParseException(exc);
}

void AXMLErrorHandler::fatalError(const xercesc::SAXParseException& exc)
{
    throw xercesc::SAXParseException(exc);
}

void AXMLErrorHandler::resetErrors() {}
