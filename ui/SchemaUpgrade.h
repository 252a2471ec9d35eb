#pragma once

// The schema check and upgrade at every start: a fixed list of steps, each of which probes the
// database and, only when the probe fails, makes the change the probe looks for. Nothing is
// reported; a step that fails is tried again at the next start.
class SchemaUpgrade {
public:
    static void Run();

private:
    static void createSchoolAndFamilyTables();
    static void addEnrolmentColumns();
    static void upgradeStaffTables();
    static void upgradeStudentTables();
    static void createStatisticsViews();
    static void runSubsystemSteps();
    static void updateFeeTables();
};
