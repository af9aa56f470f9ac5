// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): NucleusSimCatalogue — the statement texts of the SAND
// Analytic Server tree and their answers computed from the catalogue's rows.
#include "NucleusSimCatalogue.h"

#include "NucleusSimServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
// The Nucleus type codes of the answers' columns.
constexpr int kInteger = 2;
constexpr int kVarchar = 9;

std::string Quoted(std::string text)
{
    for (size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
        text.insert(at, "'");
    return text;
}

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

const char* const NucleusSimCatalogue::kAuthorizationList =
    "SELECT name FROM   public.authorizations ORDER BY name";
const char* const NucleusSimCatalogue::kServerObjects =
    "SELECT 'DOMAIN', \t\ts.name, \t\td.name  FROM    public.domains d, \t\tpublic.schemas s WH"
    "ERE   s.schemaid = d.schemaid UNION ALL SELECT 'TABLE', \t   s.name,  \t   t.name FROM   p"
    "ublic.tables t, \t   public.schemas s WHERE  s.schemaid = t.schemaid AND    t.type IN ('B'"
    ", 'S')  UNION ALL  SELECT 'VIEW', \t   s.name, \t   v.name  FROM   public.tables v, \t   p"
    "ublic.schemas s WHERE  v.schemaid = s.schemaid  AND    v.type IN ('R', 'U')";
const char* const NucleusSimCatalogue::kDomainCount =
    "SELECT COUNT(1) FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.sche"
    "maid AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kDomainList =
    "SELECT d.name FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.schema"
    "id AND    s.name = '%s' ORDER BY d.name";
const char* const NucleusSimCatalogue::kDomainExtract =
    "SELECT d.name FROM   public.domains d, \t   public.schemas s WHERE  s.schemaid = d.schemai"
    "d AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kSchemaCount = "SELECT COUNT(1) FROM   public.schemas";
const char* const NucleusSimCatalogue::kSchemaList = "SELECT name FROM   public.schemas ORDER BY name";
const char* const NucleusSimCatalogue::kAllSchemaObjects =
    "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   public.schemas s"
    " WHERE  d.schemaid = s.schemaid UNION ALL SELECT 'TABLE', \t   s.name, \t   t.name FROM   "
    "public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type IN ('B"
    "', 'S') UNION ALL SELECT 'VIEW', \t   s.name, \t   v.name FROM   public.tables v, \t   pub"
    "lic.schemas s WHERE  v.schemaid = s.schemaid AND    v.type IN ('R', 'U')";
const char* const NucleusSimCatalogue::kAuthorizationCount = "SELECT COUNT(1) FROM   public.authorizations";
const char* const NucleusSimCatalogue::kTableCount =
    "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schema"
    "id AND    t.type IN ('B', 'S') AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kTableList =
    "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  t.schemaid = s.schemai"
    "d AND    s.name = '%s' AND    t.type IN ('B', 'S') ORDER BY t.name";
const char* const NucleusSimCatalogue::kViewCount =
    "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schema"
    "id AND    t.type IN ('R', 'U') AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kViewList =
    "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  t.schemaid = s.schemai"
    "d AND    s.name = '%s' AND    t.type IN ('R', 'U') ORDER BY t.name";
const char* const NucleusSimCatalogue::kColumnCount =
    "SELECT COUNT(1) FROM   public.tables t, \t    public.schemas s, \t    public.columns c WHE"
    "RE  s.name = '%s' AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c"
    ".tableid";
const char* const NucleusSimCatalogue::kTableColumnList =
    "SELECT c.name,  \t    d.type,  \t    c.length,        c.scale,        dom.name FROM   publ"
    "ic.tables t, \t   public.schemas s, \t   public.datatypes d,       public.columns c LEFT J"
    "OIN                       (SELECT ind.domainid,                                 ind.name  "
    "                       FROM public.domains ind,                               public.schem"
    "as ins                          WHERE ins.schemaid = ind.schemaid                         "
    " AND LEFT(ind.name, 1) <> '_') dom        ON dom.domainid = c.domainid WHERE  s.name = '%s"
    "' AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    "
    "c.datatype = d.datatype ORDER BY c.colno";
const char* const NucleusSimCatalogue::kViewColumnList =
    "SELECT c.name,  \t    d.type,  \t    c.length,  \t    c.scale,        c.domainid FROM   pu"
    "blic.tables t, \t    public.schemas s, \t    public.columns c, \t    public.datatypes d WH"
    "ERE  s.name = '%s' AND    t.name = '%s'  AND    s.schemaid = t.schemaid AND    t.tableid ="
    " c.tableid AND    c.datatype = d.datatype ORDER BY c.colno";
const char* const NucleusSimCatalogue::kConstraintCount =
    "SELECT COUNT(1) FROM   public.schemas s, \t    public.tables t, \t    public.constraints c"
    " WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tablei"
    "d AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')";
const char* const NucleusSimCatalogue::kConstraintList =
    "SELECT c.name,        c.type FROM   public.schemas s, \t    public.tables t, \t    public."
    "constraints c WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.table"
    "id = c.tableid AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')";
const char* const NucleusSimCatalogue::kPrimaryKeyColumns =
    "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM "
    "  public.schemas s,  \t    public.tables t,  \t    public.constraints c,  \t    public.con"
    "straintcols co, \t    public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.s"
    "chemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co."
    "tableid AND    t.tableid = tc.tableid AND    co.colno = tc.colno AND    c.constraintid = c"
    "o.constraintid AND    tc.datatype = d.datatype AND    s.name = '%s' AND    t.name = '%s' A"
    "ND    c.type = 'PK' AND    c.name = '%s' ORDER BY tc.colno";
const char* const NucleusSimCatalogue::kUniqueKeyColumns =
    "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM "
    "  public.schemas s,  \t    public.tables t,  \t    public.constraints c,  \t    public.con"
    "straintcols co, \t    public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.s"
    "chemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co."
    "tableid AND    t.tableid = tc.tableid AND    co.colno = tc.colno AND    c.constraintid = c"
    "o.constraintid AND    tc.datatype = d.datatype AND    s.name = '%s' AND    t.name = '%s' A"
    "ND    c.type = 'UK' AND    c.name = '%s' ORDER BY tc.colno";
const char* const NucleusSimCatalogue::kSchemaObjects =
    "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   public.schemas s"
    " WHERE  d.schemaid = s.schemaid AND    s.name = '%s' UNION ALL SELECT 'TABLE', \t   s.name"
    ", \t   t.name FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid"
    " AND    t.type IN ('B', 'S') AND    s.name = '%s' UNION ALL SELECT 'VIEW', \t   s.name, \t"
    "   v.name FROM   public.tables v, \t   public.schemas s WHERE  v.schemaid = s.schemaid AND"
    "    v.type IN ('R', 'U') AND    s.name = '%s'";

const char* const NucleusSimCatalogue::kDomainName = "SELECT s.name || '.' || d.name FROM   public.domains "
                                                     "d, \t   public.schemas s WHERE  d.domainid = %d AND    "
                                                     "d.schemaid = s.schemaid AND    LEFT(d.name, 1) <> '_'";

std::string NucleusSimCatalogue::Fill(const char* pszFormat, std::initializer_list<std::string> values)
{
    std::string text;
    auto value = values.begin();
    for (const char* p = pszFormat; *p; ++p)
    {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd'))
        {
            if (value != values.end())
                text += p[1] == 's' ? Quoted(*value) : *value;
            if (value != values.end())
                ++value;
            ++p;
            continue;
        }
        text += *p;
    }
    return text;
}

SimTable NucleusSimCatalogue::Table(std::vector<const char*> columns,
                                    std::vector<std::vector<const char*>> rows)
{
    SimTable table;
    for (const char* pszName : columns)
    {
        SimColumn column;
        const bool bInteger = pszName[0] == '#';
        column.name = bInteger ? pszName + 1 : pszName;
        column.type = bInteger ? kInteger : kVarchar;
        column.length = bInteger ? 4 : 128;
        table.columns.push_back(column);
    }
    for (const auto& row : rows)
    {
        std::vector<SimValue> values;
        for (size_t i = 0; i < row.size() && i < table.columns.size(); ++i)
            values.push_back(row[i] == nullptr                   ? SimValue::Null()
                             : table.columns[i].type == kInteger ? SimValue::Int(std::atoll(row[i]))
                                                                 : SimValue::Text(row[i]));
        table.rows.push_back(values);
    }
    return table;
}

int NucleusSimCatalogue::AddDomain(const std::string& schema, const std::string& name)
{
    const int id = static_cast<int>(m_domains.size()) + 1;
    m_domains.push_back({schema, name, id});
    return id;
}

void NucleusSimCatalogue::AddTable(const std::string& schema, const std::string& name,
                                   const std::string& type)
{
    m_tables.push_back({schema, name, type, {}});
}

void NucleusSimCatalogue::AddColumn(const std::string& schema, const std::string& table, const Column& column)
{
    for (TableRow& row : m_tables)
        if (row.schema == schema && row.name == table)
            row.columns.push_back(column);
}

void NucleusSimCatalogue::AddConstraint(const std::string& schema, const std::string& table,
                                        const std::string& name, const std::string& type,
                                        std::vector<std::string> columns)
{
    m_constraints.push_back({schema, table, name, type, std::move(columns)});
}

const NucleusSimCatalogue::TableRow* NucleusSimCatalogue::FindTable(const std::string& schema,
                                                                    const std::string& name) const
{
    for (const TableRow& row : m_tables)
        if (row.schema == schema && row.name == name)
            return &row;
    return nullptr;
}

const NucleusSimCatalogue::Domain* NucleusSimCatalogue::FindDomain(int id) const
{
    for (const Domain& domain : m_domains)
        if (domain.id == id)
            return &domain;
    return nullptr;
}

void NucleusSimCatalogue::Install(NucleusSimServer& server) const
{
    // Rows of texts become a table of text columns (nulls where a value is missing).
    using Rows = std::vector<std::vector<std::string>>;
    auto answer = [&server](const std::string& statement, std::vector<const char*> columns, const Rows& rows)
    {
        std::vector<std::vector<const char*>> pointers;
        for (const auto& row : rows)
        {
            std::vector<const char*> values;
            for (const std::string& value : row)
                values.push_back(value == "\x01" ? nullptr : value.c_str());
            pointers.push_back(values);
        }
        server.answerStatement(statement, Table(std::move(columns), pointers));
    };
    auto count = [&answer](const std::string& statement, size_t n)
    { answer(statement, {"#COUNT"}, {{std::to_string(n)}}); };
    const std::string kNull = "\x01";

    count(kSchemaCount, m_schemas.size());
    Rows schemas;
    for (const std::string& name : Sorted(m_schemas))
        schemas.push_back({name});
    answer(kSchemaList, {"NAME"}, schemas);
    count(kAuthorizationCount, m_authorizations.size());
    Rows authorizations;
    for (const std::string& name : Sorted(m_authorizations))
        authorizations.push_back({name});
    answer(kAuthorizationList, {"NAME"}, authorizations);

    // The objects of one schema (or of all, for an empty filter), as the UNION ALL gives them:
    // domains, then tables, then views.
    auto objects = [this](const std::string* pSchema)
    {
        Rows rows;
        for (const Domain& domain : m_domains)
            if (!pSchema || domain.schema == *pSchema)
                rows.push_back({"DOMAIN", domain.schema, domain.name});
        for (const TableRow& table : m_tables)
            if ((!pSchema || table.schema == *pSchema) && IsTable(table.type))
                rows.push_back({"TABLE", table.schema, table.name});
        for (const TableRow& table : m_tables)
            if ((!pSchema || table.schema == *pSchema) && IsView(table.type))
                rows.push_back({"VIEW", table.schema, table.name});
        return rows;
    };
    answer(kServerObjects, {"KIND", "SCHEMA", "NAME"}, objects(nullptr));
    answer(kAllSchemaObjects, {"KIND", "SCHEMA", "NAME"}, objects(nullptr));

    for (const std::string& schema : m_schemas)
    {
        answer(Fill(kSchemaObjects, {schema, schema, schema}), {"KIND", "SCHEMA", "NAME"}, objects(&schema));
        std::vector<std::string> domains, tables, views;
        for (const Domain& domain : m_domains)
            if (domain.schema == schema)
                domains.push_back(domain.name);
        for (const TableRow& table : m_tables)
            if (table.schema == schema && IsTable(table.type))
                tables.push_back(table.name);
            else if (table.schema == schema && IsView(table.type))
                views.push_back(table.name);
        Rows rows;
        for (const std::string& name : domains)
            rows.push_back({name});
        answer(Fill(kDomainExtract, {schema}), {"NAME"}, rows);
        count(Fill(kDomainCount, {schema}), domains.size());
        count(Fill(kTableCount, {schema}), tables.size());
        count(Fill(kViewCount, {schema}), views.size());
        for (auto [pszList, names] :
             {std::pair{kDomainList, domains}, {kTableList, tables}, {kViewList, views}})
        {
            rows.clear();
            for (const std::string& name : Sorted(names))
                rows.push_back({name});
            answer(Fill(pszList, {schema}), {"NAME"}, rows);
        }
    }

    for (const TableRow& table : m_tables)
    {
        count(Fill(kColumnCount, {table.schema, table.name}), table.columns.size());
        Rows tableColumns, viewColumns;
        for (const Column& column : table.columns)
        {
            const Domain* pDomain = FindDomain(column.domainId);
            const bool bVisible = pDomain && !pDomain->name.empty() && pDomain->name[0] != '_';
            const std::string length = std::to_string(column.length), scale = std::to_string(column.scale);
            tableColumns.push_back(
                {column.name, column.type, length, scale, bVisible ? pDomain->name : kNull});
            viewColumns.push_back({column.name, column.type, length, scale,
                                   column.domainId ? std::to_string(column.domainId) : kNull});
        }
        answer(Fill(kTableColumnList, {table.schema, table.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "DOMAIN"}, tableColumns);
        answer(Fill(kViewColumnList, {table.schema, table.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "#DOMAINID"}, viewColumns);
        Rows keys;
        size_t nKeys = 0;
        for (const Constraint& constraint : m_constraints)
            if (constraint.schema == table.schema && constraint.table == table.name)
            {
                keys.push_back({constraint.name, constraint.type});
                nKeys += constraint.type == "PK" || constraint.type == "UK";
            }
        count(Fill(kConstraintCount, {table.schema, table.name}), nKeys);
        answer(Fill(kConstraintList, {table.schema, table.name}), {"NAME", "TYPE"}, keys);
    }

    for (const Constraint& constraint : m_constraints)
    {
        const TableRow* pTable = FindTable(constraint.schema, constraint.table);
        if (pTable == nullptr)
            continue;
        Rows rows;
        for (const Column& column : pTable->columns)
            if (std::find(constraint.columns.begin(), constraint.columns.end(), column.name) !=
                constraint.columns.end())
                rows.push_back({column.name, column.type, std::to_string(column.length),
                                std::to_string(column.scale),
                                column.domainId ? std::to_string(column.domainId) : kNull});
        const char* pszFormat = constraint.type == "PK" ? kPrimaryKeyColumns : kUniqueKeyColumns;
        answer(Fill(pszFormat, {constraint.schema, constraint.table, constraint.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "#DOMAINID"}, rows);
    }

    for (const Domain& domain : m_domains)
    {
        Rows rows;
        if (!domain.name.empty() && domain.name[0] != '_')
            rows.push_back({domain.schema + "." + domain.name});
        answer(Fill(kDomainName, {std::to_string(domain.id)}), {"NAME"}, rows);
    }
    answer(Fill(kDomainName, {"0"}), {"NAME"}, {}); // a column without domain
}
