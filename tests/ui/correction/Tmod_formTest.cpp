/*
 * Exercises the form that finds a stored record by year, quarter and serial and then modifies,
 * corrects or deletes it. The fixture stores six records around the open quarter 2023/1; the tests
 * type or pick a key, search, and press modKor or torol. Message boxes take queued answers and the
 * entry window is driven through modals, so both have to be set up before the click that needs
 * them. Results are read back from the stored cases, their correction entries and the period log.
 */
#include "ui/correction/Tmod_form.h"
#include "domain/incapacity/IncapacityTestRecords.h"
#include "store/CaseRepository.h"
#include "store/IncapacityRecords.h"
#include "store/PeriodLogRepository.h"
#include "ui/correction/FoundRecordGrid.h"
#include "ui/incapacity/IncapacityFields.h"
#include "ui/incapacity/IncapacityUiTest.h"
#include "ui/incapacity/Tbevitel.h"
#include "ui/support/ModalDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;
using Answer = MessageBox::Answer;

namespace {

// Open: the first quarter of 2023 with serials 1–3 unreported; of 2022 two reported records of
// earlier quarters (only corrected) and one of the last closed quarter.
class Tmod_formTest : public IncapacityUiTest {
protected:
    void SetUp() override {
        IncapacityUiTest::SetUp();
        // The base fixture appends the period with serial 0. It is raised to 3 to agree with the
        // three 2023/1 records stored below, so the next new record gets serial 4.
        store::PeriodLogRepository(db, CaseKind::Incapacity).setSerial("2023", 1, 3);
        // The deletion test compares the whole key list in this order, so a record added or moved
        // here changes its expected list as well.
        for (const auto& [ev, negyed, sorszam, floppy] :
             {std::tuple{2022, 3, 12, "1"}, std::tuple{2022, 2, 7, "1"},
              std::tuple{2022, 4, 31, "1"}, std::tuple{2023, 1, 1, "0"},
              std::tuple{2023, 1, 2, "0"}, std::tuple{2023, 1, 3, "0"}}) {
            domain::IncapacityRecord r = domain::testing::AccidentCase();
            // One template serves for the six records: they differ in key and floppy alone, so the
            // TAJ and the dates cannot tell which one a search found.
            r.key = {ev, negyed, sorszam};
            QVariantMap values = store::IncapacityColumns(r);
            values.insert("floppy", floppy);
            cases().append(values);
        }
        form.show();
        ASSERT_TRUE(Activate(&form));
    }

    store::CaseRepository cases() { return store::CaseRepository(db, CaseKind::Incapacity); }
    // The child is looked up by object name and type together. Widgets other than line edits need
    // their type given, since findChild returns null when the type does not match.
    template <typename W = QLineEdit> W* field(const char* name) {
        return form.findChild<W*>(QLatin1String(name));
    }
    void fill(const QString& ev, int negyed, const QString& sor) {
        field("ev")->setText(ev);
        // Quarters count from 1 and list entries from 0: quarter 4 selects index 3.
        field<QComboBox>("nev")->setCurrentIndex(negyed - 1);
        field("sor")->setText(sor);
    }
    void search(const QString& ev, int negyed, const QString& sor) {
        fill(ev, negyed, sor);
        form.keres()->click();
    }
    QStringList keys() {
        QStringList keys;
        // Keys come in the order all() returns them and are not sorted here, so a comparison
        // checks the order too.
        for (const store::Row& r : cases().all())
            keys << QStringLiteral("%1/%2/%3")
                        .arg(r.value("ev").toString(), r.value("negyed").toString(),
                             r.value("sorszam").toString());
        return keys;
    }

    // What the picker hands back; empty stands for a list window closed without a choice. Declared
    // before the form, whose callback reads it through this at the time of the call.
    std::optional<PickedRecord> picked;
    int picks = 0;
    Tmod_form form{db, [this](CaseKind) {
                       ++picks;
                       return picked;
                   }};
    ModalDriver modals;
};

} // namespace

