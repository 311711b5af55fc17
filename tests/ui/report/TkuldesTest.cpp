/*
 * Runs the window that writes the monthly and quarterly report files, from the choice of type,
 * year, period and destination to the messages and cover-letter previews. The fixture builds it on
 * a temporary database and replaces the folder dialog and the free-space query, so a run needs
 * neither a user nor a certain amount of free space. The type has to be chosen before the period,
 * because a change of type refills the period list. A completed run closes the window, whereas a
 * stopped one leaves it open with its choices.
 */
#include "ui/report/Tkuldes.h"

#include "files/ReportRunFixture.h"
#include "ui/support/UiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace dornave;
using namespace dornave::files::test;
using dornave::ui::MessageBox;
using dornave::ui::Tkuldes;

namespace {

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Counts up or down depending on the order of the bounds and pads with zeros: (1, 12, 2) gives 01
// to 12, (2026, 2011, 4) runs back from 2026 to 2011.
QStringList Numbers(int first, int last, int width) {
    QStringList list;
    for (int n = first; first <= last ? n <= last : n >= last; n += first <= last ? 1 : -1)
        list << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return list;
}

// Closes every print preview as it opens and counts them.
class PreviewCounter {
public:
    PreviewCounter() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* preview =
                    qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                // Rejecting the dialog in the same tick closes it, so that the next tick does not
                // count it twice.
                ++count;
                preview->reject();
            }
        });
        poll_.start(20);
    }
    int count = 0;

private:
    QTimer poll_;
};

class TkuldesTest : public ui::test::UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), store::testing::kPassword);
        ASSERT_TRUE(QDir(dir.path()).mkpath("dest"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("work"));
        window = std::make_unique<Tkuldes>(db);
        window->setWorkingDir(dir.filePath("work"));
        // The chooser reads chosenFolder at the moment of the call, so a test can set another
        // folder, or an empty one for a cancelled dialog, after the window exists.
        window->setFolderChooser([this](QWidget*) { return chosenFolder; });
        // The conversion to qint64 comes before the shift, since 1 << 40 does not fit a 32-bit
        // int. The result is one tebibyte, whatever the real disk has.
        window->setFreeSpaceProbe([](const QString&) { return qint64(1) << 40; });
        window->show();
        ASSERT_TRUE(ui::test::Activate(window.get()));
    }

    template <class T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QRadioButton* typeItem(const QString& text) const {
        for (auto* item : child<QWidget>("rgbtip")->findChildren<QRadioButton*>())
            if (item->text() == text)
                return item;
        return nullptr;
    }
    // The destination list's last entry asks for a folder.
    void chooseFolder(const QString& folder) {
        chosenFolder = folder;
        auto* drive = child<QComboBox>("cx_drive");
        drive->setCurrentIndex(drive->count() - 1);
        // Qt sends activated only for a choice by the user, so setting the index alone would not
        // open the folder chooser.
        emit drive->activated(drive->count() - 1);
    }
    void choose(const char* type, const QString& year, const QString& period) {
        // The type comes first, because changing it later would drop the period again.
        QTest::mouseClick(typeItem(QString::fromUtf8(type)), Qt::LeftButton);
        child<QComboBox>("l_ev")->setCurrentText(year);
        child<QComboBox>("l_nev")->setCurrentText(period);
    }
    void start() { QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton); }

    QTemporaryDir dir;
    store::Database db;
    // Declared after db, so it is destroyed before the database it works on.
    std::unique_ptr<Tkuldes> window;
    QString chosenFolder;
};

} // namespace

TEST_F(TkuldesTest, PeriodListFollowsTheReportType) {
    EXPECT_EQ(window->windowTitle(), "INTERFÉSZ");
    auto* year = child<QComboBox>("l_ev");
    auto* period = child<QComboBox>("l_nev");
    auto* label = child<QLabel>("lbho");
    // Every year up to the current one, newest first.
    EXPECT_EQ(Items(year), Numbers(QDate::currentDate().year(), 2011, 4));
    EXPECT_EQ(year->currentIndex(), -1);
    EXPECT_TRUE(typeItem("Havi jelentés")->isChecked());
    EXPECT_EQ(label->text(), "HÓ");
    EXPECT_EQ(Items(period), Numbers(1, 12, 2));
    EXPECT_EQ(period->currentIndex(), -1);
    EXPECT_FALSE(child<QProgressBar>("csik")->isVisible());

    // A period is selected first so that the change of type has something to discard.
    period->setCurrentIndex(5);
    QTest::mouseClick(typeItem("Negyedéves jelentés"), Qt::LeftButton);
    EXPECT_EQ(label->text(), "NEGYED");
    EXPECT_EQ(Items(period), Numbers(1, 4, 1));
    EXPECT_EQ(period->currentIndex(), -1) << "the previous choice is lost";

    QTest::mouseClick(typeItem("Havi jelentés"), Qt::LeftButton);
    EXPECT_EQ(label->text(), "HÓ");
    EXPECT_EQ(Items(period), Numbers(1, 12, 2));
}

