// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the statement parser's pending links.
#include "basic/c_link_list.h"

void c_link_list::Push(c_atom** ppLink)
{
    if (m_links.size() == m_links.capacity())
        m_links.reserve(m_links.size() + kGrowthStep);
    m_links.push_back(ppLink);
}

c_atom** c_link_list::Pop()
{
    if (m_links.empty())
        return nullptr;
    c_atom** ppLink = m_links.back();
    m_links.pop_back();
    return ppLink;
}

void c_link_list::Append(const c_link_list& other)
{
    // A copy first, so a list may be appended to itself.
    const std::vector<c_atom**> links = other.m_links;
    m_links.insert(m_links.end(), links.begin(), links.end());
}
