/*
 * Tests the incapacity entry form from the first key typed to the stored row. The fixture opens it
 * for a new record of 2023/1; the tests then type into the focused field and leave it by Enter,
 * Tab or a click, since leaving is what runs a field's rules. Message boxes take answers queued
 * beforehand, and look-up windows are driven by callbacks armed before the key that opens them.
 * The last tests open the form on stored records instead, once as a correction and once for a
 * change in place.
 */
#include "ui/incapacity/Tbevitel.h"

#include "IncapacityUiTest.h"
#include "domain/incapacity/IncapacityTestRecords.h"
#include "store/CaseRepository.h"
#include "store/IncapacityRecords.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/ErrorPage.h"
#include "ui/common/TajEdit.h"
#include "ui/incapacity/IncapacityFields.h"
#include "ui/incapacity/IncapacityWindows.h"
#include "ui/incapacity/Tfeorok.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;
using Answer = MessageBox::Answer;

namespace {

// The entry form opened for new records of 2023/1, shown and active, the focus on the TAJ.
class TbevitelTest : public IncapacityUiTest {
protected:
    void SetUp() override {
        IncapacityUiTest::SetUp();
        form.openForNewEntry(openPeriod());
        f.b5->setTaj("123456788"); // so that the TAJ can be left
        form.show();
        ASSERT_TRUE(Activate(&form));
        // enter() types into whatever has the focus, so the tests depend on starting in this
        // field.
        ASSERT_EQ(Focused(), f.b5);
    }

    // Types into the focused field and presses Enter.
    void enter(const QString& text = QString()) {
        // With no text this is a bare Enter: it leaves a field as it stands, or presses the store
        // button when that has the focus.
        Type(Focused(), text);
        PressEnter(Focused());
    }

    // Message boxes leave the form inactive offscreen.
    QWidget* focusedAfterBoxes() {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Activate(&form));
        return Focused();
    }

    QString header(const char* name) const { return form.findChild<QLabel*>(name)->text(); }
    QPushButton* rogzit() const { return form.findChild<QPushButton*>("rogzit"); }
    QPushButton* bezar() const { return form.findChild<QPushButton*>("bezar"); }
    // The close button is the exit of every field.
    void leaveWithoutRules() { bezar()->setFocus(); }

    // A value typed into one field of a fresh form, with the message it brings (empty: none).
    struct FieldCase {
        const char* name;
        // Sets the other fields on which the rule under test depends, such as category and dates.
        std::function<void(IncapacityFields&)> prepare;
        // Names the field under test; it is called after prepare.
        std::function<QWidget*(IncapacityFields&)> field;
        QString typed;
        QString message;
    };
    // Types the case's value and presses Enter: a refused value keeps the focus in its field, an
    // accepted one moves it on.
    void expectFieldCase(const FieldCase& c, bool refused) {
        SCOPED_TRACE(c.name);
        // The case before may have left the focus in a field that refuses to let go, so the focus
        // goes out by the close button before the fields are reset.
        leaveWithoutRules();
        f.reset();
        // The reset empties the TAJ as well, and moveTo could not get out of the first field
        // without a valid one.
        f.b5->setTaj("123456788");
        c.prepare(f);
        QWidget* field = c.field(f);
        ASSERT_TRUE(f.moveTo(field));
        ASSERT_EQ(Focused(), field);
        // Queued just when a box is expected, so that no spare answer is left over for the next
        // case.
        if (!c.message.isEmpty())
            boxes.answer(Answer::Ok);
        enter(c.typed);
        // Focus and message are checked apart, because they are independent: a value can be
        // refused silently, and one that is accepted can still bring a warning.
        if (refused)
            EXPECT_EQ(focusedAfterBoxes(), field);
        else
            EXPECT_NE(focusedAfterBoxes(), field);
        EXPECT_EQ(shownTexts(),
                  c.message.isEmpty() ? QStringList() : QStringList{"Információ|" + c.message});
        boxes.clearShown();
    }
    QList<store::Row> stored() { return store::CaseRepository(db, CaseKind::Incapacity).all(); }

    Tbevitel form{db};
    IncapacityFields& f = *form.fields();
};

