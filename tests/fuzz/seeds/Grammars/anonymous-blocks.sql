DECLARE
  x NUMBER;
BEGIN
  BEGIN
    NULL;
  END;
  /* comment */ -- line comment
  x := 'it''s';
END;
/
