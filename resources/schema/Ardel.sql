-- Client tables of "Ardel.db": recording-schedule templates, users and their rights.
-- The readers read by position where they select all columns: keep the column order.

CREATE TABLE TCfg_RecordScheduleTemplate (
    "No" INTEGER PRIMARY KEY,               -- 0 template number, 1 to 66
    Name TEXT                               -- 1 empty: the editor shows its own default text
);

CREATE TABLE TCfg_RecordSchedule (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    DayOfWeek INTEGER,                      -- 1 0 Monday .. 6 Sunday, 7 holiday
    TemplateNo INTEGER                      -- 2
);
CREATE INDEX IX_RecordSchedule_Template ON TCfg_RecordSchedule (TemplateNo, DayOfWeek);

CREATE TABLE TCfg_RecordingTime (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    BeginTime TEXT,                         -- 1 "HH:MM:SS"
    EndTime TEXT,                           -- 2 "HH:MM:SS"
    RecordType INTEGER,                     -- 3
    RecordScheduleLSH INTEGER               -- 4
);
CREATE INDEX IX_RecordingTime_Day ON TCfg_RecordingTime (RecordScheduleLSH, BeginTime);

CREATE TABLE TInfo_User (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Name TEXT,                              -- 1
    Password TEXT,                          -- 2 protected form, or clear text from older data
    "Type" INTEGER,                         -- 3
    LoginTimes INTEGER,                     -- 4
    LastLoginTime TEXT                      -- 5 "YYYY-MM-DD HH:MM:SS", local time
);

CREATE TABLE TInfo_UserPermission (
    UserLSH INTEGER,
    DeviceLSH INTEGER,                      -- NULL for a right without a device
    StreamLSH INTEGER,                      -- NULL for a right without a stream
    PermissionType INTEGER
);
CREATE INDEX IX_UserPermission_User ON TInfo_UserPermission (UserLSH, PermissionType);

-- The 66 templates: six groups of eleven. In each group the first is the whole-day
-- template, the second the business-day template (Monday to Friday); the record
-- group (1..11) and the capture group (56..66) have an alarm template third. The
-- other templates start empty. Spans carry the index of the group's record type
-- (type - 1): 0 in the record and capture groups, 3 to 6 in the groups 12, 23, 34
-- and 45; the alarm template records events (type 2, index 1).
WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t WHERE n < 66)
INSERT INTO TCfg_RecordScheduleTemplate ("No", Name) SELECT n, '' FROM t;

-- Eight day rows per template, in template and day order.
WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 7)
INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo)
SELECT d.n, t."No" FROM TCfg_RecordScheduleTemplate AS t, d ORDER BY t."No", d.n;

-- Whole day, every day and the holiday.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '00:00:00', '23:59:59',
       CASE (s.TemplateNo - 1) / 11 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN 5 WHEN 4 THEN 6 ELSE 0 END, s.LSH
FROM TCfg_RecordSchedule AS s WHERE (s.TemplateNo - 1) % 11 = 0 ORDER BY s.LSH;

-- Business days: Monday to Friday.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '00:00:00', '23:59:59',
       CASE (s.TemplateNo - 1) / 11 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN 5 WHEN 4 THEN 6 ELSE 0 END, s.LSH
FROM TCfg_RecordSchedule AS s WHERE (s.TemplateNo - 1) % 11 = 1 AND s.DayOfWeek < 5 ORDER BY s.LSH;

-- Alarm template of the record and capture groups: event recording all day.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '00:00:00', '23:59:59', 1, s.LSH
FROM TCfg_RecordSchedule AS s
WHERE (s.TemplateNo - 1) % 11 = 2 AND (s.TemplateNo - 1) / 11 IN (0, 5) ORDER BY s.LSH;
