/*
 * Checks how OpenPeriodForEntry finds the period to enter data for, using a real database in a
 * temporary folder. The tests fill the master data and the period log through their repositories,
 * then look at the outcome: a period, a call of the set-up callback, or a refusal with a message.
 */
#include "ui/common/EntryPeriod.h"

#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/support/UiTest.h"

#include <QTemporaryDir>

using namespace dornave;
using domain::CaseKind;
using dornave::ui::test::UiTest;

namespace {

class EntryPeriodTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
    }
    void addMasterData() {
        store::MasterDataRepository(db).save(
            {"12345676123", "0000001234", "12345678123411301", "Kft.", "Cím", 1});
    }

    // Declared before db, so it is destroyed after it and the folder is removed only once the
    // database object is gone.
    QTemporaryDir dir;
    store::Database db{"entry-period-test"};
};

TEST_F(EntryPeriodTest, EmptyLogOpensTheSetUpInstead) {
    addMasterData();
    for (CaseKind kind : domain::kAllCaseKinds) {
        // Counted afresh for each kind: an empty log must call the set-up exactly once and still
        // have no rows afterwards.
        int setups = 0;
        EXPECT_FALSE(ui::OpenPeriodForEntry(db, kind, nullptr, [&] { ++setups; }));
        EXPECT_EQ(setups, 1);
        EXPECT_EQ(store::PeriodLogRepository(db, kind).rowCount(), 0) << "nothing made up";
    }
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(EntryPeriodTest, ReadsTheOpenPeriodAndTheNextSerial) {
    addMasterData();
    store::PeriodLogRepository log(db, CaseKind::Csed);
    ASSERT_TRUE(log.AppendPeriod("2023", 3, 120));
    const auto period = ui::OpenPeriodForEntry(db, CaseKind::Csed, nullptr, [] {});
    ASSERT_TRUE(period);
    EXPECT_EQ(period->ev, "2023");
    EXPECT_EQ(period->negyed, 3);
    EXPECT_EQ(period->quarterName(), "HARMADIK");
    EXPECT_EQ(period->nyilv_szam, "0000001234");
    // The log row holds 120 as its last serial, so entry goes on with 121.
    EXPECT_EQ(period->nextSerial, 121);
}

TEST_F(EntryPeriodTest, ClosedLogGetsItsNextPeriod) {
    addMasterData();
    store::PeriodLogRepository log(db, CaseKind::Gyed);
    ASSERT_TRUE(log.AppendPeriod("2023", 4, 57));
    // After this call entry moves to the next period: quarter 4 of 2023 rolls over to quarter 1 of
    // 2024, and the serial starts again at 1 rather than 58.
    log.naplo("2023", 4);
    const auto period = ui::OpenPeriodForEntry(db, CaseKind::Gyed, nullptr, [] {});
    ASSERT_TRUE(period);
    EXPECT_EQ(period->ev, "2024");
    EXPECT_EQ(period->negyed, 1);
    EXPECT_EQ(period->nextSerial, 1);
}

TEST_F(EntryPeriodTest, NoMasterDataRefusesWithItsMessage) {
    // The log gets a row so that the missing master data is the only thing left to refuse on.
    store::PeriodLogRepository(db, CaseKind::Incapacity).AppendPeriod("2023", 1, 0);
    boxes.answer(ui::MessageBox::Answer::Ok);
    EXPECT_FALSE(ui::OpenPeriodForEntry(db, CaseKind::Incapacity, nullptr, [] {}));
    EXPECT_EQ(shownTexts(),
              QStringList{"INFORMÁCIÓ|Hiba a munkáltatói adatoknál, vagy a napló fájlban! "
                          "Ellenőrizze a törzsadatot!"});
}

} // namespace
