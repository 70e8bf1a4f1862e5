// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and end on the offscreen platform: the command line ignored, show modes, regional
// settings read again, the main form's building failing, and its closing.

#include "window_fixture.h"

class WindowStartTest : public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { form_.reset(); }

    void regionalSettingsReadAgainOnNotice()
    {
        const QByteArray saved = qgetenv("LC_ALL");
        QEvent notice(QEvent::LocaleChange);
        qputenv("LC_ALL", "es_ES.UTF-8");
        QCoreApplication::sendEvent(qApp, &notice);
        const std::string spanish = DecimalSeparator();
        qputenv("LC_ALL", "C.UTF-8");
        QCoreApplication::sendEvent(qApp, &notice);
        const std::string plain = DecimalSeparator();
        qputenv("LC_ALL", saved);
        if (SeparatorFromUserSettings() == "." && spanish == ".")
            QSKIP("the es_ES.UTF-8 locale is not installed");
        QCOMPARE(spanish, std::string(","));
        QCOMPARE(plain, std::string("."));
    }

    void commandLineIsIgnored()
    {
        // The test runs with -reverse, -platform xcb, -style and -geometry on its command line.
        QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("marbeto")});
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        TForm1& form = ShownForm();
        QCOMPARE(form.frameGeometry(), QRect(251, 148, 364, 418));
        QCOMPARE(form.Pantalla->mapTo(&form, QPoint(0, 0)).x(), 8);
    }

    void showModes_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::newRow("unset") << QByteArray() << 10 << int(TWindowState::wsNormal);
        QTest::newRow("maximised") << QByteArray("3") << 3 << int(TWindowState::wsMaximized);
        QTest::newRow("minimised") << QByteArray("7") << 7 << int(TWindowState::wsMinimized);
        QTest::newRow("minimise and activate") << QByteArray("2") << 2 << int(TWindowState::wsNormal);
        QTest::newRow("normal") << QByteArray("1") << 1 << int(TWindowState::wsNormal);
        QTest::newRow("not a number") << QByteArray("3x") << 10 << int(TWindowState::wsNormal);
    }

    void showModes()
    {
        QFETCH(QByteArray, variable);
        QFETCH(int, mode);
        QFETCH(int, state);
        const QByteArray saved = qgetenv("MARBETO_SHOW_MODE");
        if (variable.isNull())
            qunsetenv("MARBETO_SHOW_MODE");
        else
            qputenv("MARBETO_SHOW_MODE", variable);
        const int read = StartupShowMode();
        qputenv("MARBETO_SHOW_MODE", saved);
        QCOMPARE(read, mode);
        QCOMPARE(int(StateForShowMode(read)), state);
    }

    // Any failure while the main form is built, of the family or not, is shown in the error box;
    // the reference is null, no form is kept, and the result is 0.
    void failureWhileBuildingShowsTheErrorBox_data() { AddFailureRows(); }

    void failureWhileBuildingShowsTheErrorBox()
    {
        QFETCH(std::size_t, failure);
        unbuildableFailure = failure;
        Unbuildable* reference = reinterpret_cast<Unbuildable*>(this);  // any non-null value
        TForm* const mainBefore = Application->MainForm();
        const auto forms = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return dynamic_cast<TForm*>(w); });
        };
        const auto formsBefore = forms();
        int result = -1;
        const auto seen = WithBox([&] { result = RunApplication(*Application, QStringLiteral("Marbeto"), reference); },
                                  PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
        QCOMPARE(seen->text, QString::fromUtf8(Failures()[failure].boxText));
        QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
        QCOMPARE(result, 0);
        QVERIFY(reference == nullptr);
        QCOMPARE(Application->MainForm(), mainBefore);
        QCOMPARE(forms(), formsBefore);
    }

    void frameFitEndsWhereNoFrameIsTold()
    {
        // The offscreen platform, like some window managers, never tells a frame's thickness.
        TForm1& form = ShownForm();
        QVERIFY(form.FittingFrame());
        QTRY_VERIFY_WITH_TIMEOUT(!form.FittingFrame(), 10000);
    }

    void closingTheMainFormTerminates()
    {
        EnsureMainForm();
        QVERIFY(Form1);
        const int before = Application->TerminateRequests();
        Form1->showNormal();
        QVERIFY(Form1->close());
        QCOMPARE(Application->TerminateRequests(), before + 1);
    }
};

MARBETO_WINDOW_TEST_MAIN(WindowStartTest)

#include "window_start_test.moc"
