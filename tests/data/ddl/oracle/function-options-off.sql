CREATE 
FUNCTION get_sal(p_id IN APP.emp.id%TYPE) RETURN NUMBER IS
  v_text VARCHAR2(100) := 'first

third';
	
BEGIN
  RETURN APP.pay.sal(p_id);
END;
/
