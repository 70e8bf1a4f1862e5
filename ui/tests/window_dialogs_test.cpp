// SPDX-License-Identifier: GPL-3.0-or-later
// Message dialogs and the error box on the offscreen platform: their texts, icons, results and
// sizes, the typed text quoted safely, and the window going on after every failure.

#include "window_fixture.h"

class WindowDialogsTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after every data row, so no form outlives
    // its row and form_ is null when the next one starts.
    void cleanup() { form_.reset(); }

    void messageDialogs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("iconName");
        // The window title and the icon's accessible name are separate texts, here "Warning" and
        // "Advertencia". In the error row they are the same word, so only the other two rows would
        // show one being used in place of the other.
        QTest::newRow("warning") << int(TMsgDlgType::mtWarning) << "Warning" << int(QStyle::SP_MessageBoxWarning)
                                 << "Advertencia";
        QTest::newRow("error") << int(TMsgDlgType::mtError) << "Error" << int(QStyle::SP_MessageBoxCritical) << "Error";
        QTest::newRow("information") << int(TMsgDlgType::mtInformation) << "Information"
                                     << int(QStyle::SP_MessageBoxInformation) << "Información";
    }

    void messageDialogs()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(QString, iconName);
        // The text carries a tag, a line break, leading blanks and an ampersand, so that reading
        // it as rich text, trimming it or taking "&d" for a shortcut would show in the
        // comparisons.
        const QString text = QStringLiteral("<b>uno</b>\n  &dos");
        int result = 0;
        // To a screen reader the box is an alert with a named icon; Ctrl+C copies it as the
        // desktop's boxes do.
        QAccessible::Role role = QAccessible::NoRole;
        QString iconSaid;
        QString messageSaid;
        QString copied;
        const auto seen = WithBox([&] { result = ShowMessageDialog(form_.get(), text, TMsgDlgType(type), TMsgDlgButtons::mbOK, 0); },
                                  [&](QDialog* box) {
                                      // Results are copied out here and compared only after the
                                      // box has ended. A failing QCOMPARE inside this lambda would
                                      // return from the lambda alone, skip PressOk and leave the
                                      // modal box open, with WithBox still waiting for it.
                                      role = QAccessible::queryAccessibleInterface(box)->role();
                                      iconSaid = box->findChild<QLabel*>(QStringLiteral("Icon"))->accessibleName();
                                      messageSaid = box->findChild<QLabel*>(QStringLiteral("Message"))->accessibleName();
                                      // Emptied first, so that text left by an earlier row cannot
                                      // pass for this box's copy.
                                      QApplication::clipboard()->clear();
                                      QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
                                      copied = QApplication::clipboard()->text();
                                      PressOk(box);
                                  });
        QVERIFY(seen);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(iconSaid, iconName);
        QCOMPARE(messageSaid, iconName + ". " + text);
        const QString rule = QStringLiteral("---------------------------\n");
        // The copy is title, message and button caption, with a rule before, between and after
        // them, each part ending in a line break. For the warning row that is rule, "Warning",
        // rule, the two lines of text, rule, "OK", rule.
        QCOMPARE(copied, rule + caption + "\n" + rule + text + "\n" + rule + "OK\n" + rule);
        QCOMPARE(seen->caption, caption);
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->format, Qt::PlainText);
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen->icon, StandardIcon(QStyle::StandardPixmap(icon)));
        QCOMPARE(result, mrOk);
    }

    void dialogResults_data()
    {
        // The number picks a branch of the switch in dialogResults; 4 takes the default branch,
        // which closes the box.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << 0 << mrOk;
        QTest::newRow("Space") << 1 << mrOk;
        QTest::newRow("Escape") << 2 << mrOk;
        QTest::newRow("click OK") << 3 << mrOk;
        // Closing the box without a key or a click is the one way here that gives mrCancel; Escape
        // counts as OK in a box that has only that button.
        QTest::newRow("closed") << 4 << mrCancel;
    }

    void dialogResults()
    {
        QFETCH(int, how);
        QFETCH(int, expected);
        int result = 0;
        const auto seen = WithBox(
            [&] { result = ShowMessageDialog(form_.get(), QStringLiteral("x"), TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0); },
            [how](QDialog* box) {
                // Input goes straight to the OK button, so the rows do not depend on which widget
                // has the focus. A key the button does not take passes on to its parent, as Qt
                // does with ignored key events.
                auto* ok = box->findChild<QPushButton*>(QStringLiteral("OK"));
                switch (how) {
                case 0: QTest::keyClick(ok, Qt::Key_Return); break;
                case 1: QTest::keyClick(ok, Qt::Key_Space); break;
                case 2: QTest::keyClick(ok, Qt::Key_Escape); break;
                case 3: QTest::mouseClick(ok, Qt::LeftButton); break;
                default: box->close(); break;
                }
            });
        QVERIFY(seen);
        QCOMPARE(result, expected);
    }

    // A box belongs to the window that shows it even while another window is active, so that the
    // window system keeps it with that window.
    void boxBelongsToTheWindowThatShowsIt()
    {
        TForm1& form = ShownForm();
        QWidget other;
        other.show();
        other.activateWindow();
        // The other window must really be active before the box opens. Otherwise a box that took
        // its owner from the active window would still get the form, and the test would prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QWidget* owner = nullptr;
        const auto seen =
            WithBox([&] { form.Acercade1Click(nullptr); },
                    [&](QDialog* box) {
                        owner = box->parentWidget();
                        PressOk(box);
                    });
        QVERIFY(seen);
        QCOMPARE(owner, static_cast<QWidget*>(&form));
    }

    void longMessageWrapsWithinHalfTheScreen()
    {
        // 200 words of 7 letters with blanks between them, 1599 characters, give the text plenty
        // of places to wrap.
        const QString words = QStringLiteral("palabra ").repeated(200).trimmed();
        const auto seen =
            WithBox([&] { ShowMessageDialog(form_.get(), words, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0); }, PressOk);
        // A one-word box is the yardstick for the height, so the check does not depend on the size
        // of the font.
        const auto oneLine =
            WithBox([&] { ShowMessageDialog(form_.get(), QStringLiteral("palabra"), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0); },
                    PressOk);
        QVERIFY(seen && oneLine);
        // The limit applies to the whole box and not just to its text, hence the allowance of 200
        // pixels over half the width. On a screen 800 pixels wide the box may take up to 600.
        const int halfScreen = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
        QVERIFY(seen->size.width() <= halfScreen + 200);
        QVERIFY(seen->size.height() > oneLine->size.height() * 3);
    }

    // A typed text of the edit box's full length, quoted in an error box, keeps the box on screen.
    void longWordScrollsInsideTheScreen()
    {
        // There is no blank to wrap at, so wrapping between words alone cannot keep this text
        // within the screen.
        const QString word(32767, QLatin1Char('a'));
        const auto seen =
            WithBox([&] { ShowMessageDialog(form_.get(), word, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0); }, PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->text, word);
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(seen->size.width() <= screen.width());
        QVERIFY(seen->size.height() <= screen.height());
    }

    // A message too tall for the screen scrolls, and its lines wrap within the width the vertical
    // scroll bar leaves: nothing is hidden under the bar, and nothing scrolls sideways.
    void tallMessageWrapsBesideTheScrollBar()
    {
        const QString words = QStringLiteral("palabra ").repeated(3000).trimmed();
        // The starting values are ones that fail: if the message turns out not to be the widget of
        // a scroll area, the block below is skipped, messageWidth stays -1 and the check for it
        // reports so.
        int messageWidth = -1;
        int viewWidth = -1;
        bool vertical = false;
        bool sideways = true;
        int wordWidth = 0;
        const auto seen = WithBox([&] { ShowMessageDialog(form_.get(), words, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0); },
                                  [&](QDialog* box) {
                                      auto* scroller = box->findChild<QScrollArea*>();
                                      auto* message = box->findChild<QLabel*>(QStringLiteral("Message"));
                                      if (scroller && scroller->widget() == message) {
                                          messageWidth = message->width();
                                          viewWidth = scroller->viewport()->width();
                                          vertical = scroller->verticalScrollBar()->isVisible();
                                          sideways = scroller->horizontalScrollBar()->isVisible();
                                          // The first 8 characters are "palabra" and its blank,
                                          // the room one more word would need on a line. With a
                                          // view 500 wide and a word 60 wide, the message must be
                                          // from 441 to 500 wide: wider would go under the bar,
                                          // narrower would waste room for a word.
                                          wordWidth = QFontMetrics(message->font()).horizontalAdvance(words.left(8));
                                      }
                                      PressOk(box);
                                  });
        QVERIFY(seen);
        QCOMPARE(seen->text, words);
        QVERIFY2(messageWidth > 0, "the message does not scroll");
        QVERIFY(vertical);
        QVERIFY2(messageWidth <= viewWidth,
                 qPrintable(QStringLiteral("the message is %1 wide, its view %2").arg(messageWidth).arg(viewWidth)));
        QVERIFY(!sideways);
        // Wrapped at the width it has, not narrower: no line leaves room for one more word.
        QVERIFY(messageWidth > viewWidth - wordWidth);
    }

    void guardedConditionsAskForErrorDialogs()
    {
        TForm1& form = ShownForm();
        // Enters 5 / 0, so that the "=" below meets a zero divisor. This case is answered with a
        // message dialog titled "Error", unlike the failures in errorBox, whose box is titled
        // "Marbeto".
        for (TButton* key : {form.Boton5, form.BotonDivision, form.Boton0})
            Click(key);
        auto seen = WithBox([&] { Click(form.BotonIgual); }, PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Error"));
        QCOMPARE(seen->text, QStringLiteral("No se puede dividir por cero."));
        QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
    }

    void errorBox_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("displayAfter");
        QTest::newRow("1/x of 0") << "0" << "BotonInvertir" << "Floating point division by zero." << "0";
        // Negative zero is refused like zero, and the display keeps its sign.
        QTest::newRow("1/x of -0") << "-0" << "BotonInvertir" << "Floating point division by zero." << "-0";
        QTest::newRow("not a number") << "abc" << "BotonSuma" << ConversionBoxText("abc") << "abc";
        QTest::newRow("markup shown as typed") << "<i>7</i>" << "Button18" << ConversionBoxText("<i>7</i>")
                                               << "<i>7</i>";
        // Quotes within the typed text are not escaped or doubled; they appear as they are between
        // the two quotes of the message.
        QTest::newRow("quotes in the text") << "'a' b'" << "BotonSigno" << ConversionBoxText("'a' b'") << "'a' b'";
        // The largest double is about 1.8E308, so this text is a well-formed number that does not
        // fit, and it gets a message other than the conversion error.
        QTest::newRow("beyond double") << "1E400" << "BotonMS" << "Floating point overflow." << "1E400";
        // The key removes the last character before the text is read, so both the box and the
        // display show "ab"; the failure does not bring the "c" back.
        QTest::newRow("shortened then read") << "abc" << "BotonRetroceso" << ConversionBoxText("ab") << "ab";
    }

    void errorBox()
    {
        QFETCH(QString, display);
        QFETCH(QString, key);
        QFETCH(QString, boxText);
        QFETCH(QString, displayAfter);
        TForm1& form = ShownForm();
        form.Pantalla->setText(display);
        // The key column holds an object name, which must belong to a TButton under Client(),
        // since Click needs a control to press.
        auto* control = dynamic_cast<TButton*>(form.Client()->findChild<QWidget*>(key));
        const auto seen = WithBox([&] { Click(control); }, PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
        QCOMPARE(seen->text, boxText);
        QCOMPARE(seen->format, Qt::PlainText);
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
        QCOMPARE(form.Pantalla->text(), displayAfter);
        // This matters most for the BotonMS row: a store that fails must leave the stored value at
        // 0 and the indicator empty.
        QCOMPARE(form.Memoria, 0.0);
        QCOMPARE(form.CampoMemoria->text(), QString());
    }

    // The typed text is drawn as typed inside its quotes, and nothing in it changes the order of
    // the box's own sentence: the box must look exactly like a left-to-right line showing the
    // typed text as it is read.
    void typedTextCannotReorderTheErrorBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asRead");
        const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
        // The second column is the order seen on screen. The override forces even digits to run
        // right to left, so "34" reads "43".
        QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E34") << QStringLiteral("43");
        // An isolate sets the direction around its content but does not force it on letters, so
        // Latin "ab" keeps its order.
        QTest::newRow("right-to-left isolate") << QString::fromUtf8("\u2067ab") << QStringLiteral("ab");
        // The full stop has no direction of its own and takes that of the embedding, so it lands
        // to the left of the "x".
        QTest::newRow("right-to-left embedding") << QString::fromUtf8("\u202Bx.") << QStringLiteral(".x");
        QTest::newRow("right-to-left script") << hebrew << hebrew;
        // Left open, an isolate would take the box's closing mark, and the override would go on.
        QTest::newRow("override and isolate left open") << QString::fromUtf8("1\u202E\u2067") << QStringLiteral("1");
        QTest::newRow("isolate opened under an override") << QString::fromUtf8("\u202E1\u2066") << QStringLiteral("1");
        // Nothing in this text can be seen, so the box must look like a pair of quotes with
        // nothing between them.
        QTest::newRow("embedding and isolate, nothing else") << QString::fromUtf8("\u202B\u2068") << QString();
    }

    void typedTextCannotReorderTheErrorBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, asRead);
        TForm1& form = ShownForm();
        form.Pantalla->setText(typed);
        QImage drawn;
        QImage expected;
        const auto seen = WithBox([&] { Click(form.BotonSuma); },
                                  [&](QDialog* box) {
                                      auto* message = box->findChild<QLabel*>(QStringLiteral("Message"));
                                      drawn = message->grab().toImage();
                                      // A left-to-right mark fixes the line's direction, and draws nothing.
                                      // The text as read sits in an isolate of its own as the typed text
                                      // does, so that a font that alone has the marks (Noto, where
                                      // DejaVu is first) splits both lines into the same runs.
                                      QLabel line(QChar(0x200E) + QLatin1Char('\'') + QChar(0x2068) + asRead +
                                                  QChar(0x2069) + QStringLiteral("' is not a valid floating point value."));
                                      // The font, wrapping, alignment and size are those of the
                                      // real message, so that a difference between the two
                                      // pictures comes from the text and not from the layout.
                                      line.setFont(message->font());
                                      line.setWordWrap(true);
                                      line.setAlignment(message->alignment());
                                      line.setFixedSize(message->size());
                                      expected = line.grab().toImage();
                                      PressOk(box);
                                  });
        QVERIFY(seen);
        QVERIFY(!drawn.isNull());
        QCOMPARE(Ink(drawn), Ink(expected));
        // What the program reports is still the message, the typed text unchanged and followed only
        // by the marks that close it.
        const QString opening = QLatin1Char('\'') + QChar(0x2068) + typed;
        const QString ending = QChar(0x2069) + QStringLiteral("' is not a valid floating point value.");
        QVERIFY2(seen->text.startsWith(opening) && seen->text.endsWith(ending), qPrintable(seen->text));
        // What is left between the typed text and the fixed ending. For "1" followed by U+202E and
        // U+2067 it is U+2069 U+202C; with both kinds of closing mark removed, nothing may remain.
        const QString closers = seen->text.mid(opening.size(), seen->text.size() - opening.size() - ending.size());
        QCOMPARE(QString(closers).remove(QChar(0x202C)).remove(QChar(0x2069)), QString());
    }

    // A paste the memory cannot take fails inside the toolkit's editing, which may already have
    // changed the text: the error box says so, and the display, its caret or selection (its
    // direction included) and the calculation stay as they were.
    void pasteBeyondMemoryIsRefused_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typedAfter");
        // The display holds "12" from kMidCalculation. A caret at 1 puts the typed 3 between the
        // digits, giving "132"; in the next row the whole text is selected, so the 3 replaces it.
        QTest::newRow("bare caret") << 1 << 1 << QStringLiteral("132");
        QTest::newRow("selection made leftwards") << 2 << 0 << QStringLiteral("3");
    }

    void pasteBeyondMemoryIsRefused()
    {
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(QString, typedAfter);
#ifdef MARBETO_SANITIZED
        QSKIP("the toolkit's paste, built without exception cleanups, leaks its copy of the clipboard "
              "text when the failure passes through it; LeakSanitizer would report that leak");
#endif
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        form.Pantalla->setFocus(Qt::OtherFocusReason);
        // A negative length selects leftwards: from anchor 2 with length -2 the caret ends at 0.
        // With length 0 only the caret moves.
        form.Pantalla->setSelection(anchor, caret - anchor);
        QApplication::clipboard()->setText(QString(10'000'000, u'7'));
        // Set only once the clipboard holds its ten million characters, 20 million bytes as
        // UTF-16, and put back to 0 as soon as the box has ended, so that the limit covers just
        // the paste and its box.
        failAllocationsFrom = 8'000'000;
        const auto seen = WithBox([&] { QTest::keyClick(form.Pantalla, Qt::Key_V, Qt::ControlModifier); }, PressOk);
        failAllocationsFrom = 0;
        QApplication::clipboard()->clear();
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
        QCOMPARE(seen->text, QStringLiteral("Out of memory."));
        QCOMPARE(StateOf(form), kMidCalculation);
        QCOMPARE(form.Pantalla->cursorPosition(), caret);
        // Qt reports -1 as the start when nothing is selected. For the leftward row the start is
        // 0, the smaller end, and the caret position checked above tells the direction.
        QCOMPARE(form.Pantalla->selectionStart(), anchor == caret ? -1 : std::min(anchor, caret));
        QCOMPARE(form.Pantalla->selectionLength(), std::abs(anchor - caret));
        // The focus may return only after further events once the box has closed, so this check
        // retries. The 3 typed next shows that the caret or selection still works, not merely that
        // it reports the right numbers.
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        QTest::keyClicks(form.Pantalla, QStringLiteral("3"));
        QCOMPARE(form.Pantalla->text(), typedAfter);
    }

    void calculatorGoesOnAfterAFailure()
    {
        TForm1& form = ShownForm();
        // A fresh form shows "0", so 1/x fails at once without any other key.
        QVERIFY(WithBox([&] { Click(form.BotonInvertir); }, PressOk));
        QCOMPARE(StateOf(form), (State{"0", "", 0, 0, true, false, 0}));
        QTRY_COMPARE(QApplication::focusWidget(), form.BotonInvertir);
        Click(form.Boton5);
        // The digit goes after the "0" already shown, as it does on a fresh form, so "05" is the
        // normal result here.
        QCOMPARE(form.Pantalla->text(), QStringLiteral("05"));
        for (TButton* key : {form.BotonC, form.Boton2, form.BotonSuma, form.Boton3, form.BotonIgual})
            Click(key);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("5"));
    }

    // Every failure that leaves a key or a menu command reaches the error box, and the window
    // goes on.
    void everyFailureOfAClickReachesTheErrorBox_data() { AddFailureRows(); }

    void everyFailureOfAClickReachesTheErrorBox()
    {
        // The row carries an index into Failures(), so the exception thrown and the box text
        // expected come from the same entry.
        QFETCH(std::size_t, failure);
        TForm1& form = ShownForm();
        form.Boton5->OnClick = [failure](TObject*) { Failures()[failure].raise(); };
        // The menu command gets the same failing handler, so both ways into the program are tried:
        // a mouse click on a key and a triggered action. Both run on one form, so the second also
        // shows that the window survived the first failure.
        form.Acercade1->OnClick = form.Boton5->OnClick;
        for (const auto& click : std::vector<std::function<void()>>{[&] { Click(form.Boton5); },
                                                                     [&] { form.Acercade1->Action()->trigger(); }}) {
            const auto seen = WithBox(click, PressOk);
            QVERIFY(seen);
            QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
            QCOMPARE(seen->text, QString::fromUtf8(Failures()[failure].boxText));
            QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
        }
        // This key still has its own handler, and its result is the one a fresh form gives: the
        // failures left nothing behind in the state.
        Click(form.Boton7);
        QCOMPARE(StateOf(form), (State{"07", "", 0, 0, false, false, 0}));
    }
};

// Expands to main, which builds the application object before the test object and passes on to Qt
// Test just the arguments after "--". The moc file is included below because the Q_OBJECT class is
// defined in a source file and not in a header.
MARBETO_WINDOW_TEST_MAIN(WindowDialogsTest)

#include "window_dialogs_test.moc"