TEST_F(Tmod_formTest, EnterLeadsToKeresAndTheSearchShowsTheRecord) {
    EXPECT_EQ(form.windowTitle(), "MÓDOSÍTÁS / KORREKCIÓ");
    EXPECT_FALSE(field<QComboBox>("cbtip")->isEnabled());
    EXPECT_FALSE(form.modKor()->isEnabled());
    EXPECT_FALSE(form.torol()->isEnabled());
    EXPECT_EQ(Focused(), field("ev"));
    Type(field("ev"), "2022");
    PressEnter(field("ev"));
    EXPECT_EQ(Focused(), field<QComboBox>("nev"));
    // Index 2 is the third quarter, so the key entered is 2022/3/12, the first record stored in
    // SetUp.
    field<QComboBox>("nev")->setCurrentIndex(2);
    PressEnter(field<QComboBox>("nev"));
    EXPECT_EQ(Focused(), field("sor"));
    // Typed key by key, not set, so that the field's own filter runs and drops the letter.
    Type(field("sor"), "x12");
    EXPECT_EQ(field("sor")->text(), "12");
    PressEnter(field("sor"));
    EXPECT_EQ(Focused(), form.keres());
    PressEnter(form.keres());

    EXPECT_TRUE(boxes.shown().isEmpty());
    // The third quarter of 2022 lies before the last closed one, 2022/4, so this reported record
    // is offered a correction and not a change in place.
    EXPECT_EQ(form.modKor()->text(), "Korrekció");
    EXPECT_TRUE(form.modKor()->isEnabled());
    EXPECT_TRUE(form.torol()->isEnabled());
    FoundRecordGrid* grid = form.grid(CaseKind::Incapacity);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(form.grid(CaseKind::Csed)->isVisible());
    EXPECT_EQ(grid->value("Tajszám"), "123456788");
    EXPECT_EQ(grid->value("Ker. kezdete"), "2023.02.01");
    // Fixes the position of the column as well: index 3 is the fourth one.
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Tajszám");
    EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);

    // The last closed quarter's reported record is changed in place.
    search("2022", 4, "31");
    EXPECT_EQ(form.modKor()->text(), "Módosítás");
}

TEST_F(Tmod_formTest, RefusedSearchesShowTheirMessages) {
    // Two incomplete keys, one key too old to be corrected and one within reach that has no
    // record. The quarter list has a value in each row, so a missing part is tried on the year and
    // the serial.
    const struct {
        QString ev;
        int negyed;
        QString sor;
        QString shown;
    } cases[] = {
        {"", 1, "1", "HIBA|Nincs minden kitöltve!"},
        {"2023", 1, "", "HIBA|Nincs minden kitöltve!"},
        {"2021", 4, "1", "HIBA|Előző év ebben az időszakban már nem javítható!"},
        {"2023", 2, "1", "Információ|Nincs ilyen tétel!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // Shown boxes pile up from row to row. They are cleared so that the comparison with a
        // one-element list sees this row's message alone.
        boxes.clearShown();
        boxes.answer(Answer::Ok);
        search(c.ev, c.negyed, c.sor);
        EXPECT_EQ(shownTexts(), QStringList{c.shown});
        EXPECT_FALSE(form.modKor()->isEnabled());
        EXPECT_FALSE(form.torol()->isEnabled());
    }
}

TEST_F(Tmod_formTest, ModificationSavesTheRecordInPlaceAndClosesTheForm) {
    search("2023", 1, "2");
    ASSERT_EQ(form.modKor()->text(), "Módosítás");
    modals.expect<Tbevitel>([](Tbevitel& entry) {
        EXPECT_EQ(entry.windowTitle(), "MÓDOSÍTÁS");
        // The record keeps its own serial 2; a new one would show 4.
        EXPECT_EQ(entry.findChild<QLabel*>("sorszam")->text(), "2");
        entry.fields()->nev->setText("KOVACS BELA");
        entry.findChild<QPushButton*>("rogzit")->click();
    });
    form.modKor()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(store::IncapacityRecords(db).find({2023, 1, 2})->nev, "KOVACS BELA");
    // Still six records, and the log still leads to 4: the row was replaced and no serial used up.
    EXPECT_EQ(keys().size(), 6);
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).NextSerial(), 4);
    // Closed, the form opens empty.
    EXPECT_TRUE(field("ev")->text().isEmpty());
    EXPECT_FALSE(form.grid(CaseKind::Incapacity)->isVisible());
}

