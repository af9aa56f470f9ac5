-- TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
-- The PostgreSQL tree tests' objects, made by the role that owns the test database: one object of
-- each kind, an expression index, a foreign key, a dropped column and a TRUNCATEd table.
CREATE TABLE t_items (id integer PRIMARY KEY, name text NOT NULL, qty integer CHECK (qty >= 0),
                      dropped_col integer, note varchar(20));
ALTER TABLE t_items DROP COLUMN dropped_col;
CREATE INDEX t_items_lower ON t_items ((lower(name)));
CREATE TABLE t_orders (order_id integer NOT NULL, item_id integer REFERENCES t_items (id), amount numeric,
                       CONSTRAINT amount_positive CHECK (amount > 0));
CREATE UNIQUE INDEX t_orders_pair ON t_orders (order_id, item_id);
CREATE RULE r_orders_keep AS ON DELETE TO t_orders DO ALSO NOTHING;
CREATE TABLE t_truncated (k integer PRIMARY KEY, v text);
INSERT INTO t_truncated VALUES (1, 'a');
TRUNCATE t_truncated;
CREATE VIEW v_items AS SELECT id, name FROM t_items;
CREATE SEQUENCE s_numbers;
CREATE FUNCTION f_touch() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RETURN NEW; END$$;
CREATE TRIGGER tr_items_before BEFORE INSERT OR UPDATE ON t_items FOR EACH ROW EXECUTE FUNCTION f_touch();
CREATE FUNCTION f_add(integer, integer) RETURNS integer LANGUAGE sql AS 'SELECT $1 + $2';
CREATE AGGREGATE a_sum (integer) (SFUNC = f_add, STYPE = integer);
CREATE OPERATOR ### (LEFTARG = integer, RIGHTARG = integer, FUNCTION = f_add);
CREATE TYPE ty_mood AS ENUM ('sad', 'ok');
