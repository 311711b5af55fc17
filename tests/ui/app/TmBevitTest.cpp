/*
 * Tests the window for the employer's master data: the check made when a field is left, the checks
 * made on saving, and the row that ends up in the database. show registers a handler and opens the
 * window, so the handler runs while it is open and must leave through "megsem" or a successful
 * "rogzit", because a plain close is refused. TypeAndLeave takes the keyboard route through a
 * field's check, whereas FillValid and Ready set the texts directly. Message box answers are
 * queued before the step that brings up the box.
 */
#include "AppTestSupport.h"
#include "ui/app/Tm_bevit.h"
#include "ui/common/CloseGuard.h"

using namespace dornave;
using namespace dornave::ui::test;
using ui::MessageBox;
using ui::Tm_bevit;

namespace {

// Both messages belong to the same field. The longer one comes for 17 zeros and also for 7 digits,
// the shorter one for 12 digits.
const QString kLongKsh = QStringLiteral(
    "Információ|A mező csak 8 vagy 17 hosszú adatot tartalmazhat és nem lehet csupa 0!");
const QString kShortKsh =
    QStringLiteral("Információ|A mező csak 8 vagy 17 hosszú adatot tartalmazhat!");
const QString kRegistration = QStringLiteral("Információ|Nem megfelelő a nyilvántartási szám!");

class TmBevitTest : public AppTest {
protected:
    void show(std::function<void(Tm_bevit&)> handler) {
        modals.expect<Tm_bevit>(std::move(handler));
        window.ShowMasterData();
    }
    // Types into the field and leaves it with Enter; true when the focus moved on.
    static bool TypeAndLeave(Tm_bevit& w, const char* field, const QString& text) {
        QLineEdit* edit = Child(w, field);
        FocusField(edit);
        edit->clear();
        Type(edit, text);
        // Enter triggers the check of the field. If the value is refused the message box opens and
        // closes within this call, so its answer must already be queued.
        PressEnter(edit);
        EXPECT_TRUE(Activate(&w)); // a message box took the activation
        // A refused value keeps the focus in its field, so comparing the focus tells acceptance
        // from refusal.
        return Focused() != edit;
    }
    static void FillValid(Tm_bevit& w) {
        Child(w, "ado")->setText(kAdo);
        // The registration number is locked once a row is stored, so a window opened on existing
        // data keeps the number it loaded.
        if (Child(w, "b1")->isEnabled())
            Child(w, "b1")->setText(kNyilvSzam);
        // Eight digits followed by nine zeros, the form the window itself produces from an
        // eight-digit entry.
        Child(w, "eksh")->setText("12345678000000000");
        Child(w, "b2")->setText("Minta Kft.");
        Child(w, "b3")->setText("Budapest, Fő utca 1.");
    }
    static void FocusField(QWidget* field) {
        field->setFocus();
        QApplication::processEvents();
    }
    // Active, with a valid tax and statistical number so that the focus may leave them.
    static bool Ready(Tm_bevit& w) {
        Child(w, "ado")->setText(kAdo);
        Child(w, "eksh")->setText("12345678000000000");
        return Activate(&w);
    }

    // The same window serves every show call of a test, so a second opening also reveals anything
    // left over from the first.
    Tm_bevit window{db};
};

TEST_F(TmBevitTest, RegistrationNumber) {
    const struct {
        const char* typed;
        // The text expected in the field after Enter. Padding happens even when the number is then
        // refused: "1234" stays behind as "0000001234".
        const char* kept;
        bool refused;
    } cases[] = {
        {"1234", "0000001234", true},       // padded before the check, which refuses it
        {"12", "12", true},                 // too short to pad
        {"1007", "0000001007", false},      // padded and valid
        {"0000000021", "0000000021", true}, // ninth digit 2
        {"1234567806", "1234567806", false},
    };
    show([&](Tm_bevit& w) {
        ASSERT_TRUE(Ready(w));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            boxes.clearShown();
            if (c.refused)
                boxes.answer(MessageBox::Answer::Ok);
            EXPECT_EQ(TypeAndLeave(w, "b1", QString::fromLatin1(c.typed)), !c.refused);
            EXPECT_EQ(Child(w, "b1")->text(), c.kept);
            EXPECT_EQ(shownTexts(), c.refused ? QStringList{kRegistration} : QStringList{});
        }
        Button(w, "megsem")->click();
    });
}