TEST_F(TbevitelTest, CasesTypedEnterByEnterAreStoredWithConsecutiveSerials) {
    EXPECT_EQ(form.windowTitle(), "ADATBEVITEL");
    EXPECT_EQ(header("nyilv_szam"), "0000001234");
    EXPECT_EQ(header("ev"), "2023");
    EXPECT_EQ(header("negyed"), "ELSŐ");
    // The log of the period stands at 0, so the first record gets serial 1.
    EXPECT_EQ(header("sorszam"), "1");

    // A mixed case (category 3): sick leave, then sick pay.
    const QList<std::pair<QString, QWidget*>> mixed = {
        {"123456788", f.nev}, {"Kovács Éva", f.b6}, {"2", f.b7},         {"1980", f.b8},
        {"1", f.b10},         {"3", f.b11},         {"20230201", f.b12}, {"20230210", f.b13},
        {"3", f.b14},         {"4", f.b15},         {"", f.b16},         {"", f.b18},
        {"15000", f.b19},     {"1", f.b20},         {"8", f.b23},        {"1", f.b24},
        {"1", f.b25},         {"10000", f.b26},     {"20000", rogzit()},
    };
    // Each pair gives the text for the current field and the field that should follow; an empty
    // text passes the field unchanged.
    for (const auto& [typed, next] : mixed) {
        QWidget* field = Focused();
        enter(typed);
        ASSERT_EQ(Focused(), next) << "after " << field->objectName().toStdString();
    }
    // Agrees with the ten days from 1 to 10 February less the 3 and the 4 typed into b13 and b14.
    EXPECT_EQ(f.enap->text(), "3");
    // The base is padded to six places before the comma. The stored value below has the same
    // padding but a decimal point.
    EXPECT_EQ(f.b25->text(), " 10000,00");
    EXPECT_EQ(f.currentIndex(), 1);

    boxes.answer(Answer::Yes);
    enter();
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Következő tétel bevitele mehet?"});
    EXPECT_EQ(focusedAfterBoxes(), f.b5);
    EXPECT_EQ(header("sorszam"), "2");
    // An emptied birth year reads as four blanks, not as an empty text.
    EXPECT_EQ(f.b7->text(), "    ");
    EXPECT_EQ(f.b10->currentIndex(), -1);
    // The last fields were on the second page; a new record starts on the first one again.
    EXPECT_EQ(f.currentIndex(), 0);

    // An accident at work (category 4) whose FEOR code is picked in the look-up window.
    const QList<std::pair<QString, QWidget*>> accidentStart = {
        {"111111110", f.nev}, {"Nagy Ödön", f.b6}, {"1", f.b7},
        {"1975", f.b8},       {"1", f.b10},        {"4", f.b9},
    };
    for (const auto& [typed, next] : accidentStart) {
        enter(typed);
        ASSERT_EQ(Focused(), next);
    }
    bool picked = false;
    // Armed before the Enter that opens the window, because that call does not return until the
    // window has closed.
    WhenShown<Tfeorok>(
        [](Tfeorok* w) {
            ASSERT_TRUE(Activate(w));
            EXPECT_EQ(w->searchBox()->text(), "51");
            EXPECT_EQ(w->grid()->model()->rowCount(), 5); // 5111, 5112, 5113, 5121, 5190
            // One step down from the first row goes from 5111 to 5112.
            QTest::keyClick(w->grid(), Qt::Key_Down);
            PressEnter(w->grid());
        },
        picked);
    // 51 is the beginning of several codes but no code itself, so the look-up opens with it as the
    // search text.
    enter("51");
    EXPECT_TRUE(picked);
    EXPECT_EQ(focusedAfterBoxes(), f.b11);
    EXPECT_EQ(f.b9->text(), "5112");
    EXPECT_EQ(f.feorName->text(), "Vezető eladó");

    const QList<std::pair<QString, QWidget*>> accidentRest = {
        {"20230301", f.b12}, {"20230310", f.b17}, {"", f.b19},
        {"1", f.b20},        {"1", f.b23},        {"1", f.b24},
        {"2", f.b25},        {"8000", f.b26},     {"80000", rogzit()},
    };
    for (const auto& [typed, next] : accidentRest) {
        QWidget* field = Focused();
        enter(typed);
        ASSERT_EQ(Focused(), next) << "after " << field->objectName().toStdString();
    }
    // Passed with an empty text, the field keeps the number worked out from the dates: 1 to 10
    // March is 10 days.
    EXPECT_EQ(f.b17->text(), "10");
    // Answering No to the next record closes the form after storing, where Yes above cleared it
    // for serial 2.
    boxes.answer(Answer::No);
    enter();
    EXPECT_FALSE(form.isVisible());

    const QList<store::Row> rows = stored();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("sorszam").toInt(), 1);
    EXPECT_EQ(rows[0].value("ker_kat").toString(), "3");
    EXPECT_EQ(rows[0].value("nev").toString(), "Kovács Éva");
    EXPECT_EQ(rows[0].value("tap_alap").toString(), " 10000.00");
    EXPECT_EQ(rows[1].value("sorszam").toInt(), 2);
    EXPECT_EQ(rows[1].value("ker_kat").toString(), "4");
    EXPECT_EQ(rows[1].value("feor_kod").toString(), "5112");
    EXPECT_EQ(rows[1].value("baleseti").toInt(), 10);
    // A new record starts as not yet reported.
    EXPECT_EQ(rows[1].value("floppy").toString(), "0");
    // The log has followed the two stored records from 0 to 2.
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).qEv()->sorszam, 2);
}

