/*
 * Exercises ImportDosExport, which loads a text export into the incapacity tables and reports an
 * outcome, a severity, a message and counts. The first test follows one good file through records,
 * correction entries, period logs, master data and the backup. The others show that existing
 * settings are kept, that a refused file changes nothing, and that the import wants the incapacity
 * records and their log empty. The current date is passed in as kToday, so results do not depend
 * on the day the tests run.
 */
#include "store/DosImport.h"
#include "StoreTestSupport.h"
#include "store/CaseRepository.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"

#include <QCryptographicHash>
#include <QDir>

using namespace dornave::store;
using namespace dornave::store::testing;
using dornave::domain::CaseKind;
using dornave::domain::PeriodLogRow;
using Outcome = DosImportResult::Outcome;
using Severity = DosImportResult::Severity;

namespace {

// The macro is a string literal that the compiler joins with "/dos/". The file need not exist:
// nincs_ilyen.txt is used to get the unreadable case.
QString Fixture(const char* name) {
    return QStringLiteral(DORNAVE_TEST_DATA_DIR "/dos/") + QLatin1String(name);
}

// Lies in the second quarter of 2007, which is where the logs of kinds without imported records
// start.
const QDate kToday(2007, 5, 10);

// Writes each row as its values joined by '|'. NULL becomes a word, so that it differs from an
// empty text, and blanks are kept so that padding can be checked.
QStringList Rows(const QList<Row>& rows, const QStringList& columns) {
    QStringList out;
    for (const Row& r : rows) {
        QStringList values;
        for (const QString& c : columns)
            values << (r.value(c).isNull() ? QStringLiteral("NULL") : r.value(c).toString());
        out << values.join(u'|');
    }
    return out;
}

class DosImport : public StoreTest {
protected:
    // Reads the file itself and not through the connection, so a test closes db before calling it.
    QByteArray digest() {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    CaseRepository cases() { return CaseRepository(db, CaseKind::Incapacity); }
};

} // namespace

TEST_F(DosImport, CarriesCasesAndDeletionsOverAndRebuildsThePeriodLog) {
    const DosImportResult r = ImportDosExport(db, Fixture("zart_ceg.txt"), kToday);
    ASSERT_TRUE(r.imported()) << r.message.toStdString();
    EXPECT_EQ(r.cases, 8);
    EXPECT_EQ(r.deletions, 3);

    // Names keep their padding to 50 characters: "Kovács Éva" has 10 and 40 blanks, "Őri Ödön" has
    // 8 and 42. Letter case and the apostrophe in O'Brien also come through unchanged.
    EXPECT_EQ(Rows(cases().all(), {"ev", "negyed", "sorszam", "nev", "floppy"}),
              QStringList({"2005|3|101|Kovács Éva" + QString(40, u' ') + "|1",
                           "2005|3|102|Őri Ödön" + QString(42, u' ') + "|1",
                           "2005|4|103|Nagy Ilona" + QString(40, u' ') + "|1",
                           "2005|4|104|Szabó Anna" + QString(40, u' ') + "|1",
                           "2005|4|105|Tóth Béla" + QString(41, u' ') + "|1",
                           "2006|1|1|kovács éva" + QString(40, u' ') + "|1",
                           "2006|2|2|Kiss Péter" + QString(40, u' ') + "|0",
                           "2006|2|3|O'Brien Mária" + QString(37, u' ') + "|0"}));
    // Columns as the DOS program exported them: blanks that mean nothing give NULL or "0".
    EXPECT_EQ(Rows(cases().find({2005, 3, 102}),
                   {"taj",         "nem",        "szul_dat",  "bizt_jogv_tip", "feor_kod",
                    "ker_kat",     "ker_kezd",   "ker_veg",   "betegszab",     "hatvan",
                    "szamf_ossz",  "akt_passz",  "passz_nap", "tap_jel",       "gy_taj",
                    "gy_szul_dat", "egyeb_jogv", "ell_tip",   "tap_alap",      "tp_osszeg"}),
              QStringList({"111111110|1|1965-01-01|16|NULL|2|2005-08-01|2005-08-10|0|10|80000|0|0|"
                           "0|NULL|NULL|1|2|     0.00|0"}));
    // Fills gy_taj and gy_szul_dat, which were NULL in record 102, and leaves egyeb_jogv and
    // ell_tip NULL, which were filled there. In both records tap_alap stays a text of nine
    // characters with its leading blanks.
    EXPECT_EQ(Rows(cases().find({2005, 4, 104}),
                   {"akt_passz", "passz_nap", "tap_jel", "gy_taj", "gy_szul_dat", "egyeb_jogv",
                    "ell_tip", "tap_alap", "tp_osszeg"}),
              QStringList({"2|3|2|444444440|2005-03-01|NULL|NULL|  1800.00|15000"}));

    // Entries of the open quarter count as not reported, by the period they were made in.
    EXPECT_EQ(Rows(cases().corrections(), {"ev", "negyed", "sorszam", "k_floppy", "k_ev", "k_nev"}),
              QStringList({"2005|3|101|0|2006|2", "2005|4|104|1|2006|1", "2006|1|1|0|2006|2"}));

    // Each quarter's row gets the highest serial among its imported records: 102, 105, 1 and 3.
    // The last quarter, whose records are not yet reported, stays open with flag 0.
    EXPECT_EQ(PeriodLogRepository(db, CaseKind::Incapacity).rows(),
              (QList<PeriodLogRow>{
                  {"2005", 3, 102, 1}, {"2005", 4, 105, 1}, {"2006", 1, 1, 1}, {"2006", 2, 3, 0}}));
    // The export brings no records of these kinds, so their logs start with an open row for the
    // quarter of kToday and serial 0.
    for (CaseKind kind : {CaseKind::Csed, CaseKind::Gyed})
        EXPECT_EQ(PeriodLogRepository(db, kind).rows(), (QList<PeriodLogRow>{{"2007", 2, 0, 0}}));
    const auto master = MasterDataRepository(db).first();
    // first() may come back empty, so this has to stop the test before master is dereferenced.
    ASSERT_TRUE(master);
    EXPECT_EQ(master->nyilv_szam, "1502345678");
    EXPECT_TRUE(master->ado.isEmpty());
    EXPECT_EQ(master->kif, 1);
    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList(QDir::Files).size(), 1);
}

