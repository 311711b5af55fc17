/*
 * Checks that text given to a HeldOutput reaches its stream only after the password has been found
 * right. Each test queues lines while the promise is unanswered, answers it, and compares what
 * arrived.
 */
#include "cli/CliDatabase.h"
#include "store/Database.h"
#include "store/StoreError.h"

#include <QTextStream>
#include <gtest/gtest.h>

#include <future>

using dornave::cli::HeldOutput;
using dornave::store::PendingPassword;
using dornave::store::StoreError;

namespace {

struct HeldLines {
    // The order of these members matters: password needs the future of verdict, and out is built
    // from both stream and password.
    std::promise<bool> verdict;
    PendingPassword password{verdict.get_future()};
    QString written;
    QTextStream stream{&written};
    HeldOutput out{stream, password};

    QString shown() {
        // Flushed first, so an empty result means that nothing was passed on, not that it still
        // sits in the stream's buffer.
        stream.flush();
        return written;
    }
};

} // namespace

TEST(HeldOutput, LinesWaitForThePasswordAndThenComeInTheirOrder) {
    HeldLines held;
    QString expected;
    // More than is written out in one piece, with characters of more than one byte.
    for (int i = 0; i < 3000; ++i) {
        const QString line = QStringLiteral("%1. sor: árvíztűrő tükörfúrógép ").arg(i).repeated(2);
        held.out.line(line);
        expected += line + u'\n';
    }
    EXPECT_EQ(held.shown(), "");
    held.verdict.set_value(true);
    held.out.line("utolsó");
    expected += "utolsó\n";
    EXPECT_EQ(held.shown(), expected);
    held.out.release();
    EXPECT_EQ(held.shown(), expected);
}

TEST(HeldOutput, AWrongPasswordLetsNothingOut) {
    HeldLines held;
    held.out.line("személyes adat");
    held.verdict.set_value(false);
    // The second attempt must be refused just as the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            held.out.release();
            ADD_FAILURE() << "released";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.reason(), StoreError::Reason::WrongPassword);
        }
    }
    EXPECT_THROW(held.out.line("még egy"), StoreError);
    EXPECT_EQ(held.shown(), "");
}
