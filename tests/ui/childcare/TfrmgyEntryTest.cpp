/*
 * Types new childcare cases into the form as a user would, and compares the focus, the field
 * colours, the message boxes and the stored rows with what is expected. A test first opens a
 * period with a given last serial, then shows the form, fills it with enter() or by setting fields
 * directly, and ends with the record or the close button. Answers to message boxes are queued in
 * boxes before the step that raises them, and reactivate() gives the window back its focus
 * afterwards. Both CSED and GYED are covered, since they differ in fields, labels and rules.
 */
#include "ChildcareFormTest.h"

#include "domain/childcare/ChildcareTestRecords.h"
#include "domain/childcare/MonthlyComputation.h"
#include "ui/common/DateEdit.h"
#include "ui/common/ErrorPage.h"

#include <QPlainTextEdit>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;
using domain::childcare::ChildcareKind;

namespace {

const QString kNext = QStringLiteral("Információ|Következő tétel bevitele mehet?");

class TfrmgyEntryTest : public ChildcareFormTest {
protected:
    // The log's last serial is 120, so the first record typed gets 121. The third quarter matters
    // too: status 2 is refused in it.
    void openCsed() {
        form().openForNew(ChildcareKind::Csed, openPeriod(CaseKind::Csed, "2023", 3, 120));
        showForm();
    }