// A field that refuses its value keeps the focus; the message, if any, says why.
TEST_F(TbevitelTest, RefusedFieldsKeepTheFocus) {
    using Case = FieldCase;
    // Prepares a sick-leave case between two dates. The texts are set directly and not typed, so a
    // start in 2021 can stand while the end is being tried. The pointers are kept in the returned
    // function, so pass string literals.
    const auto start = [](const char* from, const char* to) {
        return [from, to](IncapacityFields& f) {
            Choose(f.b8, 1);
            Choose(f.b10, 1);
            f.b11->setText(from);
            f.b12->setText(to);
        };
    };
    // Sick pay of ten days for a man; the sex matters to the case with pregnancy.
    const auto sickPay = [](IncapacityFields& f) {
        Choose(f.b6, 1);
        Choose(f.b10, 2);
        f.b11->setText("2023.02.01");
        f.b12->setText("2023.02.10");
    };
    // An empty message stands for a silent refusal: the year 19 just keeps the focus. Several
    // cases lie right beside a limit whose accepted side is in AcceptedEdgeValuesMoveOn: 31
    // sick-leave days across two years are refused here, 30 pass there.
    const Case cases[] = {
        {"birth year of two digits", [](IncapacityFields&) {},
         [](IncapacityFields& f) { return f.b7; }, "19", ""},
        {"no sex chosen", [](IncapacityFields&) {}, [](IncapacityFields& f) { return f.b6; }, "",
         "A mező kitöltése kötelező"},
        {"type 3 in a mixed case", [](IncapacityFields& f) { Choose(f.b8, 3); },
         [](IncapacityFields& f) { return f.b10; }, "3", "Nem megengedett érték!"},
        {"type 17 in a sick-pay case", [](IncapacityFields& f) { Choose(f.b8, 17); },
         [](IncapacityFields& f) { return f.b10; }, "2", "Nem megengedett érték!"},
        {"start after the quarter", [](IncapacityFields&) {},
         [](IncapacityFields& f) { return f.b11; }, "20230401", ""},
        {"start that is no day", [](IncapacityFields&) {},
         [](IncapacityFields& f) { return f.b11; }, "20230230", "Dátumhiba!"},
        {"end before 2022", start("2021.12.01", "    .  .  "),
         [](IncapacityFields& f) { return f.b12; }, "20211231", ""},
        {"16 sick-leave days in one year", start("2023.01.01", "2023.01.31"),
         [](IncapacityFields& f) { return f.b13; }, "16", "Nem megengedett érték!"},
        {"31 sick-leave days across years", start("2022.12.20", "2023.01.31"),
         [](IncapacityFields& f) { return f.b13; }, "31", "Nem megengedett érték!"},
        {"no sick leave in a sick-leave case", start("2023.01.01", "2023.01.31"),
         [](IncapacityFields& f) { return f.b13; }, "0", "Nem megengedett érték!"},
        {"daily base of seven digits", sickPay, [](IncapacityFields& f) { return f.b25; },
         "1234567", "Hibás szerkezet"},
        {"no other relationship", sickPay, [](IncapacityFields& f) { return f.b24; }, "",
         "A mező kitöltése kötelező!"},
        {"pregnancy of a man", sickPay, [](IncapacityFields& f) { return f.b20; }, "6",
         "Nem megengedett érték!"},
        {"no passive days after turning passive",
         [](IncapacityFields& f) {
             // The category is an accident because b19 refuses a passive right without one, as a
             // later case shows.
             Choose(f.b10, 4);
             Choose(f.b19, 3);
         },
         [](IncapacityFields& f) { return f.b27; }, "0", "A mező nem lehet 0 !"},
        {"child born after the start",
         [sickPay](IncapacityFields& f) {
             // Sick pay starts on 2023.02.01, so the birth date typed, 2023.02.02, is one day too
             // late.
             sickPay(f);
             Choose(f.b20, 5);
             // A disabled widget takes no focus, so the field is enabled by hand for moveTo to
             // reach it.
             f.b22->setEnabled(true);
         },
         [](IncapacityFields& f) { return f.b22; }, "20230202",
         "Nem megfelelő a gyermek születési dátuma!"},
        {"benefit type 3 of an accident after 2014",
         [](IncapacityFields& f) {
             Choose(f.b10, 4);
             Choose(f.b20, 1);
             // Well after 2014, so the benefit type has to be 1 or 2 and the 3 is refused.
             f.b11->setText("2023.02.01");
         },
         [](IncapacityFields& f) { return f.b23; }, "3", "A mező értéke csak 1 vagy 2 lehet"},
        {"passive right without an accident", sickPay, [](IncapacityFields& f) { return f.b19; },
         "2", "Passzív jogú ellátás, csak baleseti táppénz esetén lehet!"},
        {"child's TAJ with a wrong check digit",
         [sickPay](IncapacityFields& f) {
             // The ninth digit checks the other eight: for 12345678 the sum 3 × 16 + 7 × 20 = 188
             // ends in 8, so 123456788 is valid and 123456789 is not.
             sickPay(f);
             Choose(f.b20, 5);
             f.b21->setEnabled(true);
             f.b22->setEnabled(true);
         },
         [](IncapacityFields& f) { return f.b21; }, "123456789", ""},
    };
    for (const Case& c : cases)
        expectFieldCase(c, true);
}

