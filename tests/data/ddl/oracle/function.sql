-- Drop the function GET_SAL
DROP FUNCTION APP.GET_SAL
/
-- Creation of function GET_SAL
CREATE OR REPLACE 
FUNCTION APP.get_sal(p_id IN APP.emp.id%TYPE) RETURN NUMBER IS
  v_text VARCHAR2(100) := 'first

third';
	
BEGIN
  RETURN APP.pay.sal(p_id);
END;
/
GRANT EXECUTE ON APP.GET_SAL TO CLERK WITH GRANT OPTION
/
