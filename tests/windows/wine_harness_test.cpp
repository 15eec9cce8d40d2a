// What run_under_wine.sh promises a Windows test program, seen from inside one: the Windows
// platform plugin, the host's QT_ variables set on the Windows side (Wine itself drops them),
// Qt Test's output on the console, and a Tahoma in the prefix's Fonts folder, drawn by GDI.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

class WineHarnessTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnTheWindowsPlatform() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    }

    void seesTheVariablesOnTheWindowsSide() {
        QCOMPARE(qEnvironmentVariable("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        // Set by CTest on the host for this test.
        QCOMPARE(qEnvironmentVariable("QT_LL_HARNESS_PROBE"), QStringLiteral("arrived"));
    }

    void hasTahoma() {
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Tahoma")),
                 "no Tahoma among the fonts");
        const QFont tahoma(QStringLiteral("Tahoma"), 8);
        QCOMPARE(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
    }

    // A window shown on the display draws text: some pixels of the grab are dark.
    void drawsAWindow() {
        QLabel label(QStringLiteral("Liquid limit حد روانی"));
        label.setFont(QFont(QStringLiteral("Tahoma"), 12));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QImage image = label.grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
            }
        }
        QVERIFY2(dark > 20, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    }
};

QTEST_MAIN(WineHarnessTest)
#include "wine_harness_test.moc"