TEST_F(TmBevitTest, NinthDigitTwoIsRefusedWhateverTheTenth) {
    show([&](Tm_bevit& w) {
        ASSERT_TRUE(Ready(w));
        // Runs through 0000001020 to 0000001029, so that no last digit can make a number with 2 in
        // ninth place acceptable. Each of the ten brings its own message.
        for (char tenth = '0'; tenth <= '9'; ++tenth) {
            boxes.answer(MessageBox::Answer::Ok);
            EXPECT_FALSE(TypeAndLeave(w, "b1", QStringLiteral("000000102") + QChar(tenth)));
        }
        Button(w, "megsem")->click();
    });
    EXPECT_EQ(shownTexts(), QStringList(10, kRegistration));
}

TEST_F(TmBevitTest, StatisticalNumberForm) {
    const struct {
        const char* typed;
        const char* kept;
        // Null means the value is accepted without a message.
        const QString* message;
    } cases[] = {
        {"12345678", "12345678000000000", nullptr},
        {"123456781234", "123456781234", &kShortKsh},
        {"00000000000000000", "00000000000000000", &kLongKsh},
        {"1234567", "1234567", &kLongKsh},
        {"12345678123411301", "12345678123411301", nullptr},
    };
    show([&](Tm_bevit& w) {
        ASSERT_TRUE(Ready(w));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            boxes.clearShown();
            if (c.message)
                boxes.answer(MessageBox::Answer::Ok);
            EXPECT_EQ(TypeAndLeave(w, "eksh", QString::fromLatin1(c.typed)), !c.message);
            QLineEdit* eksh = Child(w, "eksh");
            EXPECT_EQ(eksh->text(), c.kept);
            EXPECT_EQ(shownTexts(), c.message ? QStringList{*c.message} : QStringList{});
            if (c.message) {
                EXPECT_EQ(eksh->selectedText(), eksh->text()) << "the text comes selected";
            }
        }
        Button(w, "megsem")->click();
    });
}

TEST_F(TmBevitTest, TaxNumber) {
    show([&](Tm_bevit& w) {
        ASSERT_TRUE(Activate(&w));
        EXPECT_EQ(Focused(), Child(w, "ado")) << "the tax number has the focus first";
        boxes.answer(MessageBox::Answer::Ok);
        // Ten digits fail on length. The next value has the right 11 but fails on its first eight,
        // so the two messages come from different checks.
        EXPECT_FALSE(TypeAndLeave(w, "ado", "1234567612"));
        boxes.answer(MessageBox::Answer::Ok);
        EXPECT_FALSE(TypeAndLeave(w, "ado", "12345677123"));
        EXPECT_TRUE(TypeAndLeave(w, "ado", kAdo));
        // The database is new, so b1 is still enabled and takes the focus next.
        EXPECT_EQ(Focused(), Child(w, "b1"));
        Button(w, "megsem")->click();
    });
    EXPECT_EQ(shownTexts(),
              (QStringList{"|A mező nem megfelelően van kitöltve (nem 11 hosszú)",
                           "|Tartalmi hiba: Nem megfelelő az adószám törzsám része! (első 8 "
                           "karakter)"}));
}

TEST_F(TmBevitTest, InvalidTaxNumberThenMegsemClosesSilently) {
    show([&](Tm_bevit& w) {
        ASSERT_TRUE(Activate(&w));
        Type(Child(w, "ado"), "123");
        // A real mouse click is needed, because click() would not move the focus out of the
        // half-filled tax number. Leaving it this way must not bring up the message for an invalid
        // number.
        QTest::mouseClick(Button(w, "megsem"), Qt::LeftButton);
    });
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(store::MasterDataRepository(db).count(), 0);
}

TEST_F(TmBevitTest, EightCharacterStatisticalNumberIsStoredPaddedWithoutLookUp) {
    show([&](Tm_bevit& w) {
        FillValid(w);
        ASSERT_TRUE(Activate(&w));
        // Padding gives 87654321000000000, whose code positions hold nothing but zeros, and the
        // save must go through all the same.
        EXPECT_TRUE(TypeAndLeave(w, "eksh", "87654321"));
        Button(w, "rogzit")->click();
    });
    const auto stored = store::MasterDataRepository(db).first();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ksh_szam, "87654321000000000");
    EXPECT_EQ(stored->ado, kAdo);
    EXPECT_EQ(stored->nyilv_szam, kNyilvSzam);
    EXPECT_EQ(stored->nev, "Minta Kft.");
    EXPECT_EQ(stored->cim, "Budapest, Fő utca 1.");
    // No field was filled for this value; the window stores 1 by itself.
    EXPECT_EQ(stored->kif, 1);
}