TEST_F(DosImport, LeavesWhatTheUserSetUpAlready) {
    // Master data and a log of another kind do not block the import, as only incapacity data
    // counts for that; the import has to go through and leave both alone.
    MasterDataRepository(db).save({"12345676123", "9999999999", {}, "Cég", {}, 1});
    PeriodLogRepository(db, CaseKind::Csed).AppendPeriod("2006", 3, 4);
    ASSERT_TRUE(ImportDosExport(db, Fixture("zart_ceg.txt"), kToday).imported());
    EXPECT_EQ(MasterDataRepository(db).count(), 1);
    EXPECT_EQ(MasterDataRepository(db).first()->nyilv_szam, "9999999999");
    EXPECT_EQ(PeriodLogRepository(db, CaseKind::Csed).rows(),
              (QList<PeriodLogRow>{{"2006", 3, 4, 0}}));
    // This kind was not set up beforehand, so it still gets its starting row.
    EXPECT_EQ(PeriodLogRepository(db, CaseKind::Gyed).rows(),
              (QList<PeriodLogRow>{{"2007", 2, 0, 0}}));
}

TEST_F(DosImport, ARefusedFileLeavesTheDatabaseByteForByteUnchanged) {
    struct Case {
        const char* file;
        Outcome outcome;
        Severity severity;
        QString message;
    } refusals[] = {
        {"wrong_length.txt", Outcome::Refused, Severity::Information,
         "Csak 3.0/4.0 verziójú állomány importálható!"},
        {"bad_number.txt", Outcome::Refused, Severity::Error,
         "Az import fájl 4. sorának betegszab mezője (112–113. karakter: „1O”) nem alakítható "
         "át. Az importálás leállt, nem lett importálva semmi!"},
        {"nincs_ilyen.txt", Outcome::Unreadable, Severity::Error, "File I/O error."},
    };
    // Closed before hashing, so that the bytes on disk are the final ones, and reopened for the
    // imports.
    db.close();
    const QByteArray before = digest();
    db.open(path(), kPassword);
    // The refusals run one after another on the same database. bad_number.txt fails only at its
    // fourth line, so the lines before it must leave nothing behind either.
    for (const Case& c : refusals) {
        const DosImportResult r = ImportDosExport(db, Fixture(c.file), kToday);
        EXPECT_EQ(r.outcome, c.outcome) << c.file;
        EXPECT_EQ(r.severity, c.severity) << c.file;
        EXPECT_EQ(r.message, c.message) << c.file;
    }
    db.close();
    // Comparing the whole file also shows changes outside the tables that the import fills.
    EXPECT_EQ(digest(), before);
    // The backup folder does not exist, so a refused import makes no backup, unlike the successful
    // one above.
    EXPECT_FALSE(QDir(dir.filePath("mentes")).exists());
}

TEST_F(DosImport, IsRefusedWhileIncapacityRecordsOrTheirLogExist) {
    // Uses the good file, so the refusal can only come from what the database already holds. That
    // file would bring three correction entries, hence the check that there are none.
    const auto refused = [this] {
        const DosImportResult r = ImportDosExport(db, Fixture("zart_ceg.txt"), kToday);
        EXPECT_EQ(r.outcome, Outcome::NotEmpty);
        EXPECT_EQ(r.severity, Severity::Information);
        EXPECT_EQ(r.message, "Csak üres adatbázisba lehet importálni!");
        EXPECT_EQ(cases().corrections().size(), 0);
    };
    cases().append({{"ev", "2020"}, {"negyed", "1"}, {"sorszam", 1}});
    refused();
    // With the record gone, the second refusal rests on the log row alone, even though its serial
    // is 0.
    cases().remove({2020, 1, 1});
    PeriodLogRepository(db, CaseKind::Incapacity).AppendPeriod("2020", 1, 0);
    refused();
}