TEST_F(TbevitelTest, AcceptedEdgeValuesMoveOn) {
    using Case = FieldCase;
    // Values that just pass, two of them with a warning. The message is expected there as well,
    // but the focus has to move on after it.
    const Case cases[] = {
        {"30 sick-leave days across years",
         [](IncapacityFields& f) {
             Choose(f.b8, 1);
             Choose(f.b10, 1);
             // The period touches 2022 and 2023. Within a single year 16 days are already refused,
             // while across the turn of the year 30 still pass.
             f.b11->setText("2022.12.20");
             f.b12->setText("2023.01.31");
         },
         [](IncapacityFields& f) { return f.b13; }, "30", ""},
        {"start before 2020 warns", [](IncapacityFields&) {},
         [](IncapacityFields& f) { return f.b11; }, "20191231", "A dátum kissebb, mint 2020!"},
        {"benefit type 6 of an accident on 2014.12.31",
         [](IncapacityFields& f) {
             Choose(f.b10, 4);
             Choose(f.b20, 1);
             // The last day on which type 6 is accepted for an accident; the refused counterpart
             // starts in 2023.
             f.b11->setText("2014.12.31");
         },
         [](IncapacityFields& f) { return f.b23; }, "6", ""},
        {"a small daily base warns", [](IncapacityFields& f) { Choose(f.b10, 2); },
         [](IncapacityFields& f) { return f.b25; }, "50", "A táppénz alapja kisebb, mint 100!"},
    };
    for (const Case& c : cases)
        expectFieldCase(c, false);
}

