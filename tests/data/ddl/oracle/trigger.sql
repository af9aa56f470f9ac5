-- Drop the trigger EMP_BIU
DROP TRIGGER APP.EMP_BIU
/
-- Creation of trigger EMP_BIU
CREATE OR REPLACE TRIGGER APP.EMP_BIU
BEFORE insert or update of "Sal" on emp
for each row
WHEN (new.sal > 0)
BEGIN
  :new.changed := SYSDATE;

  NULL;
END;
/
GRANT DEBUG ON APP.EMP_BIU TO AUDITOR
/
