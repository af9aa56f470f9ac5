// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): NucleusSimCatalogue, a small SAND Analytic Server
// catalogue (the public.* tables the object tree reads: schemas, authorizations, domains, tables
// with their types, columns over data types and domains, key constraints with their columns, the
// grants of public.tabprivs, colprivs, domainprivs and schemaprivs, the view dependencies of
// system.viewdeps) that answers, on a NucleusSimServer, every catalogue statement the Analytic
// tree sends, computed from its rows: counts, listings in the catalogue's order, the domain and
// object look-ups and the extracts. As a SAND Searchable Archiver it also holds an archive
// repository (sds_repository.sds_table, sds_file and sds_file_col) over the same tables, which
// stand for the system.* catalogue as well, and answers the Archiver tree's statements.
#pragma once

#include "NucleusSimScript.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class NucleusSimServer;

class NucleusSimCatalogue
{
public:
    struct Column
    {
        std::string name;
        std::string type; // public.datatypes' type text, as the server gives it
        int length = 0;
        int scale = 0;
        int domainId = 0; // 0: no domain
    };

    void AddSchema(const std::string& name) { m_schemas.push_back(name); }
    void AddAuthorization(const std::string& name) { m_authorizations.push_back(name); }
    // The domain's number (public.domains.domainid), counted from 1.
    int AddDomain(const std::string& schema, const std::string& name);
    // type: "B" or "S" a table, "R" or "U" a view (anything else neither). The table's number
    // (public.tables.tableid), counted from 1001.
    int AddTable(const std::string& schema, const std::string& name, const std::string& type = "B");
    void AddColumn(const std::string& schema, const std::string& table, const Column& column);
    // type "PK", "UK" or any other; the key's columns by name.
    void AddConstraint(const std::string& schema, const std::string& table, const std::string& name,
                       const std::string& type, std::vector<std::string> columns);

    // The archive repository: a table it knows (sds_table; the columns come from AddColumn of the
    // same table) and one archive file of it (sds_file), naming these columns in this order
    // (sds_file_col, colid counted from 1 in each file).
    void AddArchiveTable(const std::string& schema, const std::string& table);
    void AddArchiveFile(const std::string& schema, const std::string& table,
                        std::vector<std::string> columns);
    // A grant on an object of kind "TABLE" (a table or view), "COLUMN", "DOMAIN" or "SCHEMA"
    // (object and column empty where the kind has none); grantor and grantee are authorizations.
    struct Grant
    {
        std::string kind, schema, object, column, grantor, grantee, privilege, grantable;
    };
    void AddGrant(const Grant& grant) { m_grants.push_back(grant); }
    // A row of system.viewdeps: the view (a table number) depends on the object (a table or a
    // domain number).
    void AddViewDependency(int viewId, int objectId) { m_viewDeps.push_back({viewId, objectId}); }

    // Answers every statement of the tree for every object of the catalogue (names as they are
    // stored, single quotes doubled inside the literals).
    void Install(NucleusSimServer& server) const;

    // The statement texts as the tree sends them, a '%s' (or '%d') filled with each value in order
    // ('%s' values with their single quotes doubled).
    static std::string Fill(const char* pszFormat, std::initializer_list<std::string> values);
    // A result table of text columns (a name starting with "#": an integer column) and rows (a null
    // pointer: NULL).
    static SimTable Table(std::vector<const char*> columns, std::vector<std::vector<const char*>> rows);

    // The statements (a '%s' for each schema, table or constraint name; '%d' the domain number).
    static const char* const kAuthorizationList;
    static const char* const kAuthorizationCount;
    static const char* const kServerObjects;    // the root's extract
    static const char* const kAllSchemaObjects; // the Schemas folder's extract
    static const char* const kSchemaObjects;    // a schema's extract: schema, schema, schema
    static const char* const kSchemaCount;
    static const char* const kSchemaList;
    static const char* const kDomainCount;
    static const char* const kDomainList;
    static const char* const kDomainExtract;
    static const char* const kTableCount;
    static const char* const kTableList;
    static const char* const kViewCount;
    static const char* const kViewList;
    static const char* const kColumnCount;     // schema, table or view
    static const char* const kTableColumnList; // schema, table
    static const char* const kViewColumnList;  // schema, view
    static const char* const kConstraintCount;
    static const char* const kConstraintList;
    static const char* const kPrimaryKeyColumns; // schema, table, constraint
    static const char* const kUniqueKeyColumns;  // schema, table, constraint
    static const char* const kDomainName;        // domain number
    // The Archiver tree's.
    static const char* const kArchiveSchemaCount;
    static const char* const kArchiveSchemaList;
    static const char* const kArchiveTableCount;  // schema
    static const char* const kArchiveTableList;   // schema
    static const char* const kArchiveHasFiles;    // schema, table
    static const char* const kArchiveColumnCount; // schema, table
    static const char* const kArchiveColumnList;  // schema, table
    static const char* const kSystemAuthorizationCount;
    static const char* const kSystemAuthorizationList;
    // The grants folders (schema, object, column as the kind takes them) and their counts.
    static const char* const kTableGrants;
    static const char* const kColumnGrants;
    static const char* const kDomainGrants;
    static const char* const kSchemaGrantsMade;
    static const char* const kSchemaGrantsReceived;
    static const char* const kTableGrantCount;
    static const char* const kColumnGrantCount;
    static const char* const kDomainGrantCount;
    static const char* const kSchemaGrantMadeCount;
    static const char* const kSchemaGrantReceivedCount;
    // The dependency folders (schema, object) and the object look-up (its number three times).
    static const char* const kViewDependents;
    static const char* const kTableDependents;
    static const char* const kDomainDependents;
    static const char* const kViewDependentCount;
    static const char* const kTableDependentCount;
    static const char* const kDomainDependentCount;
    static const char* const kDependsOn;
    static const char* const kDependsOnCount;
    static const char* const kObjectLookUp;

private:
    struct Domain
    {
        std::string schema, name;
        int id = 0;
    };
    struct TableRow
    {
        std::string schema, name, type;
        int id = 0;
        std::vector<Column> columns;
    };
    struct Constraint
    {
        std::string schema, table, name, type;
        std::vector<std::string> columns;
    };
    struct ArchiveTable
    {
        std::string schema, name;
        std::vector<std::vector<std::string>> files; // the columns each file names
    };
    void InstallArchive(NucleusSimServer& server) const;
    // Rows of texts answer the statement as a table of these columns (a value "\x01": NULL).
    static void AnswerRows(NucleusSimServer& server, const std::string& statement,
                           std::vector<const char*> columns,
                           const std::vector<std::vector<std::string>>& rows);
    static void AnswerCount(NucleusSimServer& server, const std::string& statement, size_t n);
    void InstallGrants(NucleusSimServer& server) const;
    void InstallDependencies(NucleusSimServer& server) const;
    const TableRow* FindTable(const std::string& schema, const std::string& name) const;
    const Domain* FindDomain(int id) const;
    static bool IsTable(const std::string& type) { return type == "B" || type == "S"; }
    static bool IsView(const std::string& type) { return type == "R" || type == "U"; }

    std::vector<std::string> m_schemas;
    std::vector<std::string> m_authorizations;
    std::vector<Domain> m_domains;
    std::vector<TableRow> m_tables;
    std::vector<Constraint> m_constraints;
    std::vector<ArchiveTable> m_archive;
    std::vector<Grant> m_grants;
    std::vector<std::pair<int, int>> m_viewDeps; // view, object
};
