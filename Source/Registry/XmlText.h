// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: conversions between the program's UTF-8 texts and the XML parser's UTF-16
// strings, and the exact, case-sensitive name test of the preference store. Internal to
// Source/Registry.
#pragma once

#include "core/CString.h"

#include <string>

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

// A UTF-8 text as the parser's string, for as long as the object lives.
class XmlText
{
public:
    explicit XmlText(const char* text)
        : m_text(reinterpret_cast<const XMLByte*>(text ? text : ""),
                 std::char_traits<char>::length(text ? text : ""), "UTF-8")
    {
    }
    const XMLCh* get() const { return m_text.str(); }

private:
    xercesc::TranscodeFromStr m_text;
};

inline CString XmlToText(const XMLCh* text)
{
    if (!text || !*text)
        return CString();
    xercesc::TranscodeToStr utf8(text, "UTF-8");
    return CString(reinterpret_cast<const char*>(utf8.str()), static_cast<int>(utf8.length()));
}

inline bool XmlNameIs(const xercesc::DOMNode* node, const XmlText& name)
{
    return node && xercesc::XMLString::equals(node->getNodeName(), name.get());
}
