// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_link_list, the statement parser's pending links: the next-statement fields of
// atoms already built whose target is the statement still to come. The parser collects them
// while it reads a block and fills them in once it knows the atom that follows; the list only
// refers to the fields, the atoms own them.
#pragma once

#include <cstdint>
#include <vector>

class c_atom;

class c_link_list
{
public:
    static constexpr int32_t kGrowthStep = 50;

    void Push(c_atom** ppLink);
    // The latest link, removed from the list; null when the list is empty.
    c_atom** Pop();
    // Appends every link of the other list in its order (the other list keeps them).
    void Append(const c_link_list& other);

    int32_t GetCount() const { return static_cast<int32_t>(m_links.size()); }

private:
    std::vector<c_atom**> m_links;
};
