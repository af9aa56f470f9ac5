// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANodeNameFilter, accepting or rejecting tree-walker nodes by name.
#include "Registry/ANodeNameFilter.h"

#include "Registry/XmlText.h"

#include <xercesc/dom/DOMNode.hpp>

using namespace xercesc;

void ANodeNameFilter::SetNodeName(CString name)
{
    m_strNodeName = XmlText(name).get();
    m_bNameSet = true;
}

CString ANodeNameFilter::GetNodeName() const
{
    return XmlToText(m_strNodeName.c_str());
}

// Called for every step of a walker, so it compares the parser's own strings. A rejection, never
// a skip: the walker does not descend below a node the filter does not accept.
DOMNodeFilter::FilterAction ANodeNameFilter::acceptNode(const DOMNode* node) const
{
    if (!m_bNameSet || !node)
        return FILTER_REJECT;
    const XMLCh* name = node->getNodeName();
    const bool same = XMLString::equals(name ? name : u"", m_strNodeName.c_str());
    if (m_bExclude)
        return same ? FILTER_REJECT : FILTER_ACCEPT;
    return same ? FILTER_ACCEPT : FILTER_REJECT;
}
