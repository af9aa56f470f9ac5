rem A script with every kind of statement

function Twice(n)
  Twice = n * 2
end function

sub Greet(name$)
  print "Hello, " + name$ + "\n\"quoted\"" ; 3.14
END SUB

dim total as integer
for i = 1 to 10 step 2
  if i mod 3 <> 0 and not (i >= 7) then
    total = total + Twice(i) ^ 2
  else
    total = total - .5
  endif
next
loop1:
do
  input x
loop until x <= 0 or x xor 1
while total > 0 : total = total / 2 : wend
dialog "Values"
enddialog
beep
cls
View.Clear
goto loop1 ' back to the start
end
