// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AXMLErrorHandler, the parse error handler of the preference store (and of the
// other XML files the program reads): warnings are ignored, every error and fatal error is thrown
// again as a copy of its SAXParseException, which ends the parse.
#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

class AXMLErrorHandler : public xercesc::ErrorHandler
{
public:
    AXMLErrorHandler() = default;
    ~AXMLErrorHandler() override = default;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;
    void resetErrors() override;
};
