// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard, the keys and the display on the offscreen platform: tab order, focus, every key
// against the engine, selection by clicks, texts at and beyond the boxes' limits.

#include "window_fixture.h"

class WindowKeysTest : public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { form_.reset(); }

    void tabOrderWrapsBothWays()
    {
        TForm1& form = ShownForm();
        QStringList expected;
        for (int place = 0; place <= 42; ++place)
            for (QWidget* control : form.Client()->findChildren<QWidget*>())
                if (TabPlace(form, control) == place)
                    expected << control->objectName();
        QCOMPARE(expected.size(), 43);
        QCOMPARE(expected.at(1), QStringLiteral("Button34"));

        QStringList forward;
        for (int i = 0; i < 43; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << Name(QApplication::focusWidget());
        }
        QCOMPARE(forward, expected.mid(1) << expected.first());

        QStringList backward;
        for (int i = 0; i < 43; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << Name(QApplication::focusWidget());
        }
        QStringList reversed(expected.rbegin(), expected.rend());
        QCOMPARE(backward, reversed);
    }

    void arrowKeysOnKeysMoveTheFocus()
    {
        TForm1& form = ShownForm();
        form.Boton5->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Boton5, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form.Boton4);
        QTest::keyClick(form.Boton4, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.Boton9);
        QTest::keyClick(form.Boton9, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), form.Boton4);
        QTest::keyClick(form.Boton4, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form.Boton5);
        // From the last key, Right reaches the display, its text selected.
        form.Pantalla->setSelection(0, 0);
        form.Button43->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Button43, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form.Pantalla);
        QCOMPARE(form.Pantalla->selectedText(), QStringLiteral("0"));
        QCOMPARE(StateOf(form), (State{"0", "", 0, 0, true, false, 0}));
    }

    void editBoxesSelectAllOnlyWhenEnteredByKeyboard()
    {
        TForm1& form = ShownForm();
        form.CampoMemoria->setText(QStringLiteral("abc"));
        form.BotonMS->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.BotonMS, Qt::Key_Tab);  // MS (39) to the memory box (40)
        QCOMPARE(QApplication::focusWidget(), form.CampoMemoria);
        QCOMPARE(form.CampoMemoria->selectedText(), QStringLiteral("abc"));

        form.Pantalla->setText(QStringLiteral("12345"));
        QTest::mouseClick(form.Pantalla, Qt::LeftButton, {}, QPoint(form.Pantalla->width() - 4, 16));
        QCOMPARE(QApplication::focusWidget(), form.Pantalla);
        QVERIFY(!form.Pantalla->hasSelectedText());
        QCOMPARE(form.Pantalla->cursorPosition(), 5);
    }

    void everyKeyRunsItsOperation()
    {
        const auto keys = Keys();
        // The fixture only shows a wrong binding if every key leaves its own result.
        std::vector<State> outcomes;
        for (const Key& key : keys) {
            RecordingWindow twin;
            Load(twin, kMidCalculation);
            Press(key, twin);
            QVERIFY2(!twin.LastDialog(), key.control.data());
            outcomes.push_back(StateOf(twin));
        }
        for (std::size_t i = 0; i < outcomes.size(); ++i)
            for (std::size_t j = i + 1; j < outcomes.size(); ++j)
                if (keys[i].click && keys[j].click)  // "%" alone leaves the state as it was
                    QVERIFY2(!(outcomes[i] == outcomes[j]), keys[i].control.data());

        TForm1& form = ShownForm();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const QString name = QString::fromUtf8(keys[i].control);
            auto* control = dynamic_cast<TButton*>(form.Client()->findChild<QWidget*>(name));
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->text(), QString::fromUtf8(keys[i].caption));
            Load(form, kMidCalculation);
            Click(control);
            QVERIFY2(StateOf(form) == outcomes[i], qPrintable(name + " -> " + form.Pantalla->text()));
            QCOMPARE(QApplication::focusWidget(), control);
        }
    }

    // After each key a screen reader is told the display, and after every memory key what the
    // memory holds, also where the indicator stays as it was (MS on a full memory, MR, M+, MC on
    // an empty memory).
    void screenReaderIsToldWhatEachKeyLeaves()
    {
        TForm1& form = ShownForm();
        const TAnnouncer* announcer = nullptr;
        for (QObject* child : form.children())
            if (const auto* found = dynamic_cast<const TAnnouncer*>(child))
                announcer = found;
        QVERIFY(announcer);
        auto key = [&](const char* caption) {
            return form.Client()->findChild<QWidget*>(QString::fromUtf8(FindKeyByCaption(caption)->control));
        };
        const QString holds = QStringLiteral("La memoria guarda un valor");
        const QString empty = QStringLiteral("La memoria está vacía");
        const struct {
            const char* key;
            QString said;
        } steps[] = {
            {"5", "05"},          {"MS", holds},        {"MS", holds}, {"2", "052"}, {"MR", "5. " + holds},
            {"M+", holds},        {"MC", empty},        {"MC", empty}, {"MR", empty},
        };
        for (const auto& step : steps) {
            Click(key(step.key));
            QCOMPARE(announcer->Message(), step.said);
        }
    }

    void percentKeyOnlyTakesTheFocus()
    {
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        QVERIFY(!form.Button30->OnClick);
        Click(form.Button30);
        QCOMPARE(QApplication::focusWidget(), form.Button30);
        QCOMPARE(StateOf(form), kMidCalculation);
        QTest::keyClick(form.Button30, Qt::Key_Space);
        QTest::keyClick(form.Button30, Qt::Key_Return);
        QCOMPARE(StateOf(form), kMidCalculation);
    }

    void enterAndSpacePressTheFocusedKey()
    {
        TForm1& form = ShownForm();
        for (TButton* key : {form.Boton2, form.BotonSuma, form.Boton3, form.BotonIgual})
            Click(key);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("5"));
        // A repeated "=" adds the shown value again.
        QTest::keyClick(form.BotonIgual, Qt::Key_Return);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("10"));
        QTest::keyClick(form.BotonIgual, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("20"));
        QTest::keyClick(form.BotonIgual, Qt::Key_Space);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("40"));
    }

    void keyboardIsNotBoundToTheCalculator()
    {
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        form.Pantalla->setFocus(Qt::OtherFocusReason);
        form.Pantalla->setSelection(0, 0);
        form.Pantalla->setCursorPosition(2);
        // Enter and Escape in an edit box press nothing: no key is default or cancel.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            const auto seen = WithBox([&] { QTest::keyClick(form.Pantalla, key); }, PressOk);
            QVERIFY(!seen);
        }
        QCOMPARE(StateOf(form), kMidCalculation);
        // Typed operators are text in the display, not key presses.
        QTest::keyClicks(form.Pantalla, QStringLiteral("+3="));
        QCOMPARE(StateOf(form), (State{"12+3=", " M", 3, 5, false, false, 2}));
    }

    // A double-click takes the run of characters between blanks: a number whole, whatever its
    // separator, sign or exponent.
    void doubleClickSelectsTheWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("clicked");  // the character under the pointer
        QTest::addColumn<QString>("selected");
        QTest::newRow("in the fraction") << "155,555555555556" << 8 << "155,555555555556";
        QTest::newRow("on the separator") << "155,5" << 3 << "155,5";
        QTest::newRow("in the exponent") << "-1,5E+20" << 6 << "-1,5E+20";
        QTest::newRow("typed words") << "12,5 abc" << 1 << "12,5";
    }

    void doubleClickSelectsTheWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, clicked);
        QFETCH(QString, selected);
        TForm1& form = ShownForm();
        form.Pantalla->setText(text);
        form.Pantalla->setCursorPosition(clicked);
        const QPoint at = form.Pantalla->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(3, 0);
        form.Pantalla->setCursorPosition(0);
        QTest::mouseDClick(form.Pantalla, Qt::LeftButton, {}, at);
        QCOMPARE(form.Pantalla->selectedText(), selected);
        QTest::keyClick(form.Pantalla, Qt::Key_2);
        QCOMPARE(form.Pantalla->text(), QString(text).replace(text.indexOf(selected), selected.size(), QStringLiteral("2")));
    }

    // Texts beyond the 32767 characters an edit box used to keep stay whole, pasted into
    // either box or grown by the keys.
    void longTextsStayWhole()
    {
        TForm1& form = ShownForm();
        const QString pasted(40000, u'1');
        for (TEdit* box : {form.Pantalla, form.CampoMemoria}) {
            QGuiApplication::clipboard()->setText(pasted);
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), pasted);
        }
        Click(form.Boton5);
        Click(form.Button12);
        QCOMPARE(form.Pantalla->text(), pasted + QStringLiteral("5,"));
        form.Pantalla->SetText(std::string(70000, '2'));
        QCOMPARE(form.Pantalla->text(), QString(70000, u'2'));
    }

    // Where the display cannot grow, a key that would grow it fails in the error box and changes
    // nothing. No test can fill the real limit of 2^31 - 1 characters, so it is lowered here.
    void keyOnAFullDisplayFailsInTheErrorBox()
    {
        TForm1& form = ShownForm();
        QCOMPARE(form.Pantalla->maxLength(), INT_MAX);
        QCOMPARE(form.CampoMemoria->maxLength(), INT_MAX);
        form.Pantalla->setMaxLength(6);
        const State full{"123456", "", 0, 0, true, false, 0};
        Load(form, full);
        for (TButton* key : {form.Boton5, form.Button12}) {
            const auto seen = WithBox([&] { Click(key); }, PressOk);
            QVERIFY2(seen, qPrintable(Name(key)));
            QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
            QCOMPARE(seen->text, QStringLiteral("Text too long."));
            QCOMPARE(StateOf(form), full);
        }
    }

    // A paste or typing that does not fit is told in the error box, not cut without a word.
    void inputBeyondTheLimitIsTold()
    {
        TForm1& form = ShownForm();
        form.Pantalla->setMaxLength(6);
        form.Pantalla->setText(QStringLiteral("123"));
        form.Pantalla->setFocus(Qt::MouseFocusReason);
        form.Pantalla->end(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("4567"));
        const auto pasted = WithBox([&] {
            QTest::keyClick(form.Pantalla, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendPostedEvents();
        }, PressOk);
        QVERIFY2(pasted, "no box for a paste cut at the limit");
        QCOMPARE(pasted->caption, QStringLiteral("Marbeto"));
        QCOMPARE(pasted->text, QStringLiteral("Text too long."));
        QCOMPARE(form.Pantalla->text(), QStringLiteral("123456"));
        const auto typed = WithBox([&] {
            QTest::keyClicks(form.Pantalla, QStringLiteral("89"));
            QCoreApplication::sendPostedEvents();
        }, PressOk);
        QVERIFY2(typed, "no box for typing at the limit");
        QCOMPARE(typed->text, QStringLiteral("Text too long."));
        QCOMPARE(form.Pantalla->text(), QStringLiteral("123456"));
        // One box for the two rejected characters: nothing else is waiting. The box is told
        // through a queued call, which the posted events hold until they are sent.
        QVERIFY(!WithBox([] { QCoreApplication::sendPostedEvents(); }, PressOk));
    }
};

MARBETO_WINDOW_TEST_MAIN(WindowKeysTest)

#include "window_keys_test.moc"
