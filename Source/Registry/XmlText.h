// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: conversions between the program's UTF-8 texts and the XML parser's UTF-16
// strings, and the exact, case-sensitive name test of the preference store. Internal to
// Source/Registry and the program's other XML stores.
//
// Neither direction throws: a text whose bytes are not UTF-8 is taken as Windows-1252 (the
// program's rule for foreign bytes, see Utf8.h), and a lone surrogate in a parser string becomes
// U+FFFD in UTF-8.
#pragma once

#include "core/CString.h"

#include <string>

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/XMLString.hpp>

// A program text as the parser's string, for as long as the object lives.
class XmlText
{
public:
    explicit XmlText(const char* text);
    const XMLCh* get() const { return m_text.c_str(); }
    // Whether the bytes were not UTF-8 and were read as Windows-1252.
    bool WasConverted() const { return m_bConverted; }

private:
    std::u16string m_text;
    bool m_bConverted = false;
};

// The parser's string as UTF-8 (empty for null).
CString XmlToText(const XMLCh* text);

inline bool XmlNameIs(const xercesc::DOMNode* node, const XmlText& name)
{
    return node && xercesc::XMLString::equals(node->getNodeName(), name.get());
}
