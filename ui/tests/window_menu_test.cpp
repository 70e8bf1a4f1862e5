// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar on the offscreen platform: its tree and access letters, the boxes its items
// open, and the display's caret and selection kept through menus and dialogs.

#include "window_fixture.h"

// Drives the main form's menu bar, popups and dialogs with simulated keys and clicks, then reads
// back widget text, focus and calculator state. Two tests check fixed content, the menu tree and
// the about text; the others send input and look at what is left behind. Popups and window
// activation can arrive later than the key that causes them, so those checks retry until they
// hold, and a step that opens a modal box runs inside WithBox, whose second argument handles the
// box. Data-driven tests take their rows from the slot of the same name ending in _data.
class WindowMenuTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, failed ones included, so
    // the text, caret and focus of one row do not reach the next.
    void cleanup() { form_.reset(); }

    void menuTreeAndAccessLetters()
    {
        TForm1& form = ShownForm();
        const QList<QAction*> bar = form.MainMenu1->actions();
        // The size is checked first because the two lines below index the list; a failed
        // comparison leaves the test before them.
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Archivo"));
        QCOMPARE(bar[1]->text(), QStringLiteral("A&yuda"));
        QStringList archivo, ayuda;
        // A separator is listed as "-", followed by any text a style would draw beside its line.
        for (QAction* action : form.Archivo1->Submenu()->actions())
            archivo << (action->isSeparator() ? QStringLiteral("-") + action->text() : action->text());
        for (QAction* action : form.Ayuda1->Submenu()->actions())
            ayuda << (action->isSeparator() ? QStringLiteral("-") + action->text() : action->text());
        QCOMPARE(archivo, QStringList{QStringLiteral("&Salir")});
        QCOMPARE(ayuda, (QStringList{QStringLiteral("&Temas de Ayuda"), QStringLiteral("-"), QStringLiteral("&Acerca de")}));
        // The items are reached by access letter or mouse alone; a shortcut on any of them would
        // act without its menu being open.
        for (TMenuItem* item : {form.Salir1, form.Ayuda2, form.Acercade1})
            QVERIFY(item->Action()->shortcut().isEmpty());
    }

    void menuReachedByAccessLetters_data()
    {
        QTest::addColumn<Qt::Key>("menu");
        QTest::addColumn<Qt::Key>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The letters are the ones marked with & in the menu tree: y in "A&yuda", then T in
        // "&Temas de Ayuda" or A in "&Acerca de".
        QTest::newRow("Alt+Y T") << Qt::Key_Y << Qt::Key_T << "Warning"
                                 << "La ayuda estará implementada en la versión final.";
        QTest::newRow("Alt+Y A") << Qt::Key_Y << Qt::Key_A << "Information" << QString::fromUtf8(kAboutText);
    }

    void menuReachedByAccessLetters()
    {
        QFETCH(Qt::Key, menu);
        QFETCH(Qt::Key, item);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        // Alt and the letter go to the form, but the item's letter further down goes to the popup
        // without Alt, since an open menu takes plain letters.
        QTest::keyClick(&form, menu, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        QCOMPARE(popup, form.Ayuda1->Submenu());
        const auto seen = WithBox([&] { QTest::keyClick(popup, item); }, PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, caption);
        QCOMPARE(seen->text, text);
        // The state loaded before the menu opened must come through unchanged: neither the letters
        // nor the box may touch a calculation under way.
        QCOMPARE(StateOf(form), kMidCalculation);
    }

    void aboutTextHasItsTenLines()
    {
        const QStringList lines = QString::fromUtf8(kAboutText).split(u'\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("Marbeto"));
        QCOMPARE(lines[1], QStringLiteral("     VERSIÓN BETA"));
        QCOMPARE(lines[3], QStringLiteral("Más información en:"));
        // Only the shape of the address is checked, its indent, scheme and ending, as with the
        // mail line below.
        QVERIFY(lines[4].startsWith(QStringLiteral("  https://")) && lines[4].endsWith(QStringLiteral(".example")));
        QCOMPARE(lines[6], QStringLiteral("Para cualquier sugerencia:"));
        QVERIFY(lines[7].startsWith(QStringLiteral("  ")) && lines[7].contains(u'@') &&
                lines[7].endsWith(QStringLiteral(".example")));
        for (int empty : {2, 5, 8, 9})
            QCOMPARE(lines[empty], QString());
    }

    // The menu bar or a menu taking the keyboard and giving it back is no arrival: caret and
    // selection stay, the direction of the selection too (Shift+Left then tells them apart).
    void menuKeepsTheCaretAndSelection_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        // Five paths with three selections each give fifteen rows; the number is the case taken by
        // the switch in the test.
        for (const auto& [name, path] :
             {std::pair{"Alt, Escape", 0}, {"Alt+A, Escape, Escape", 1}, {"Alt+Y A, about box, Escape", 2},
              {"a click on Ayuda, Escape", 3}, {"Shift+F10, Escape", 4}}) {
            // Shift+Left moves the caret and leaves the anchor, then 8 replaces the selection.
            // From caret 3 it selects "3", giving "128". From anchor 1, caret 2 it shrinks to
            // nothing, so 8 is inserted: "1823". From anchor 3, caret 1 it grows to the whole
            // text: "8". Had the return selected everything with the caret at the end, the result
            // would be "83", which no row expects.
            QTest::addRow("%s, caret at the end", name) << path << 3 << 3 << "128";
            QTest::addRow("%s, '2' selected rightwards", name) << path << 1 << 2 << "1823";
            QTest::addRow("%s, '23' selected leftwards", name) << path << 3 << 1 << "8";
        }
    }

    void menuKeepsTheCaretAndSelection()
    {
        QFETCH(int, path);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(QString, after);
        TForm1& form = ShownForm();
        form.Pantalla->setText(QStringLiteral("123"));
        QTest::mouseClick(form.Pantalla, Qt::LeftButton, {}, QPoint(form.Pantalla->width() - 4, 16));
        // Set after the click, which moves the caret itself. A negative length selects leftwards:
        // anchor 3 and caret 1 give -2.
        form.Pantalla->setSelection(anchor, caret - anchor);
        // Taken before any menu key, as the picture of a bar without the keyboard.
        const QImage plainBar = form.MainMenu1->grab().toImage();
        // While the bar holds the keyboard it shows its active item, as it does with a menu open.
        auto barShowsTheKeyboard = [&] {
            QTRY_VERIFY(form.MainMenu1->hasFocus());
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY(form.MainMenu1->activeAction());
            QVERIFY2(form.MainMenu1->grab().toImage() != plainBar, "the bar holds the keyboard unseen");
        };
        switch (path) {
        case 0:
            QTest::keyPress(&form, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(&form, Qt::Key_Alt);
            barShowsTheKeyboard();
            QTest::keyClick(form.MainMenu1, Qt::Key_Escape);
            break;
        case 1:
            QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            // The first Escape closes only the menu and leaves the keyboard with the bar; the
            // second, sent to the focused widget, gives it back to the display.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            barShowsTheKeyboard();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case 2:
            QTest::keyClick(&form, Qt::Key_Y, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QVERIFY(WithBox([&] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A); },
                            [](QDialog* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); }));
            // The window becomes active again some time after the box closes, and the keys below
            // need the display focused.
            QTRY_VERIFY(form.isActiveWindow());
            break;
        case 3:
            // One Escape leaves a menu opened with the mouse: the bar keeps nothing.
            QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                              form.MainMenu1->actionGeometry(form.Ayuda1->Action()).center());
            QTRY_COMPARE(QApplication::activePopupWidget(), form.Ayuda1->Submenu());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // Compared at once, without a retry: the focus must be back as soon as the popup is
            // gone.
            QCOMPARE(QApplication::focusWidget(), form.Pantalla);
            QCOMPARE(form.MainMenu1->grab().toImage(), plainBar);
            break;
        default:
            QTest::keyClick(form.Pantalla, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            break;
        }
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        QTest::keyClick(form.Pantalla, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(form.Pantalla, Qt::Key_8);
        QCOMPARE(form.Pantalla->text(), after);
    }

    // Alt as the window system's key alone (nobody listens for keys), followed by the accessibility
    // bridge's copy (a screen reader listens), or the copy alone (the bridge held the key back
    // before the bar saw it). Each Alt acts once: the first gives the bar the keyboard, the second
    // gives it back.
    void altActsOnceWhetherOrNotDeliveredAgain_data()
    {
        QTest::addColumn<bool>("original");
        QTest::addColumn<bool>("copy");
        QTest::newRow("the window system's key alone") << true << false;
        QTest::newRow("the key, then the bridge's copy") << true << true;
        QTest::newRow("the bridge's copy alone") << false << true;
    }

    void altActsOnceWhetherOrNotDeliveredAgain()
    {
        QFETCH(bool, original);
        QFETCH(bool, copy);
        TForm1& form = ShownForm();
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        // Two rounds on the same form: after the first Alt the bar must hold the focus, after the
        // second the display. If key and copy both counted, the bar would lose the focus again
        // within the first round.
        for (bool barHolds : {true, false}) {
            // The test's keys are spontaneous, as the window system's are; the copy is posted.
            if (original) {
                QTest::keyPress(&form, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(&form, Qt::Key_Alt);
            }
            if (copy) {
                // The event queue owns a posted event and deletes it after delivery, so these are
                // allocated with new and not freed here.
                QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
                QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
            }
            // The copies are delivered only now, after the original key has been handled in full.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QVERIFY2(form.MainMenu1->hasFocus() == barHolds,
                     barHolds ? "Alt did not give the menu bar the keyboard" : "a second Alt did not give it back");
            QCOMPARE(QApplication::focusWidget(), barHolds ? static_cast<QWidget*>(form.MainMenu1) : form.Pantalla);
        }
    }

    void focusAndSelectionComeBackAfterADialog()
    {
        TForm1& form = ShownForm();
        form.Pantalla->setText(QStringLiteral("12345"));
        form.Pantalla->setSelection(1, 2);
        // Starts false, so the check after the dialog also fails if the handler stops before
        // comparing the pictures.
        bool selectionHidden = false;
        QVERIFY(WithBox([&] { form.Ayuda2->Action()->trigger(); },
                        [&](QDialog* box) {
                            // While the dialog is up the selection is kept but not drawn.
                            QTRY_VERIFY(!form.isActiveWindow());
                            const QImage selected = form.Pantalla->grab().toImage();
                            form.Pantalla->deselect();
                            const QImage plain = form.Pantalla->grab().toImage();
                            // Puts back the selection removed for the plain picture; the last
                            // check expects "23", characters 1 and 2 of "12345".
                            form.Pantalla->setSelection(1, 2);
                            selectionHidden = selected == plain;
                            PressOk(box);
                        }));
        QVERIFY(selectionHidden);
        QTRY_VERIFY(form.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        QCOMPARE(form.Pantalla->selectedText(), QStringLiteral("23"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
MARBETO_WINDOW_TEST_MAIN(WindowMenuTest)

#include "window_menu_test.moc"
