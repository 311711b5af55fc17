/*
 * Opens the form on GYED records already in the database and follows them through modification,
 * correction and the lookup of a person by TAJ. SetUp stores one record with the key 2012, fourth
 * quarter, serial 1, and the tests refer to it by that key. A modification rewrites that row,
 * while a correction leaves it alone and adds a row in the period now open. stored() tells the
 * opener afterwards whether anything was saved.
 */
#include "ChildcareFormTest.h"

#include "domain/childcare/ChildcareTestRecords.h"
#include "store/ChildcareRecords.h"

#include <QCheckBox>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;
using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

// Starts from the valid GYED sample and sets what the tests compare. Dates and amounts are in the
// form the fields show, with points in dates and a decimal comma; the rows read back have hyphens
// and a decimal point.
ChildcareRecord StoredGyed() {
    ChildcareRecord rec = domain::testing::ValidGyed();
    rec.key = {2012, 4, 1};
    rec.taj = "123456788";
    rec.nev = "Tóth Júlia";
    rec.szul_dat = "1985.01.01";
    rec.bizt_jogv_tip = 8;
    rec.gytaj = "111111110";
    rec.gyeszul = "2010.03.01";
    rec.fk = "2010.09.01";
    rec.fv = "2012.03.31";
    rec.napalap = rec.napalap2 = rec.napalap3 = "  4900,00";
    rec.jovtip = "3";
    rec.teljossz = 1700000;
    rec.munkavk = "    .  .  ";
    return rec;
}

class TfrmgyStoredTest : public ChildcareFormTest {
protected:
    void SetUp() override {
        ChildcareFormTest::SetUp();
        store::PeriodLogRepository log(db, CaseKind::Gyed);
        // The log starts at 0 and counts the record appended next, which is why its serial is 1 in
        // the tests. The period has to exist before the record is appended.
        log.AppendPeriod("2012", 4, 0);
        store::ChildcareRecords(db, ChildcareKind::Gyed).append(StoredGyed());
    }
};

TEST_F(TfrmgyStoredTest, ModificationRewritesTheRecordInPlace) {
    ASSERT_TRUE(form().openForModification(ChildcareKind::Gyed, {2012, 4, 1}));
    showForm();
    EXPECT_EQ(form().windowTitle(), "MÓDOSÍTÁS");
    EXPECT_EQ(label("label31"), "2012");
    EXPECT_EQ(label("label30"), "NEGYEDIK");
    EXPECT_EQ(label("label29"), "1");
    EXPECT_EQ(Focused(), field("metaj"));
    EXPECT_EQ(field<TajEdit>("metaj")->taj(), "123456788");
    EXPECT_EQ(field<QLineEdit>("meev")->text(), "1985.01.01");
    EXPECT_EQ(field<QComboBox>("cbjogvtip")->currentIndex(), 6); // code 8
    EXPECT_EQ(field<QLineEdit>("enapi2")->text(), "  4900,00");
    EXPECT_FALSE(field("enapi2")->isEnabled()); // never in a modification
    // 122 days from September to December 2010, 365 in 2011 and 91 up to the end of March 2012, a
    // leap year: 578 with both end days.
    EXPECT_EQ(form().napok(), 578);

    auto* nev = field<QLineEdit>("nev");
    FocusField(nev);
    // Emptied first, so that the typed name replaces the old one.
    nev->clear();
    enter("nev", QStringLiteral("Tóth Júlia Anna"));
    field<QPushButton>("btnrogz")->click();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(form().stored());

    const QList<store::Row> stored = rows(CaseKind::Gyed);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].value("nev").toString(), QStringLiteral("Tóth Júlia Anna"));
    EXPECT_EQ(stored[0].value("sorszam").toInt(), 1);
    EXPECT_EQ(stored[0].value("napalap2").toString(), "  4900.00");
    // A modification counts no new record: the serial is still 1.
    EXPECT_EQ(logSerial(CaseKind::Gyed), 1);
}

