#pragma once

#include "domain/report/ExpectedRecordsForTest.h"
#include "files/ReportRun.h"
#include "files/ReportRunData.h"
#include "store/QtText.h"
#include "store/StoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace dornave::files::test {

using namespace domain::report::test;
using domain::report::ReportRow;

// Answers the run's questions from a queue and records every message as "caption|text".
class RecordingUi : public ReportRunUi {
public:
    QStringList shown;
    QList<bool> answers;
    bool progressVisible = false;
    qint64 progressTotal = 0;
    std::function<void()> whileShown; // runs while each message is shown

    void inform(Caption caption, const QString& text) override {
        shown << ToQString(domain::CaptionText(caption)) + u'|' + text;
        if (whileShown)
            whileShown();
    }
    bool ask(Caption caption, const QString& text) override {
        inform(caption, text);
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        return answers.takeFirst();
    }
    void showProgress(qint64, qint64 total) override {
        progressVisible = true;
        progressTotal = total;
    }
    void hideProgress() override { progressVisible = false; }
};

inline QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A file's expected bytes: every record followed by CR LF.
inline QByteArray FileOf(std::initializer_list<std::string> records) {
    QByteArray bytes;
    for (const std::string& r : records)
        bytes += QByteArray::fromStdString(r) + "\r\n";
    return bytes;
}

// Every row of every table a run may change, in stored order.
inline QString Dump(store::Database& db) {
    QString text;
    for (const char* table :
         {"tetelek", "tgyes_tetelek", "gyed_tetelek", "korrekcio", "tgyes_korrekcio",
          "gyed_korrekcio", "naplo", "tgyes_naplo", "gyed_naplo", "havi", "torzs"}) {
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        text += QLatin1String(table) + u'\n';
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            text += values.join(u'|') + u'\n';
        }
    }
    return text;
}