TEST_F(TmBevitTest, StatisticalNumberCodesAreLookedUpInTheReferenceTables) {
    // Emptying both tables first makes the outcome depend only on the two rows inserted below.
    for (const char* table : {"teaor_2007", "tarsul_2007"})
        db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    db.exec("INSERT INTO teaor_2007 (kod, megnev) VALUES ('8411', 'Általános közigazgatás')");
    db.exec("INSERT INTO tarsul_2007 (kod, megnev) VALUES ('321', 'Helyi önkormányzat')");
    const struct {
        // Digits 9 to 12 are looked up in teaor_2007 and digits 13 to 15 in tarsul_2007: 15731128
        // 8411 321 01 finds both, and each of the other two numbers misses just one.
        const char* ksh;
        bool passes;
    } cases[] = {
        {"15731128841132101", true},
        {"15731128841232101", false}, // teaor 8412 is missing
        {"15731128841132201", false}, // tarsul 322 is missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ksh);
        if (!c.passes)
            boxes.answer(MessageBox::Answer::Ok);
        boxes.clearShown();
        show([&](Tm_bevit& w) {
            // The first case stores a row, so from the second one on the registration number is
            // locked and comes from the database.
            FillValid(w);
            Child(w, "eksh")->setText(QString::fromLatin1(c.ksh));
            Button(w, "rogzit")->click();
            // A successful save closes the window. After a refusal it stays open, and the handler
            // has to leave through "megsem" or the modal call would not end.
            EXPECT_EQ(w.isVisible(), !c.passes);
            if (w.isVisible())
                Button(w, "megsem")->click();
        });
        EXPECT_EQ(shownTexts(),
                  c.passes ? QStringList{} : QStringList{"HIBA|Hibás a KSH SZÁMJEL kitöltése!"});
    }
}

TEST_F(TmBevitTest, MissingDataIsRefused) {
    boxes.answer(MessageBox::Answer::Ok);
    show([&](Tm_bevit& w) {
        FillValid(w);
        // Everything else is valid, so the refusal can only come from this one empty field.
        Child(w, "b3")->clear();
        Button(w, "rogzit")->click();
        Button(w, "megsem")->click();
    });
    EXPECT_EQ(shownTexts(), QStringList{"HIBA|Hiányosak az adatok!"});
    EXPECT_EQ(store::MasterDataRepository(db).count(), 0);
}

TEST_F(TmBevitTest, SavingTwiceLeavesOneRowAndLocksTheRegistrationNumber) {
    show([&](Tm_bevit& w) {
        EXPECT_TRUE(Child(w, "b1")->isEnabled());
        FillValid(w);
        Button(w, "rogzit")->click();
    });
    // Leaving the window clears its fields, so the values seen on this second opening were read
    // back from the database.
    show([&](Tm_bevit& w) {
        EXPECT_EQ(Child(w, "ado")->text(), kAdo);
        EXPECT_EQ(Child(w, "b1")->text(), kNyilvSzam);
        EXPECT_EQ(Child(w, "eksh")->text(), "12345678000000000");
        EXPECT_EQ(Child(w, "b2")->text(), "Minta Kft.");
        EXPECT_EQ(Child(w, "b3")->text(), "Budapest, Fő utca 1.");
        EXPECT_FALSE(Child(w, "b1")->isEnabled());
        // Changing one field and saving again must update the stored row, which is why the count
        // below stays at 1.
        Child(w, "b2")->setText("Minta Zrt.");
        Button(w, "rogzit")->click();
    });
    EXPECT_EQ(store::MasterDataRepository(db).count(), 1);
    EXPECT_EQ(store::MasterDataRepository(db).first()->nev, "Minta Zrt.");
    EXPECT_TRUE(Child(window, "b2")->text().isEmpty()) << "leaving the window clears its fields";
}

TEST_F(TmBevitTest, ClosesOnlyThroughItsButtons) {
    boxes.answer(MessageBox::Answer::Ok);
    show([&](Tm_bevit& w) {
        // The close request is answered with a message and the window stays open, so the handler
        // still has to use the button.
        w.close();
        EXPECT_TRUE(w.isVisible());
        Button(w, "megsem")->click();
    });
    EXPECT_EQ(shownTexts(), QStringList{"Információ|" + ui::CloseGuard::Message});
    EXPECT_EQ(window.windowTitle(), "Munkáltatói törzsadatok bevitel");
}

} // namespace

TEST_F(TmBevitTest, ARealStatisticalNumberPassesOnANewDatabase) {
    show([&](Tm_bevit& w) {
        FillValid(w);
        // The reference tables are left as a new database has them, so passing means that both
        // codes, 5813 in digits 9 to 12 and 573 in digits 13 to 15, are already there.
        Child(w, "eksh")->setText("32696242581357301"); // TEÁOR 5813, GFO 573
        Button(w, "rogzit")->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(store::MasterDataRepository(db).first()->ksh_szam, "32696242581357301");
}
