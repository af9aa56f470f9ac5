// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: XML documents nested as deep as a test asks, for the tests of the XML readers'
// depth limit.
#pragma once

#include <string>

namespace tarvik::test
{
// A document of elements named pszName nested nDepth deep inside the root element pszRoot, "x"
// in the innermost one.
inline std::string NestedXml(const char* pszRoot, const char* pszName, int nDepth)
{
    const std::string open = std::string("<") + pszName + ">", close = std::string("</") + pszName + ">";
    std::string text = std::string("<") + pszRoot + ">";
    text.reserve(text.size() * 2 + static_cast<size_t>(nDepth) * (open.size() + close.size()) + 1);
    for (int i = 0; i < nDepth; ++i)
        text += open;
    text += "x";
    for (int i = 0; i < nDepth; ++i)
        text += close;
    return text + "</" + pszRoot + ">";
}
} // namespace tarvik::test