TEST_F(TbevitelTest, FaultyRecordShowsTheHibaPageAndIsNotStored) {
    boxes.answer(Answer::Ok);
    // The form holds nothing but the valid TAJ from SetUp. The click can therefore leave the first
    // field, and the check of the whole record is what fails.
    QTest::mouseClick(rogzit(), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{"|HIBA az ellenőrzéskor! Tekintse meg a Hibalistát!"});
    // The error list is the third page of the fields.
    EXPECT_TRUE(f.isTabVisible(2));
    // The whole list is compared, order included. The empty birth year brings two lines: it counts
    // as earlier than 1932 and is also reported as not filled in.
    EXPECT_EQ(f.hiba->lines(), (QStringList{
                                   "AZ IGÉNYLŐ 1932 ELŐTT SZÜLETETT!",
                                   "A SZÜLETÉSI ÉV NINCS KITÖLTVE",
                                   "A NEM MEZŐ NEM LETT KIVÁLASZTVA",
                                   "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LETT KIVÁLASZTVA",
                                   "KERESŐKÉPTELENSÉGI KATEGÓRIA NEM LETT VÁLASZTVA",
                                   "A KERESŐKÉPTELENSÉG KEZDETE NINCS KITÖLTVE",
                                   "A KERESŐKÉPTELENSÉG VÉGE NINCS KITÖLTVE",
                                   "A PASSZÍV NAPOK SZÁMA > BETEGSZAB.+60+70+KÓRHÁZI+BALESETI",
                               }));
    EXPECT_TRUE(stored().isEmpty());
}

// A click on "Rögzít" first leaves the field; while the field refuses, nothing is checked or
// stored.
TEST_F(TbevitelTest, RefusedFieldStopsStoring) {
    f.load(domain::testing::SickPayCase());
    // An end before 2022 is refused without a message, so the stop shows in the focus and in the
    // missing row, not in a box.
    f.b12->setText("2021.12.31");
    ASSERT_TRUE(f.moveTo(f.b12));
    QTest::mouseClick(rogzit(), Qt::LeftButton);
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(focusedAfterBoxes(), f.b12);
    EXPECT_TRUE(stored().isEmpty());
}

// The amount expected for one case is never held against the next one.
TEST_F(TbevitelTest, NextRecordForgetsTheExpectedAmount) {
    f.load(domain::testing::SickPayCase()); // expected 50000
    // b26 is the last field before the store button, so one Enter from here leads to storing.
    ASSERT_TRUE(f.moveTo(f.b26));
    enter("50000");
    ASSERT_EQ(Focused(), rogzit());
    boxes.answer(Answer::Yes);
    enter();
    ASSERT_EQ(stored().size(), 1);
    // The question about the next record has taken the activation away from the form, and the
    // focus checks need it back.
    ASSERT_TRUE(Activate(&form));

    domain::IncapacityRecord noActivity = domain::testing::SickPayCase();
    noActivity.akt_passz.reset(); // nothing can be expected
    f.load(noActivity);
    ASSERT_TRUE(f.moveTo(f.b26));
    enter("90000");
    // This is still the question from the first record. Had its 50000 been kept, the 90000 would
    // have brought a second message here.
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Következő tétel bevitele mehet?"});
}