TEST_F(Tmod_formTest, CorrectionYesStoresTheNewRecordWithItsEntry) {
    search("2022", 3, "12");
    boxes.answer(Answer::Yes);
    modals.expect<Tbevitel>([](Tbevitel& entry) {
        EXPECT_EQ(entry.windowTitle(), "KORREKCIÓ");
        // The correction becomes a new record of the open quarter and takes its next serial, 4,
        // not the 12 of the reported record.
        EXPECT_EQ(entry.findChild<QLabel*>("sorszam")->text(), "4");
        entry.findChild<QPushButton*>("rogzit")->click();
    });
    form.modKor()->click();
    EXPECT_EQ(shownTexts(), QStringList{"Információ|A kiválasztott tételről törlő rekord "
                                        "készül.\nAkar módosító rekordot is küldeni?"});
    // Yes, No and Cancel each lead somewhere else; CorrectionNoMakesTheEntryAloneAndCancelNothing
    // follows the other two.
    EXPECT_EQ(boxes.shown().first().buttons.size(), 3);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(store::IncapacityRecords(db).find({2023, 1, 4}));
    // The new record used serial 4, so the log has moved on to 5.
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).NextSerial(), 5);
    const QList<store::Row> entries = cases().corrections();
    ASSERT_EQ(entries.size(), 1);
    // The four values are joined in one string: serial 12 of the corrected record, then year 2023,
    // quarter 1 and floppy 0 of the entry give 12202310.
    EXPECT_EQ(entries[0].value("sorszam").toString() + entries[0].value("k_ev").toString() +
                  entries[0].value("k_nev").toString() + entries[0].value("k_floppy").toString(),
              "12202310");

    // Found no more, for any action.
    form.show();
    ASSERT_TRUE(Activate(&form));
    boxes.answer(Answer::Ok);
    search("2022", 3, "12");
    EXPECT_EQ(shownTexts().last(), "HIBA|Erre a tételre már készült korrekció");
}

TEST_F(Tmod_formTest, CorrectionNoMakesTheEntryAloneAndCancelNothing) {
    search("2022", 2, "7");
    boxes.answer(Answer::Cancel);
    form.modKor()->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(cases().corrections().isEmpty());
    // After Cancel the found record stays selected, which lets the next click on modKor work
    // without another search.
    EXPECT_TRUE(form.modKor()->isEnabled());

    // Yes, then the entry form left without storing: no entry either.
    boxes.answer(Answer::Yes);
    // Answers are used in the order queued: the first Yes goes to the question about the new
    // record, this one to the question of the entry form.
    boxes.answer(Answer::Yes); // the entry form's question on leaving
    modals.expect<Tbevitel>(
        [](Tbevitel& entry) { entry.findChild<QPushButton*>("bezar")->click(); });
    form.modKor()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(cases().corrections().isEmpty());

    // The form closed although nothing was stored, and closing empties it, so it is shown again
    // and the search repeated.
    form.show();
    ASSERT_TRUE(Activate(&form));
    search("2022", 2, "7");
    boxes.answer(Answer::No);
    form.modKor()->click();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(cases().corrections().size(), 1);
    // No new record and no serial used: answering No leaves the correction entry as the sole
    // change.
    EXPECT_EQ(keys().size(), 6);
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).NextSerial(), 4);
}

TEST_F(Tmod_formTest, DeletionRenumbersAndKeepsTheFormOpen) {
    search("2023", 1, "1");
    // The question comes first; refused, it leaves the six records as they were.
    boxes.answer(Answer::No);
    form.torol()->click();
    EXPECT_EQ(keys().size(), 6);

    boxes.answer(Answer::Yes);
    form.torol()->click();
    EXPECT_EQ(shownTexts().last(),
              "Információ|Biztosan törli a tételt? Az adatok végleg elvesznek!");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.modKor()->isEnabled());
    EXPECT_FALSE(form.torol()->isEnabled());
    EXPECT_FALSE(form.grid(CaseKind::Incapacity)->isVisible());
    // With 2023/1/1 gone, the former serials 2 and 3 move down to 1 and 2, while the serials of
    // 2022 keep their values.
    EXPECT_EQ(keys(), QStringList({"2022/3/12", "2022/2/7", "2022/4/31", "2023/1/1", "2023/1/2"}));
    // The log falls from 3 to 2 along with the renumbering, so the next serial is 3 and leaves no
    // gap.
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).NextSerial(), 3);

    // A quarter of the year before the open one.
    boxes.clearShown();
    search("2022", 4, "31");
    // The refusal comes after the confirmation, so two answers are needed: Yes to the question and
    // Ok to the message about the closed quarter.
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::Ok);
    form.torol()->click();
    EXPECT_EQ(shownTexts().last(), "|Lezárt negyedév nem törölhető!");
    EXPECT_EQ(keys().size(), 5);
}

