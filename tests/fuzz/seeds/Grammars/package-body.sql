CREATE OR REPLACE PACKAGE BODY emp_pkg AS
  TYPE t_tab IS TABLE OF emp%ROWTYPE INDEX BY PLS_INTEGER;
  CURSOR c_emp (p_dept NUMBER) IS SELECT * FROM emp WHERE deptno = p_dept;
  g_count NUMBER := 0;
  no_rows EXCEPTION;
  FUNCTION total (p_dept IN NUMBER) RETURN NUMBER IS
    v_sum NUMBER;
  BEGIN
    SELECT SUM(sal) INTO v_sum FROM emp WHERE deptno = p_dept;
    RETURN v_sum;
  EXCEPTION
    WHEN no_data_found THEN RETURN 0;
    WHEN OTHERS THEN RAISE;
  END total;
  PROCEDURE raise_all (p_pct NUMBER) IS
  BEGIN
    <<outer_loop>>
    FOR r IN c_emp(10) LOOP
      UPDATE emp SET sal = sal * (1 + p_pct / 100) WHERE empno = r.empno;
    END LOOP outer_loop;
  END;
END emp_pkg;
