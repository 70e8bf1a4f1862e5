// SPDX-License-Identifier: GPL-3.0-or-later
// The program's whole run on the offscreen platform: the main form shown by the event loop,
// which Salir ends.

#include "window_fixture.h"

class WindowRunTest : public WindowFixture {
    Q_OBJECT

private slots:
    // In a process of its own: it needs an application object with no main form that has never
    // been asked to end, and it ends that object's event loop.
    void runShowsTheMainFormAndEndsOnSalir()
    {
        QVERIFY(Application);
        QVERIFY(!Application->MainForm());
        Application->CreateMainForm(Form1);
        QVERIFY(Form1);
        QCOMPARE(static_cast<TForm*>(Form1), Application->MainForm());
        Load(*Form1, kMidCalculation);
        const int before = Application->TerminateRequests();
        Qt::WindowStates seenState;
        // Runs maximised, and Alt+A then S ends the loop.
        QTimer::singleShot(0, [&] {
            seenState = Form1->windowState();
            if (!QTest::qWaitForWindowActive(Form1))
                return;
            QTest::keyClick(Form1, Qt::Key_A, Qt::AltModifier);
            if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        Application->Run(3);
        QVERIFY2(guard.isActive(), "the event loop did not end on Salir");
        guard.stop();
        QCOMPARE(seenState, Qt::WindowMaximized);
        QCOMPARE(Application->TerminateRequests(), before + 1);
        // The icon came with the running window, for the window and the task-bar entry.
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!Form1->windowIcon().pixmap(32, 32).isNull());
    }
};

MARBETO_WINDOW_TEST_MAIN(WindowRunTest)

#include "window_run_test.moc"