    // A CSED case of the third quarter of 2023, typed field by field and ended with Enter.
    void typeCsedCase(const QString& taj, const QString& nev) {
        // The order of these lines is the form's own focus order for CSED, because enter() asserts
        // that the focus is already on the named field. A failed assertion there leaves only
        // enter(), not this method, so one misplaced field brings a run of further failures.
        enter("metaj", taj);
        enter("nev", nev);
        enter("estatus", "1");
        enter("cbnem", "2");
        enter("meev", "1990.05.05");
        enter("cbjogvtip", "1");
        enter("ejogvszam", "1");
        enter("megyvd", "2023.07.20");
        enter("megyszuldat", "2023.07.15");
        enter("mefolykezd", "2023.07.01");
        enter("mefolyveg", "2023.09.30");
        enter("eujra", "1");
        enter("etip", "1");
        // Leaving the field rewrites the amount to nine characters, padded on the left and with
        // two decimals.
        enter("enapi", "10000");
        EXPECT_EQ(field<QLineEdit>("enapi")->text(), " 10000,00");
        // From 2021.07.01 on CSED is paid at the whole daily base: 92 days.
        enter("ebio", "920000");
        // The focus ends on the record button, so the caller's next Enter presses it. Callers must
        // queue the answer to the question before that.
        EXPECT_EQ(Focused(), field("btnrogz"));
    }
};

TEST_F(TfrmgyEntryTest, CsedCasesTypedOneAfterTheOtherTakeConsecutiveSerials) {
    openCsed();
    EXPECT_EQ(form().windowTitle(), "ADATBEVITEL");
    EXPECT_EQ(label("Panel9"), "CSED");
    EXPECT_EQ(label("tip"), "T");
    EXPECT_EQ(label("label31"), "2023");
    EXPECT_EQ(label("label30"), "HARMADIK");
    EXPECT_EQ(label("label3"), "0000001234");
    EXPECT_EQ(label("label29"), "121");
    EXPECT_EQ(label("label_mefolykezd"), "CSED folyósítás kezdete");
    EXPECT_EQ(label("label_eujra"), "CSED újraindítás");
    EXPECT_EQ(field("metaj")->accessibleName(), "TAJ:");

    typeCsedCase("123456788", QStringLiteral("Kiss Éva"));
    // 31 days of July, 31 of August and 30 of September: both the first and the last day count.
    EXPECT_EQ(form().napok(), 92);
    // Yes keeps the window open for the next case: the record is stored, the serial shown goes
    // from 121 to 122 and the fields are emptied.
    boxes.answer(MessageBox::Answer::Yes);
    PressEnter(Focused());
    reactivate();
    EXPECT_EQ(shownTexts(), QStringList{kNext});
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(label("label29"), "122");
    EXPECT_EQ(Focused(), field("metaj"));
    EXPECT_EQ(field<QLineEdit>("nev")->text(), "");
    EXPECT_EQ(field<QLineEdit>("enapi")->text(), "     0,00");
    EXPECT_EQ(field<QComboBox>("cbnem")->currentIndex(), -1);
    EXPECT_EQ(FieldColours::of(field("ebio")), FieldColours::Colour::Accepted);

    // The second person is found among the stored records by the TAJ.
    enter("metaj", "123456788");
    EXPECT_EQ(field<QLineEdit>("nev")->text(), QStringLiteral("Kiss Éva"));
    EXPECT_EQ(field<QLineEdit>("meev")->text(), "1990.05.05");
    // Goes back to the first field, where typeCsedCase has to start. The name and birth date just
    // filled in are then typed over with those of another person.
    FocusField(field("metaj"));
    boxes.clearShown();
    typeCsedCase("234567898", QStringLiteral("Szabó Ágnes"));
    // No closes the window, but the case itself is still stored: two rows are expected below.
    boxes.answer(MessageBox::Answer::No);
    PressEnter(Focused());
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(shownTexts(), QStringList{kNext});

    const QList<store::Row> stored = rows(CaseKind::Csed);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].value("sorszam").toInt(), 121);
    EXPECT_EQ(stored[1].value("sorszam").toInt(), 122);
    EXPECT_EQ(logSerial(CaseKind::Csed), 122);
    const store::Row& first = stored[0];
    // Both sides are compared as strings, so numbers and texts can share one table and the type of
    // a column is not checked. Dates are expected with hyphens and the daily base with a decimal
    // point, unlike the text in the fields.
    const std::pair<const char*, QVariant> expected[] = {
        {"ev", "2023"},
        {"negyed", "3"},
        {"statusz", "1"},
        {"taj", "123456788"},
        {"nev", "Kiss Éva"},
        {"szul_dat", "1990-05-05"},
        {"bizt_jogv_tip", "1"},
        {"jogvisz", "1"},
        {"varhszul", "2023-07-20"},
        {"gyeszul", "2023-07-15"},
        {"tgysfk", "2023-07-01"},
        {"tgysfv", "2023-09-30"},
        {"ujra", "1"},
        {"vissza", "2"},
        {"napalap", " 10000.00"},
        {"jovtip", "1"},
        {"osszeg", 0},
        {"visszossz", 0},
        {"teljossz", 920000},
        {"floppy", "0"},
        {"Nem", "2"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(first.value(column).toString(), value.toString()) << column;
}

TEST_F(TfrmgyEntryTest, GyedCaseOverYearsStoresEveryDailyBase) {
    // A last serial of 0 makes this the first record of the period, with sorszam 1.
    form().openForNew(ChildcareKind::Gyed, openPeriod(CaseKind::Gyed, "2012", 4, 0));
    showForm();
    EXPECT_EQ(label("Panel9"), "GYED, ÖFD");
    EXPECT_EQ(label("tip"), "G");
    EXPECT_EQ(label("label_mefolykezd"), "GYED/ÖFD Folyósítás kezdete:");
    EXPECT_TRUE(field("enapi2")->isVisibleTo(&form()));
    // The typing below passes over this disabled field: after megytaj the focus goes straight to
    // megyszuldat.
    EXPECT_FALSE(field("megyvd")->isEnabled());
    EXPECT_FALSE(field("ebno")->isEnabled());

    enter("metaj", "123456788");
    enter("nev", QStringLiteral("Tóth Júlia"));
    enter("estatus", "1");
    enter("cbnem", "2");
    enter("meev", "1985.01.01");
    enter("cbjogvtip", "1");
    enter("ejogvszam", "1");
    enter("extra", "1");
    enter("iker", "2");
    enter("megytaj", "111111110");
    enter("megyszuldat", "2010.03.01");
    // Queued for the notice that comes on leaving mefolykezd with a start before 2013. The notice
    // does not refuse the date, as the next line typed already goes into mefolyveg.
    boxes.answer(MessageBox::Answer::Ok);
    enter("mefolykezd", "2010.09.01");
    reactivate();
    EXPECT_EQ(shownTexts(), QStringList{"Információ|A folyosítás kezdete kisebb, mint 2013!"});
    enter("mefolyveg", "2012.03.31");
    enter("eujra", "1");
    // Mode "3" fills the daily bases of the years from the start and locks them.
    enter("etip", "3");
    // The three daily bases are locked, so the focus skips them and lands on the amount.
    EXPECT_EQ(Focused(), field("ebio"));
    for (const char* name : {"enapi", "enapi2", "enapi3"}) {
        EXPECT_EQ(field<QLineEdit>(name)->text(), "  4900,00") << name;
        EXPECT_FALSE(field(name)->isEnabled()) << name;
    }
    // The amount is computed by the domain code from the form's own record. The test therefore
    // shows that the form accepts a matching amount, not that a particular number is right.
    const auto computed = domain::childcare::GyedWholePeriodAmounts(form().record());
    ASSERT_TRUE(computed);
    enter("ebio", QString::number(computed->benefit.Rounded()));
    // Drops the notice about 2013, so that the closing question is the one text left to compare.
    boxes.clearShown();
    boxes.answer(MessageBox::Answer::No);
    PressEnter(Focused());
    EXPECT_EQ(shownTexts(), QStringList{kNext});
    EXPECT_FALSE(form().isVisible());

    const QList<store::Row> stored = rows(CaseKind::Gyed);
    ASSERT_EQ(stored.size(), 1);
    const std::pair<const char*, QVariant> expected[] = {
        {"ev", "2012"},
        {"negyed", "4"},
        {"sorszam", 1},
        {"nem", "2"},
        {"gytaj", "111111110"},
        {"gyeszul", "2010-03-01"},
        {"vissza", "2"},
        {"gyedfk", "2010-09-01"},
        {"gyedfv", "2012-03-31"},
        {"gyes", "1"},
        {"napalap", "  4900.00"},
        {"napalap2", "  4900.00"},
        {"napalap3", "  4900.00"},
        {"jovtip", "3"},
        {"EXTRA", "1"},
        {"IKER", "2"},
        {"floppy", "0"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(stored[0].value(column).toString(), value.toString()) << column;
    // Checked apart from the table, because toString() gives an empty string for NULL and for
    // empty text alike.
    EXPECT_TRUE(stored[0].value("MUNKAVK").isNull());
    EXPECT_EQ(logSerial(CaseKind::Gyed), 1);
}

TEST_F(TfrmgyEntryTest, RefusedFieldsKeepTheFocus) {
    openCsed();
    // A wrong check digit: yellow, no message.
    enter("metaj", "123456789");
    EXPECT_EQ(Focused(), field("metaj"));
    EXPECT_EQ(FieldColours::of(field("metaj")), FieldColours::Colour::Faulty);
    FocusField(field("metaj"));
    enter("metaj", "123456788");

    // One attempt at a field: leaves tells whether the focus moves on, and an empty message means
    // that the refusal shows in the colour alone.
    struct Step {
        const char* field;
        QString typed;
        bool leaves;
        QString message = {};
    } steps[] = {
        {"nev", QStringLiteral("Kovács"), true},
        {"estatus", "", false, "Információ|Kitöltése kötelező!"},
        {"estatus", "2", false, "Információ|2-es csak a IV. negyedévben lehet!"},
        {"estatus", "1", true},
        {"cbnem", "", false, "Információ|Kitöltése kötelező!"},
        {"cbnem", "2", true},
        {"meev", "1990.05", false},
        {"meev", "1990.05.05", true},
        {"cbjogvtip", "5", false, "Információ|CSED-nél ez az érték nem választható!"},
        {"cbjogvtip", "1", true},
        {"ejogvszam", "", false, "Információ|A mező kitöltése kötelező"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.field);
        boxes.clearShown();
        // An answer is queued only for steps that raise a box.
        if (!step.message.isEmpty())
            boxes.answer(MessageBox::Answer::Ok);
        // Held before typing, because an accepted value moves the focus and the colour to check is
        // that of the field left behind.
        QWidget* before = field(step.field);
        enter(step.field, step.typed);
        reactivate();
        EXPECT_EQ(shownTexts(), step.message.isEmpty() ? QStringList() : QStringList{step.message});
        EXPECT_EQ(Focused() != before, step.leaves);
        EXPECT_EQ(FieldColours::of(before),
                  step.leaves ? FieldColours::Colour::Accepted : FieldColours::Colour::Faulty);
    }
    EXPECT_EQ(Focused(), field("ejogvszam"));
}

TEST_F(TfrmgyEntryTest, ModeRefusalKeepsTheFocusAndTypingResetsTheBases) {
    form().openForNew(ChildcareKind::Gyed, openPeriod(CaseKind::Gyed, "2023", 2, 10));
    showForm();
    auto* etip = field<QLineEdit>("etip");
    auto* enapi = field<QLineEdit>("enapi");
    // Fields set from code leave the focus where it is, so the test can go straight to etip
    // without typing the whole case.
    field<TajEdit>("metaj")->setTaj("123456788");
    field<QLineEdit>("extra")->setText("3");
    // A base other than zero, so that the reset is visible at the end.
    enapi->setText("  1234,00");
    FocusField(etip);
    boxes.answer(MessageBox::Answer::Ok);
    enter("etip", "5");
    reactivate();
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Nem megengedett érték!Csak 6 lehet!"});
    EXPECT_EQ(Focused(), etip);
    EXPECT_EQ(FieldColours::of(etip), FieldColours::Colour::Faulty);
    // The base is reset although the mode typed was refused.
    EXPECT_EQ(enapi->text(), "     0,00");
}

TEST_F(TfrmgyEntryTest, FaultyRecordShowsTheErrorPage) {
    openCsed();
    EXPECT_FALSE(errorPageShown());
    boxes.answer(MessageBox::Answer::Ok);
    // Records an untouched form, so the check finds the required fields empty.
    field<QPushButton>("btnrogz")->click();
    // The part before the bar is empty for this box, unlike the others.
    EXPECT_EQ(shownTexts(), QStringList{"|HIBA az ellenőrzéskor! Tekintse meg a Hibalistát!"});
    EXPECT_TRUE(errorPageShown());
    const QStringList lines = field<ErrorPage>("ts4")->lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "A SZÜLETÉSI ÉV NINCS KITÖLTVE!");
    EXPECT_TRUE(lines.contains("A STÁTUSZ NINCS KITÖLTVE!"));
    EXPECT_EQ(FieldColours::of(field("estatus")), FieldColours::Colour::Faulty);
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(rows(CaseKind::Csed).isEmpty());
    // A faulty record uses up no serial: the log stays at 120.
    EXPECT_EQ(logSerial(CaseKind::Csed), 120);
}

TEST_F(TfrmgyEntryTest, OngoingCaseOfTheFourthQuarterHasNoEnd) {
    form().openForNew(ChildcareKind::Gyed, openPeriod(CaseKind::Gyed, "2023", 4, 0));
    showForm();
    // Given an end date first, to show that status 2 clears the field and does not merely lock it.
    field<QLineEdit>("mefolyveg")->setText("2023.12.01");
    enter("metaj", "123456788");
    PressEnter(Focused(), Qt::ShiftModifier); // back, and on again
    EXPECT_EQ(Focused(), field("metaj"));
    // With an empty text enter() only presses Enter, so the TAJ typed before stays in the field.
    enter("metaj", "");
    enter("nev", "");
    // Accepted here because the period is a fourth quarter; in the third quarter the same value is
    // refused.
    enter("estatus", "2");
    EXPECT_EQ(Focused(), field("cbnem"));
    EXPECT_FALSE(field("mefolyveg")->isEnabled());
    EXPECT_EQ(field<DateEdit>("mefolyveg")->dateText(), DateEdit::EmptyText);
    // Without an end date there is no span to count, and the result is 0.
    EXPECT_EQ(form().napok(), 0);
}

TEST_F(TfrmgyEntryTest, FailedAppendKeepsTheValuesAndTheSerial) {
    openCsed();
    // The valid CSED case in the form's third quarter.
    domain::childcare::ChildcareRecord rec = domain::testing::ValidCsed();
    // Takes over the period and serial the form has given, so the record shown belongs to the case
    // being entered.
    rec.key = form().record().key;
    rec.taj = "123456788";
    rec.varhszul = "2023.07.20";
    rec.fk = "2023.07.01";
    rec.fv = "2023.09.30";
    rec.teljossz = 920000;
    form().fields().show(rec);
    // The period was closed meanwhile: there is no open row to count the record in.
    store::PeriodLogRepository(db, CaseKind::Csed).naplo("2023", 3);
    boxes.answer(MessageBox::Answer::Ok);
    field<QPushButton>("btnrogz")->click();
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Az adatok rögzítése sikertelen!"});
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(rows(CaseKind::Csed).isEmpty());
    // The serial was not used, and the values stay in the fields.
    EXPECT_EQ(label("label29"), "121");
    EXPECT_EQ(field<QLineEdit>("enapi")->text(), " 10000,00");
}

TEST_F(TfrmgyEntryTest, CloseOnlyThroughBezarWithoutCheckingTheTaj) {
    openCsed();
    // An incomplete TAJ, which would be refused if the field were left with Enter. The list of
    // messages at the end shows that closing raises no complaint about it.
    Type(field("metaj"), "12");
    boxes.answer(MessageBox::Answer::Ok);
    form().close();
    EXPECT_TRUE(form().isVisible());
    reactivate();
    boxes.answer(MessageBox::Answer::No);
    // Sends real mouse events to the button, where click() would only trigger it from code.
    QTest::mouseClick(field("btnbezar"), Qt::LeftButton);
    EXPECT_TRUE(form().isVisible());
    reactivate();
    boxes.answer(MessageBox::Answer::Yes);
    QTest::mouseClick(field("btnbezar"), Qt::LeftButton);
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(shownTexts(),
              (QStringList{"Információ|Csak nyomógombbal lehet bezárni az ablakot!",
                           "Információ|Ha kilép, a mostani adatok elvesznek! Biztos benne?",
                           "Információ|Ha kilép, a mostani adatok elvesznek! Biztos benne?"}));
}

} // namespace