// The first column of every row the query gives, as text.
inline QStringList Column(store::Database& db, const QString& sql) {
    QStringList values;
    QSqlQuery q = db.exec(sql);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

inline QStringList PeriodLog(store::Database& db, domain::CaseKind kind) {
    QStringList rows;
    for (const domain::PeriodLogRow& r : store::PeriodLogRepository(db, kind).rows())
        rows << QStringLiteral("%1/%2/%3/%4")
                    .arg(QString::fromStdString(r.ev))
                    .arg(r.negyed)
                    .arg(r.sorszam)
                    .arg(r.zart);
    return rows;
}

// The third quarter of 2023, open in every kind, with new records of every kind, corrections and
// the monthly rows of September.
inline void AddThirdQuarter(store::Database& db) {
    AddEmployer(db);
    for (CaseKind kind : domain::kAllCaseKinds)
        AddPeriod(db, kind, "2023", 2, 10, 1);
    AddPeriod(db, CaseKind::Incapacity, "2023", 3, 17, 0);
    AddPeriod(db, CaseKind::Csed, "2023", 3, 42, 0);
    AddPeriod(db, CaseKind::Gyed, "2023", 3, 7, 0);

    AddCase(db, CaseKind::Incapacity, IncapacityRow()); // 2023/3/17
    AddCase(db, CaseKind::Incapacity, With(With(IncapacityRow(), "negyed", "1"), "sorszam", 5));
    AddCase(db, CaseKind::Incapacity,
            With(With(With(IncapacityRow(), "ev", "2022"), "negyed", "4"), "sorszam", 90));
    // Made in this quarter: 2023/1/5 and, of the year before, 2022/4/90. The entry made in the
    // third quarter of 2024 belongs to that quarter's file, though its record is of 2023.
    AddCorrection(db, CaseKind::Incapacity, "2023", "1", 5, "2023", "3");
    AddCorrection(db, CaseKind::Incapacity, "2023", "1", 5, "2024", "3");
    AddCorrection(db, CaseKind::Incapacity, "2022", "4", 90, "2023", "3");

    AddCase(db, CaseKind::Csed, With(With(CsedRow(), "ev", "2023"), "negyed", "3"));
    AddCase(db, CaseKind::Csed,
            With(With(With(CsedRow(), "ev", "2023"), "negyed", "2"), "sorszam", 40));
    AddCorrection(db, CaseKind::Csed, "2023", "2", 40, "2023", "3");

    AddCase(db, CaseKind::Gyed, With(With(GyedRow(), "ev", "2023"), "negyed", "3"));
    AddCase(db, CaseKind::Gyed,
            With(With(With(GyedRow(), "ev", "2023"), "negyed", "1"), "sorszam", 3));
    AddCorrection(db, CaseKind::Gyed, "2023", "1", 3, "2023", "3");

    AddHavi(db, HaviRow("202309"), "0");
    AddHavi(db, With(HaviRow("202309"), "FOGL_JELL", "2"), "0");
    AddHavi(db, HaviRow("202308"), "1"); // another month's unchecked row blocks nothing here
}

inline const QString kNyilv = QStringLiteral("_0000001234");

// The files of the third quarter of 2023 as the fund reads them.
inline QByteArray ExpectedZw() {
    return FileOf({kPrefix + "3" + "00017" + kIncapacityTail + "5" + kIncapacityDays,
                   kPrefix + "1" + "00005" + kIncapacityTail + "7" + kIncapacityDays,
                   kPrefix + "4" + "00090" + kIncapacityTail + "7" + kIncapacityDays});
}
inline QByteArray ExpectedCw() {
    return FileOf({kPrefix + "3" + "0042" + "1" + kCsedPerson + "2" + kCsedRest,
                   kPrefix + "2" + "0040" + "3" + kCsedPerson + kCsedRest});
}
inline QByteArray ExpectedGw() {
    return FileOf(
        {kPrefix + "3" + "0007" + "2" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + kGyedEnd,
         kPrefix + "1" + "0003" + "3" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + "     0.00" +
             "     0.00" + kGyedEnd});
}

// File name -> expected bytes of a complete quarterly run of 2023/3.
inline QList<std::pair<QString, QByteArray>> ExpectedThirdQuarterFiles() {
    return {{"ES23091" + kNyilv + ".TXT", FileOf({ExpectedHaviRecord(2023, "202309", '1')})},
            {"ES23092" + kNyilv + ".TXT", FileOf({ExpectedHaviRecord(2023, "202309", '2')})},
            {"ES23093" + kNyilv + ".TXT", QByteArray()},
            {"ZW2303" + kNyilv + ".txt", ExpectedZw()},
            {"CW2303" + kNyilv + ".txt", ExpectedCw()},
            {"GW2303" + kNyilv + ".txt", ExpectedGw()}};
}

// A kind whose file stops: what is arranged in the database or the destination folder, and the
// message that stops it.
struct StopCase {
    const char* name;
    std::function<void(store::Database&, const QDir& folder)> arrange;
    QString message;
};

// Arranges a file under `name` in the destination folder.
inline auto NameTakenIn(const QString& name) {
    return [name](store::Database&, const QDir& folder) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    };
}

// A fresh database with a destination folder and a working directory beside it.
class ReportRunTest : public store::testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dest")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work")));
    }
    void TearDown() override {
        EXPECT_TRUE(ui.answers.isEmpty()) << "answers queued for questions that never came";
    }

    // A fresh database and empty folders for the next case of a table.
    void Reset() {
        TearDown();
        db.close();
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        ui = RecordingUi{};
        SetUp();
    }

    ReportRunResult Run(ReportType type, int year, int period, bool overwrite = false) {
        ReportRun run(db, work, ui);
        run.setFreeSpaceProbe([this](const QString& folder) {
            EXPECT_EQ(folder, work);
            return freeSpace;
        });
        return run.run({type, year, period, dest, overwrite});
    }
    // Another connection takes the database's write lock, as another program writing would.
    void holdWriteLock() {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOther);
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    void releaseWriteLock() {
        if (!QSqlDatabase::contains(kOther))
            return;
        QSqlDatabase::database(kOther).close();
        QSqlDatabase::removeDatabase(kOther);
    }

    QString destFile(const QString& name) const { return QDir(dest).filePath(name); }
    QString mentFile(const QString& name) const { return QDir(work).filePath("ment/" + name); }
    QStringList destFiles() const { return QDir(dest).entryList(QDir::Files, QDir::Name); }

    static inline const QString kOther = QStringLiteral("other");
    QString dest = dir.filePath(QStringLiteral("dest"));
    QString work = dir.filePath(QStringLiteral("work"));
    qint64 freeSpace = qint64(1) << 40;
    RecordingUi ui;
};

} // namespace dornave::files::test