TEST_F(TbevitelTest, ClosingAsksFirst) {
    boxes.answer(Answer::No);
    QTest::mouseClick(bezar(), Qt::LeftButton);
    // Answering No puts the user back in the field left by the click.
    EXPECT_EQ(focusedAfterBoxes(), f.b5);
    EXPECT_TRUE(form.isVisible());

    boxes.answer(Answer::Ok);
    // Closing the window itself is turned down whatever was entered; it just points to the
    // buttons.
    form.close();
    EXPECT_TRUE(form.isVisible());

    boxes.answer(Answer::Yes);
    QTest::mouseClick(bezar(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(shownTexts(),
              (QStringList{"Információ|Ha kilép, a mostani adatok elvesznek! Biztos benne?",
                           "Információ|Csak nyomógombbal lehet bezárni az ablakot!",
                           "Információ|Ha kilép, a mostani adatok elvesznek! Biztos benne?"}));
}

TEST_F(TbevitelTest, KnownFeorCodeShowsItsName) {
    // With an accident category chosen, the occupation field can be reached.
    Choose(f.b10, 4);
    ASSERT_TRUE(f.moveTo(f.b9));
    // Armed before Enter: 9310 is in the list the fixture inserted, so its name is filled in
    // without the look-up.
    NoModalExpected();
    enter("9310");
    EXPECT_EQ(Focused(), f.b11);
    EXPECT_EQ(f.feorName->text(), "Egyszerű ipari foglalkozású");
}

TEST_F(TbevitelTest, FeorWindowClosedWithoutChoiceKeepsTheField) {
    Choose(f.b10, 4);
    // Code and name are set as they stand after an earlier, successful choice.
    f.b9->setText("9310");
    f.feorName->setText("Egyszerű ipari foglalkozású");
    ASSERT_TRUE(f.moveTo(f.b9));
    bool shown = false;
    WhenShown<Tfeorok>([](Tfeorok* w) { w->close(); }, shown);
    enter("9999"); // unknown: the name of the code before it does not stay
    EXPECT_TRUE(shown);
    // Without a choice the form does not move on, and the unknown code typed stays in the field to
    // be corrected.
    EXPECT_EQ(focusedAfterBoxes(), f.b9);
    EXPECT_EQ(f.b9->text(), "9999");
    EXPECT_TRUE(f.feorName->text().isEmpty());
}

// A reader hears each field by its label, whatever is chosen in it.
TEST_F(TbevitelTest, FieldsKeepTheirLabelsAsNames) {
    // An entry is chosen first, so that its text could be mistaken for the name of the field; it
    // belongs in the value alone.
    Choose(f.b6, 2);
    ASSERT_EQ(f.b6->currentText(), "2. Nő");
    QAccessibleInterface* nem = QAccessible::queryAccessibleInterface(f.b6);
    ASSERT_TRUE(nem);
    EXPECT_EQ(nem->text(QAccessible::Name), "Nem");
    EXPECT_EQ(nem->text(QAccessible::Value), "2. Nő");
    EXPECT_EQ(nem->role(), QAccessible::ComboBox);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.b11)->text(QAccessible::Name),
              "KERESŐKÉPTELENSÉG IDEJE: kezdete");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.b12)->text(QAccessible::Name),
              "KERESŐKÉPTELENSÉG IDEJE: vége");
}

TEST_F(TbevitelTest, CategoryEnablesItsFields) {
    // Relationship and dates stay the same for each row, so the differences below come from the
    // category.
    Choose(f.b8, 1);
    f.b11->setText("2023.02.01");
    f.b12->setText("2023.02.10");
    struct Case {
        int category;
        bool sickLeave, sickPay, accident, feor;
    } cases[] = {
        {1, true, false, false, false},
        {2, false, true, false, false},
        {3, true, true, false, false},
        {5, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(f.moveTo(f.b10));
        // Home selects category 1 and each Down adds one: four of them lead to category 5.
        QTest::keyClick(f.b10, Qt::Key_Home);
        for (int i = 1; i < c.category; ++i)
            QTest::keyClick(f.b10, Qt::Key_Down);
        // The fields are switched when the category is left, so the checks come after Tab.
        QTest::keyClick(f.b10, Qt::Key_Tab);
        EXPECT_EQ(f.b13->isEnabled(), c.sickLeave);
        EXPECT_EQ(f.b18->isEnabled(), c.sickLeave);
        EXPECT_EQ(f.b14->isEnabled(), c.sickPay);
        EXPECT_EQ(f.b16->isEnabled(), c.sickPay);
        EXPECT_EQ(f.b17->isEnabled(), c.accident);
        EXPECT_EQ(f.b9->isEnabled(), c.feor);
        EXPECT_EQ(f.enap->text(), "10");
        // With an accident the whole period, 1 to 10 February, counts as accident days; otherwise
        // the field shows 0.
        EXPECT_EQ(f.b17->text(), c.accident ? "10" : "0");
    }
}

TEST_F(TbevitelTest, CharacterWithoutCategoryGoesBackToTheCategory) {
    // No category has been chosen at this point, which is the condition being tested.
    ASSERT_TRUE(f.moveTo(f.b20));
    Type(f.b20, "8");
    // The choice is undone as well: the focus returns to the category on the first page and b20 is
    // left with nothing selected.
    EXPECT_EQ(Focused(), f.b10);
    EXPECT_EQ(f.currentIndex(), 0);
    EXPECT_EQ(f.b20->currentIndex(), -1);
}

// A class of its own, because the SetUp of TbevitelTest already opens and shows a form for new
// records, while these tests open theirs on a stored one.
class TbevitelModificationTest : public IncapacityUiTest {};

TEST_F(TbevitelModificationTest, CorrectionIsStoredAsANewRecordOfTheOpenPeriod) {
    domain::IncapacityRecord reported = domain::testing::AccidentCase();
    reported.key.ev = 2022;
    reported.key.negyed = 3;
    reported.key.sorszam = 12;
    QVariantMap values = store::IncapacityColumns(reported);
    // Marks the record as already reported, the state in which a correction is made.
    values.insert("floppy", "1");
    store::CaseRepository(db, CaseKind::Incapacity).append(values);

    bool stored = false;
    WhenShown<Tbevitel>(
        [](Tbevitel* form) {
            ASSERT_TRUE(Activate(form));
            EXPECT_EQ(form->windowTitle(), "KORREKCIÓ");
            // The open period has no record yet, so the correction gets serial 1 and not the 12 of
            // the reported record.
            EXPECT_EQ(form->findChild<QLabel*>("sorszam")->text(), "1");
            QTest::mouseClick(form->findChild<QPushButton*>("rogzit"), Qt::LeftButton);
        },
        stored);
    // The entry window runs inside this call, so the callback above has finished by the time it
    // returns.
    EXPECT_TRUE(CorrectIncapacityRecord(db, {2022, 3, 12}, openPeriod(), nullptr));
    EXPECT_TRUE(stored);

    // Stored without a change in the form, the new record should differ from the reported one in
    // its key alone.
    domain::IncapacityRecord copy = reported;
    copy.key.ev = 2023;
    copy.key.negyed = 1;
    copy.key.sorszam = 1;
    EXPECT_EQ(store::IncapacityRecords(db).find({2023, 1, 1}), copy);
    // The reported record itself stays as it was; the correction is added beside it.
    EXPECT_EQ(store::IncapacityRecords(db).find({2022, 3, 12}), reported);
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).qEv()->sorszam, 1);
    // Stored with the new record: the correction entry of the reported one.
    EXPECT_EQ(store::CaseRepository(db, CaseKind::Incapacity).qKorr_uj({2022, 3, 12}), 1);
}

