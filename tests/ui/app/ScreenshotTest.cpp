/*
 * Shows three windows and expects a picture of one: the splash is ignored, the first counts, the
 * second comes too late. The callback runs once.
 */
#include "ui/app/Screenshot.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using dornave::ui::ScreenshotOfFirstWindow;

TEST(Screenshot, PictureOfTheFirstWindowThatCounts) {
    QTemporaryDir dir;
    const QString path = dir.filePath("elso.png");
    int then = 0;
    ScreenshotOfFirstWindow screenshot(path, [&] { ++then; });
    QLabel splash("splash");
    screenshot.ignore(&splash);
    splash.resize(300, 100);
    splash.show();
    QLabel first("első ablak");
    first.resize(200, 80);
    first.show();
    QLabel second("második ablak");
    second.resize(400, 160);
    second.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenshot.finished(); }, 10000));
    EXPECT_EQ(then, 1);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The three sizes differ, so 200 by 80 can only be the first window.
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(200, 80));
}