TEST_F(TkuldesTest, DestinationsAreVolumesAndAChosenFolder) {
    auto* drive = child<QComboBox>("cx_drive");
    ASSERT_GE(drive->count(), 2);
    EXPECT_EQ(drive->itemText(drive->count() - 1), "Mappa választása…");
    // The last entry is left out: it asks for a folder and is not one itself.
    for (int i = 0; i + 1 < drive->count(); ++i)
        EXPECT_TRUE(QFileInfo(drive->itemData(i).toString()).isDir())
            << drive->itemText(i).toStdString();
    const int volumes = drive->count();

    chooseFolder(QString()); // the folder dialog cancelled
    // A cancelled dialog must not leave the asking entry selected, so the list goes back to its
    // first one.
    EXPECT_EQ(drive->currentIndex(), 0);
    chooseFolder(dir.filePath("dest"));
    // volumes already includes the asking entry, so the chosen folder is the one entry more.
    EXPECT_EQ(drive->count(), volumes + 1);
    EXPECT_EQ(drive->currentData().toString(), dir.filePath("dest"));
}

TEST_F(TkuldesTest, StartWithoutAPeriodKeepsTheWindowOpen) {
    // The first pass has no year at all, the second a year without a period.
    for (const QString& year : {QString(), QStringLiteral("2023")}) {
        child<QComboBox>("l_ev")->setCurrentText(year);
        boxes.answer(MessageBox::Answer::Ok);
        start();
        EXPECT_EQ(shownTexts(), QStringList{"Információ|Válasszon időszakot!"});
        EXPECT_TRUE(window->isVisible());
        boxes.clearShown();
    }
    EXPECT_TRUE(QDir(dir.filePath("dest")).isEmpty());
}

TEST_F(TkuldesTest, EnterPressesTheFocusedButton) {
    auto* indit = child<QPushButton>("Button1");
    indit->setFocus();
    boxes.answer(MessageBox::Answer::Ok);
    ui::test::PressEnter(indit);
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Válasszon időszakot!"});
    ASSERT_TRUE(ui::test::Activate(window.get()));
    child<QPushButton>("Button2")->setFocus();
    ui::test::PressEnter(child<QPushButton>("Button2"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TkuldesTest, CompletedQuarterlyRunClosesTheWindowAndResetsTheChoices) {
    AddThirdQuarter(db);
    chooseFolder(dir.filePath("dest"));
    choose("Negyedéves jelentés", "2023", "3");
    // The quarterly run announces three finished outputs one after another, then asks about the
    // cover letter, so the No has to be queued last.
    for (int i = 0; i < 3; ++i)
        boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::No);

    start();

    EXPECT_EQ(shownTexts(), QStringList({"Információ|A FLOPPY SIKERESEN ELKÉSZÜLT!",
                                         "Információ|A CSED FLOPPY SIKERESEN ELKÉSZÜLT!",
                                         "Információ|A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!",
                                         "Információ|KÍSÉRŐLEVELET NYOMTAT?"}));
    EXPECT_EQ(boxes.shown().last().buttons.size(), 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    for (const auto& [name, bytes] : ExpectedThirdQuarterFiles())
        EXPECT_EQ(Read(QDir(dir.filePath("dest")).filePath(name)), bytes) << name.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("work/ment/ZW2303_0000001234.txt")));
    // After a completed run the window returns to its opening state: no year and the monthly type.
    EXPECT_EQ(child<QComboBox>("l_ev")->currentIndex(), -1);
    EXPECT_EQ(child<QLabel>("lbho")->text(), "HÓ");
    EXPECT_TRUE(typeItem("Havi jelentés")->isChecked());
}

TEST_F(TkuldesTest, StoppedRunKeepsTheWindowAndItsChoices) {
    AddThirdQuarter(db);
    // September belongs to the third quarter, and this one row is enough to stop the whole run.
    AddHavi(db, With(HaviRow("202309"), "FOGL_JELL", "3"), "1");
    chooseFolder(dir.filePath("dest"));
    choose("Negyedéves jelentés", "2023", "3");
    boxes.answer(MessageBox::Answer::Ok);

    start();

    EXPECT_EQ(
        shownTexts(),
        QStringList{"|Nem fejezte be minden tétel rögzítését! Kérem módosítsa a havi adatokat!"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(child<QComboBox>("l_ev")->currentText(), "2023");
    EXPECT_EQ(child<QComboBox>("l_nev")->currentText(), "3");
}

TEST_F(TkuldesTest, CoverLettersArePreviewedOnYes) {
    // boxes counts the messages before the cover-letter question: none for a month, three for a
    // quarter.
    struct Case {
        const char* type;
        QString period;
        int boxes;
        int previews;
    } cases[] = {{"Havi jelentés", "09", 0, 1}, {"Negyedéves jelentés", "3", 3, 2}};
    AddThirdQuarter(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        window->show();
        ASSERT_TRUE(ui::test::Activate(window.get()));
        child<QCheckBox>("fir")->setChecked(true);
        chooseFolder(dir.filePath("dest"));
        choose(c.type, "2023", c.period);
        for (int i = 0; i < c.boxes; ++i)
            boxes.answer(MessageBox::Answer::Ok);
        boxes.answer(MessageBox::Answer::Yes);
        // Created before the start, because a preview blocks the run until the timer closes it.
        PreviewCounter previews;

        start();

        EXPECT_EQ(previews.count, c.previews);
        EXPECT_FALSE(window->isVisible());
    }
}