TEST_F(TfrmgyStoredTest, CorrectionStoresANewRecordOfTheOpenPeriod) {
    // With the fourth quarter of 2012 closed, the period open for entry is the first quarter of
    // 2013, and its serials start again at 1.
    store::PeriodLogRepository(db, CaseKind::Gyed).ClosePeriod("2012", 4);
    const auto open = OpenPeriodForEntry(db, CaseKind::Gyed, nullptr, [] {});
    ASSERT_TRUE(open);
    ASSERT_TRUE(form().openForCorrection(ChildcareKind::Gyed, {2012, 4, 1}, *open));
    showForm();
    EXPECT_EQ(form().windowTitle(), "KORREKCIÓ");
    EXPECT_EQ(label("label31"), "2013");
    EXPECT_EQ(label("label30"), "ELSŐ");
    EXPECT_EQ(label("label29"), "1");
    EXPECT_EQ(field<QLineEdit>("nev")->text(), QStringLiteral("Tóth Júlia"));
    // A correction of a mode-"3" GYED record may change its later daily bases.
    EXPECT_TRUE(field("enapi2")->isEnabled());
    EXPECT_FALSE(form().stored());

    field<QPushButton>("btnrogz")->click();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(form().stored());
    const QList<store::Row> stored = rows(CaseKind::Gyed);
    // The corrected record stays as the first row and the new one follows it with the key of 2013.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].value("ev").toString(), "2013");
    EXPECT_EQ(stored[1].value("negyed").toString(), "1");
    EXPECT_EQ(stored[1].value("sorszam").toInt(), 1);
    EXPECT_EQ(stored[1].value("gyedfk").toString(), "2010-09-01");
    EXPECT_EQ(logSerial(CaseKind::Gyed), 1);
    // Stored with the new record: the correction entry of the corrected one.
    EXPECT_EQ(store::CaseRepository(db, CaseKind::Gyed).qKorr_uj({2012, 4, 1}), 1);
}

TEST_F(TfrmgyStoredTest, MissingRecordIsNotOpened) {
    boxes.answer(MessageBox::Answer::Ok);
    // SetUp stores serial 1 only, so serial 2 of the same period is not found.
    EXPECT_FALSE(form().openForModification(ChildcareKind::Gyed, {2012, 4, 2}));
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Nincs ilyen tétel!"});
}

TEST_F(TfrmgyStoredTest, TajFillsThePersonFromTheNewestRecordOfTheFormsKind) {
    // Has the same TAJ as the stored GYED record but another name and birth date, so the filled
    // fields reveal which of the two was used.
    ChildcareRecord csed = StoredGyed();
    csed.kind = ChildcareKind::Csed;
    csed.key = {2023, 3, 1};
    csed.nev = "Tóth Júlia CSED";
    csed.szul_dat = "1985.02.02";
    csed.varhszul = "2023.07.20";
    csed.fk = "2023.07.01";
    csed.fv = "2023.09.30";
    // The period is left open, because the CSED cases in the loop below ask for an open period.
    store::PeriodLogRepository(db, CaseKind::Csed).AppendPeriod("2023", 3, 0);
    store::ChildcareRecords(db, ChildcareKind::Csed).append(csed);
    // Known only from an incapacity case.
    store::CaseRepository(db, CaseKind::Incapacity)
        .append({{"ev", "2023"},
                 {"negyed", "1"},
                 {"sorszam", 1},
                 {"taj", "234567898"},
                 {"nev", "Fehér Béla"},
                 {"nem", "1"},
                 {"szul_dat", "1970-03-03"}});

    struct Case {
        ChildcareKind kind;
        const char* taj;
        QString nev;
        QString birth;
        // The index expected in the list, not the stored code: code 1 is index 0, and -1 means
        // nothing is chosen, as in both CSED cases.
        int sex;
    } cases[] = {
        {ChildcareKind::Gyed, "123456788", QStringLiteral("Tóth Júlia"), "1985.01.01", 1},
        {ChildcareKind::Csed, "123456788", QStringLiteral("Tóth Júlia CSED"), "1985.02.02", -1},
        {ChildcareKind::Gyed, "234567898", QStringLiteral("Fehér Béla"), "1970.03.03", 0},
        {ChildcareKind::Csed, "234567898", QStringLiteral("Fehér Béla"), "1970.03.03", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taj);
        const auto kind = c.kind == ChildcareKind::Csed ? CaseKind::Csed : CaseKind::Gyed;
        // A new window for each case, so that no person filled in by the case before is left in
        // the fields. From here on form() returns the new one.
        newForm().openForNew(c.kind, *OpenPeriodForEntry(db, kind, nullptr, [] {}));
        showForm();
        enter("metaj", c.taj);
        EXPECT_EQ(field<QLineEdit>("nev")->text(), c.nev);
        EXPECT_EQ(field<QLineEdit>("meev")->text(), c.birth);
        EXPECT_EQ(field<QComboBox>("cbnem")->currentIndex(), c.sex);
    }
}

} // namespace