TEST_F(TbevitelModificationTest, StoredRecordIsLoadedAsItIs) {
    domain::IncapacityRecord r = domain::testing::AccidentCase();
    r.key.ev = 2022;
    r.key.negyed = 4;
    r.key.sorszam = 31;
    QVariantMap values = store::IncapacityColumns(r);
    // Set among the columns, so the relationship reaches the form the way a stored row brings it.
    values.insert("bizt_jogv_tip", "17");
    values.insert("floppy", "1");
    store::CaseRepository(db, CaseKind::Incapacity).append(values);
    const auto record = store::IncapacityRecords(db).find({2022, 4, 31}).value();

    Tbevitel form(db);
    // The period given carries the record's own year, quarter and serial, which the header then
    // shows, not those of the open quarter.
    form.openForModification({"2022", 4, "0000001234", 1, 31}, record);
    IncapacityFields& f = *form.fields();
    EXPECT_EQ(form.windowTitle(), "MÓDOSÍTÁS");
    EXPECT_EQ(form.findChild<QLabel*>("negyed")->text(), "NEGYEDIK");
    EXPECT_EQ(form.findChild<QLabel*>("sorszam")->text(), "31");
    EXPECT_EQ(f.b8->currentText(), "17. Foglalkoztatott nyugdíjas, aki nyugdíját nem szünetelteti");
    EXPECT_EQ(f.b11->dateText(), "2023.02.01");
    EXPECT_EQ(f.b7->text(), "1980");
    EXPECT_EQ(f.b25->text(), " 10000,00");
    EXPECT_TRUE(f.b27->text().isEmpty());
    EXPECT_EQ(f.feorName->text(), "Egyszerű ipari foglalkozású");
    // Loading applies the category too: for this accident the occupation can be edited, while
    // sick-leave days cannot.
    EXPECT_TRUE(f.b9->isEnabled());
    EXPECT_FALSE(f.b13->isEnabled());
    EXPECT_FALSE(f.b21->isEnabled());

    domain::IncapacityRecord shown = f.record();
    // The key is filled in by hand before the comparison, which is about the fields: what was
    // loaded has to come back unchanged.
    shown.key.ev = 2022;
    shown.key.negyed = 4;
    shown.key.sorszam = 31;
    EXPECT_EQ(shown, record);
}

} // namespace