TEST_F(Tmod_formTest, KeresoAblakTakesThePickedRecordOverAndSearches) {
    // Closed otherwise: nothing happens.
    form.keresoAblak()->click();
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(field<QLabel>("ev0")->text().isEmpty());
    EXPECT_TRUE(field("ev")->text().isEmpty());

    picked = PickedRecord{CaseKind::Incapacity, "2022", "2", 7};
    form.keresoAblak()->click();
    // The picked key is kept as text in labels that stay hidden, with the kind as its index:
    // Incapacity is 0, as in cbtip.
    EXPECT_EQ(QStringList({field<QLabel>("ev0")->text(), field<QLabel>("nev0")->text(),
                           field<QLabel>("sszam0")->text(), field<QLabel>("tip0")->text()}),
              QStringList({"2022", "2", "7", "0"}));
    EXPECT_FALSE(field<QLabel>("ev0")->isVisible());
    EXPECT_EQ(field("ev")->text(), "2022");
    EXPECT_EQ(field<QComboBox>("nev")->currentText(), "2");
    EXPECT_EQ(field("sor")->text(), "7");
    EXPECT_EQ(field<QComboBox>("cbtip")->currentIndex(), 0);
    // Nobody pressed keres: taking a record over runs the search itself, and 2022/2 is old enough
    // for a correction.
    EXPECT_EQ(form.modKor()->text(), "Korrekció");
    EXPECT_TRUE(form.grid(CaseKind::Incapacity)->isVisible());

    // A record of another kind sets the kind: its search runs against that kind's log.
    picked = PickedRecord{CaseKind::Gyed, "2023", "1", 1};
    // The fixture opened a period for Incapacity alone, so the search for a GYED record ends in
    // the message about the log, and the grid of the record found before is hidden.
    boxes.answer(Answer::Ok);
    form.keresoAblak()->click();
    EXPECT_EQ(field<QComboBox>("cbtip")->currentText(), "GYED");
    EXPECT_EQ(shownTexts(), QStringList{"INFORMÁCIÓ|Hiba a munkáltatói adatoknál, vagy a napló "
                                        "fájlban! Ellenőrizze a törzsadatot!"});
    EXPECT_FALSE(form.grid(CaseKind::Incapacity)->isVisible());
}

TEST_F(Tmod_formTest, TheListWindowIsThePicker) {
    // The picker holds the list window by reference, so it is declared first and outlives the
    // form.
    Tlistazo lists(db);
    Tmod_form picking(db, [&lists](CaseKind kind) { return lists.pick(kind); });
    picking.show();
    ASSERT_TRUE(Activate(&picking));
    modals.expect<Tlistazo>([](Tlistazo& w) {
        // In picking mode the close button reads "Átemel", and pressing it hands over the selected
        // row.
        EXPECT_EQ(w.bezar()->text(), "Átemel");
        EXPECT_EQ(w.pages()->currentIndex(), 0);
        w.findChild<QPushButton*>("Button6")->click(); // "Utolsó"
        w.bezar()->click();
    });
    picking.keresoAblak()->click();
    const QString ev = picking.findChild<QLabel*>("ev0")->text();
    const QString sor = picking.findChild<QLabel*>("sszam0")->text();
    // Which record is last in the list is not fixed here, so the fields are compared with the
    // labels. This check keeps two empty texts from passing as equal.
    EXPECT_FALSE(ev.isEmpty());
    EXPECT_EQ(picking.findChild<QLineEdit*>("ev")->text(), ev);
    EXPECT_EQ(picking.findChild<QLineEdit*>("sor")->text(), sor);
    EXPECT_TRUE(picking.grid(CaseKind::Incapacity)->isVisible());
    EXPECT_EQ(picking.grid(CaseKind::Incapacity)->value("sorszam"), sor);
    EXPECT_TRUE(picking.modKor()->isEnabled());
}
