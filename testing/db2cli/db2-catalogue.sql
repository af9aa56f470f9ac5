-- TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
-- The DB2 catalogue the DB2 tree reads, as plain tables of a PostgreSQL database the tests reach
-- through the stand-in CLI library: the syscat views the tree lists (lower-case names, as the
-- tree's statements fold to them) and sysibm.syssequences. Rows: the schemas SHOP, EMPTY, O'NEIL,
-- AUDIT, SYSCAT and SYSIBM; SHOP's tables (a view among them, as the catalogue lists views too),
-- its view and their columns out of name order; O'NEIL's table; functions, procedures, packages,
-- sequences; triggers and indexes on SHOP.CUSTOMER, one of each in schema AUDIT; keys (CUSTOMER:
-- a primary key referred to by foreign keys of ORDERS and O'NEIL.NOTE, two unique keys, a foreign
-- key; ORDERS: two foreign keys to two tables; SYSIBM.SYSTABLES: a check only); dependencies of a
-- view on two tables, a view and an alias, of a function, an index and a trigger; catalogue views
-- of SYSCAT; tablespaces and a bufferpool. SHOP and EMPTY also exist as real schemas, so drops
-- reach them.
CREATE SCHEMA syscat;
CREATE SCHEMA sysibm;
CREATE TABLE syscat.schemata (schemaname varchar(128));
CREATE TABLE syscat.tables (tabschema varchar(128), tabname varchar(128), type char(1));
CREATE TABLE syscat.views (viewschema varchar(128), viewname varchar(128));
CREATE TABLE syscat.columns (tabschema varchar(128), tabname varchar(128), colname varchar(128), colno integer,
                             typename varchar(18), length integer, scale smallint, nulls char(1));
CREATE TABLE syscat.tablespaces (tbspace varchar(18));
CREATE TABLE syscat.bufferpools (bpname varchar(18));
CREATE TABLE syscat.functions (funcschema varchar(128), funcname varchar(128));
CREATE TABLE syscat.procedures (procschema varchar(128), procname varchar(128));
CREATE TABLE syscat.packages (pkgschema varchar(128), pkgname varchar(128));
CREATE TABLE syscat.triggers (trigschema varchar(128), trigname varchar(128), tabschema varchar(128),
                              tabname varchar(128));
CREATE TABLE syscat.indexes (indschema varchar(128), indname varchar(128), tabschema varchar(128),
                             tabname varchar(128));
CREATE TABLE sysibm.syssequences (seqschema varchar(128), seqname varchar(128));
CREATE TABLE syscat.tabconst (tabschema varchar(128), tabname varchar(128), constname varchar(128), type char(1));
CREATE TABLE syscat.keycoluse (tabschema varchar(128), tabname varchar(128), constname varchar(128),
                               colname varchar(128), colseq smallint);
CREATE TABLE syscat."references" (tabschema varchar(128), tabname varchar(128), constname varchar(128),
                                  reftabschema varchar(128), reftabname varchar(128), refkeyname varchar(128),
                                  fk_colnames varchar(640), pk_colnames varchar(640), colcount smallint);
CREATE TABLE syscat.viewdep (viewschema varchar(128), viewname varchar(128), bschema varchar(128),
                             bname varchar(128), btype char(1));
CREATE TABLE syscat.funcdep (funcschema varchar(128), funcname varchar(128), bschema varchar(128),
                             bname varchar(128), btype char(1));
CREATE TABLE syscat.indexdep (indschema varchar(128), indname varchar(128), bschema varchar(128),
                              bname varchar(128), btype char(1));
CREATE TABLE syscat.packagedep (pkgschema varchar(128), pkgname varchar(128), bschema varchar(128),
                                bname varchar(128), btype char(1));
CREATE TABLE syscat.trigdep (trigschema varchar(128), trigname varchar(128), bschema varchar(128),
                             bname varchar(128), btype char(1));

INSERT INTO syscat.schemata VALUES ('SHOP'), ('EMPTY'), ('O''NEIL'), ('AUDIT'), ('SYSCAT'), ('SYSIBM');
INSERT INTO syscat.tables VALUES ('SHOP', 'CUSTOMER', 'T'), ('SHOP', 'ORDERS', 'T'), ('SHOP', 'V_ORDERS', 'V'),
    ('SHOP', 'A"B', 'T'), ('O''NEIL', 'NOTE', 'T'), ('SYSCAT', 'TABLES', 'V'), ('SYSCAT', 'COLUMNS', 'V'),
    ('SYSCAT', 'SCHEMATA', 'V'), ('SYSIBM', 'SYSTABLES', 'T');
INSERT INTO syscat.views VALUES ('SHOP', 'V_ORDERS');
INSERT INTO syscat.columns VALUES
    ('SHOP', 'CUSTOMER', 'CUST_NO', 0, 'INTEGER', 4, 0, 'N'),
    ('SHOP', 'CUSTOMER', 'NAME', 2, 'VARCHAR', 60, 0, 'N'),
    ('SHOP', 'CUSTOMER', 'CITY', 1, 'VARCHAR', 40, 0, 'Y'),
    ('SHOP', 'CUSTOMER', 'BALANCE', 3, 'DECIMAL', 10, 2, 'Y'),
    ('SHOP', 'CUSTOMER', 'RATING', 4, 'FLOAT', 8, 0, 'Y'),
    ('SHOP', 'ORDERS', 'ORDER_NO', 0, 'INTEGER', 4, 0, 'N'),
    ('O''NEIL', 'NOTE', 'TEXT', 0, 'VARCHAR', 80, 0, 'Y');
INSERT INTO syscat.functions VALUES ('SHOP', 'F_TOTAL'), ('SHOP', 'F_TAX'), ('O''NEIL', 'F_NOTE');
INSERT INTO syscat.procedures VALUES ('SHOP', 'P_SHIP');
INSERT INTO syscat.packages VALUES ('SHOP', 'PKG1'), ('SHOP', 'PKG2');
INSERT INTO syscat.triggers VALUES ('SHOP', 'T_CUST', 'SHOP', 'CUSTOMER'), ('AUDIT', 'T_AUDIT_CUST', 'SHOP', 'CUSTOMER'),
    ('O''NEIL', 'T_NOTE', 'O''NEIL', 'NOTE');
INSERT INTO syscat.indexes VALUES ('SHOP', 'IX_CUST_NAME', 'SHOP', 'CUSTOMER'), ('AUDIT', 'IX_AUDIT_CUST', 'SHOP', 'CUSTOMER'),
    ('O''NEIL', 'IX_NOTE', 'O''NEIL', 'NOTE');
INSERT INTO sysibm.syssequences VALUES ('SHOP', 'S_ORDER'), ('SHOP', 'S_INVOICE'), ('O''NEIL', 'S_NOTE');
INSERT INTO syscat.tabconst VALUES
    ('SHOP', 'CUSTOMER', 'PK_CUST', 'P'), ('SHOP', 'CUSTOMER', 'UQ_CUST_NAME', 'U'),
    ('SHOP', 'CUSTOMER', 'UQ_CUST_CITY', 'U'), ('SHOP', 'CUSTOMER', 'FK_CUST_AGENT', 'F'),
    ('SHOP', 'CUSTOMER', 'CK_CUST', 'K'), ('SHOP', 'ORDERS', 'FK_ORD_CUST', 'F'), ('SHOP', 'ORDERS', 'FK_ORD_AGENT', 'F'),
    ('O''NEIL', 'NOTE', 'FK_NOTE_CUST', 'F'), ('SYSIBM', 'SYSTABLES', 'CK_SYS', 'K');
INSERT INTO syscat.keycoluse VALUES
    ('SHOP', 'CUSTOMER', 'PK_CUST', 'CUST_NO', 1), ('SHOP', 'CUSTOMER', 'UQ_CUST_NAME', 'NAME', 1),
    ('SHOP', 'CUSTOMER', 'UQ_CUST_CITY', 'NAME', 2), ('SHOP', 'CUSTOMER', 'UQ_CUST_CITY', 'CITY', 1),
    ('SHOP', 'CUSTOMER', 'FK_CUST_AGENT', 'AGENT_NO', 1), ('SHOP', 'ORDERS', 'FK_ORD_CUST', 'CUST_NO', 1),
    ('SHOP', 'ORDERS', 'FK_ORD_AGENT', 'AGENT_NO', 1), ('O''NEIL', 'NOTE', 'FK_NOTE_CUST', 'CUST_NO', 1);
INSERT INTO syscat."references" VALUES
    ('SHOP', 'CUSTOMER', 'FK_CUST_AGENT', 'SHOP', 'AGENT', 'PK_AGENT', ' AGENT_NO', ' AGENT_NO', 1),
    ('SHOP', 'ORDERS', 'FK_ORD_CUST', 'SHOP', 'CUSTOMER', 'PK_CUST', ' ORD_CUST_NO', ' CUST_NO', 1),
    ('SHOP', 'ORDERS', 'FK_ORD_AGENT', 'SHOP', 'AGENT', 'PK_AGENT', ' ORD_AGENT_NO', ' AGENT_NO', 1),
    ('O''NEIL', 'NOTE', 'FK_NOTE_CUST', 'SHOP', 'CUSTOMER', 'PK_CUST', ' NOTE_CUST_NO', ' CUST_NO', 1);
INSERT INTO syscat.viewdep VALUES ('SHOP', 'V_ORDERS', 'SHOP', 'ORDERS', 'T'), ('SHOP', 'V_ORDERS', 'SHOP', 'CUSTOMER', 'T'),
    ('SHOP', 'V_ORDERS', 'SHOP', 'V_BASE', 'V'), ('SHOP', 'V_ORDERS', 'SHOP', 'A_ORDERS', 'A');
INSERT INTO syscat.funcdep VALUES ('SHOP', 'F_TOTAL', 'SHOP', 'F_TAX', 'F');
INSERT INTO syscat.indexdep VALUES ('SHOP', 'IX_CUST_NAME', 'SHOP', 'CUSTOMER', 'T');
INSERT INTO syscat.trigdep VALUES ('SHOP', 'T_CUST', 'SHOP', 'CUSTOMER', 'T'), ('SHOP', 'T_CUST', 'SHOP', 'IX_CUST_NAME', 'I');
INSERT INTO syscat.tablespaces VALUES ('SYSCATSPACE'), ('USERSPACE1'), ('TEMPSPACE1');
INSERT INTO syscat.bufferpools VALUES ('IBMDEFAULTBP');

CREATE SCHEMA "SHOP";
CREATE TABLE "SHOP"."ORDERS" (order_no integer);
CREATE TABLE "SHOP"."A""B" (x integer);
CREATE SCHEMA "EMPTY";
