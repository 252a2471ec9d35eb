#include "ReportSchema.h"

#include "ModuleSchema.h"

using ModuleSchema::Ensure;
using ModuleSchema::TryExecute;

namespace {

// A view is probed with a condition no row meets: SQLite still checks that the view and all it
// reads exist, but counts nothing, so the start takes as long for a large school as for a small one.
QString viewProbe(const char* view)
{
    return QStringLiteral("SELECT * FROM %1 where 0").arg(QLatin1String(view));
}

// Each view reads the one made before it, so their order is fixed.
void createStatisticsViews()
{
    Ensure(viewProbe("QSEL_ALL_STUDENT_IDS"),
           {"CREATE VIEW QSEL_ALL_STUDENT_IDS AS SELECT Students.id From students WHERE [deleted]=false"});
    // Made anew at every start, so that its definition is this one whatever an older database held.
    // A file that may only be read keeps the view it has, which serves as well.
    if (ModuleSchema::Probe(viewProbe("QSEL_ALL_NATIONALITY_IDS")))
        TryExecute("DROP VIEW QSEL_ALL_NATIONALITY_IDS");
    if (!TryExecute("CREATE VIEW QSEL_ALL_NATIONALITY_IDS AS "
                    "SELECT coalesce(enr.ef02,0) AS id FROM QSEL_ALL_STUDENT_IDS AS ids "
                    "LEFT JOIN EnrolmentForm AS enr ON (enr.idstudent=ids.id and enr.deleted=false)"))
        ModuleSchema::Expect(viewProbe("QSEL_ALL_NATIONALITY_IDS"));
    Ensure(viewProbe("QSEL_NATIONALITY_COUNT"),
           {"CREATE VIEW QSEL_NATIONALITY_COUNT AS SELECT id, count(id) as cnt FROM QSEL_ALL_NATIONALITY_IDS GROUP BY id"});
    Ensure(viewProbe("QSEL_NAT_STAT"),
           {"CREATE VIEW QSEL_NAT_STAT AS SELECT nat.name, qsel.* FROM QSEL_NATIONALITY_COUNT as qsel "
            "LEFT JOIN Nationalities as nat ON (qsel.id = nat.id and nat.deleted=false)"});
    // Today's day number from SQLite's own clock (day 0 is 30 December 1899, julian day 2415018.5),
    // so that any SQLite tool can read the view. A view of an older database that asked for a
    // function of the program cannot be read any more and is made anew.
    Ensure(viewProbe("QSEL_RUNNING_CLASSES"),
           {"DROP VIEW IF EXISTS QSEL_RUNNING_CLASSES",
            "CREATE VIEW QSEL_RUNNING_CLASSES AS "
            "SELECT id From Classes WHERE [deleted]=False "
            "And [start]<=(julianday(date('now','localtime')) - 2415018.5) "
            "And (julianday(date('now','localtime')) - 2415018.5)<=[end]"});
    Ensure(viewProbe("QSEL_ENROLLED_STUDENTS"),
           {"CREATE VIEW QSEL_ENROLLED_STUDENTS AS "
            "SELECT idstudent From StudentClass "
            "WHERE [deleted]=false and [idclass] in (SELECT * FROM QSEL_RUNNING_CLASSES)"});
    Ensure(viewProbe("QSEL_STUDENTS_PER_CLASS"),
           {"CREATE VIEW QSEL_STUDENTS_PER_CLASS AS "
            "SELECT count(idclass) as cnt, idclass FROM StudentClass  WHERE deleted=false GROUP BY idclass"});
    Ensure(viewProbe("QSEL_CLASS_STAT"),
           {"CREATE VIEW QSEL_CLASS_STAT AS "
            "SELECT [level], qsel.* FROM QSEL_STUDENTS_PER_CLASS AS qsel "
            "LEFT JOIN Classes AS cls ON (qsel.idclass=cls.id and cls.deleted=false)"});
}

}

namespace ReportSchema {

SchemaSteps Steps()
{
    return {{QStringLiteral("statistics views"), createStatisticsViews}};
}

}
