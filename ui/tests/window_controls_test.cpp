// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls on the offscreen platform: start state, layout table, looks, scrolling,
// the screen reader's texts and the toolkit's texts in Spanish.

#include "window_fixture.h"

// Builds the real window and compares what it shows, how it lies out and what it tells a screen
// reader with values written out here and with the control and menu tables. Qt Test runs each
// private slot as a test, except that layout_data feeds layout, which runs once per row, and
// cleanup runs after each of them. The tests take the window from ShownForm(), and form_ is the
// state they share through the fixture. A failed QCOMPARE or QVERIFY returns from its function at
// once, so null checks stand before the lines that use the pointer.
class WindowControlsTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test and every layout row, also after a failed one, so a size
    // or text that one test sets does not reach the next.
    void cleanup() { form_.reset(); }

    void startState()
    {
        TForm1& form = ShownForm();
        QCOMPARE(form.windowTitle(), QStringLiteral("Marbeto"));
        // frameGeometry counts the window frame too, so this is larger than the 345 by 353 client
        // area checked in resizingScrolls, and it depends on the frame margins of the platform the
        // tests run on.
        QCOMPARE(form.frameGeometry(), QRect(251, 148, 364, 418));
        QCOMPARE(QApplication::focusWidget(), form.Pantalla);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("0"));
        // The whole text is selected at the start, so in a line edit the first character typed
        // replaces the 0 instead of following it.
        QCOMPARE(form.Pantalla->selectedText(), QStringLiteral("0"));
        QCOMPARE(form.CampoMemoria->text(), QString());
        // The parentheses around State{...} are needed: the preprocessor does not treat braces as
        // grouping, and would split the macro's arguments at the commas inside them.
        QCOMPARE(StateOf(form), (State{"0", "", 0, 0, true, false, 0}));
        QVERIFY(!form.ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!form.ScrollArea()->verticalScrollBar()->isVisible());
        // The icon is drawn to a pixmap because a QIcon built from a path does not report a
        // missing file by itself; a null pixmap shows that either the file or the engine that
        // draws it is absent.
        QVERIFY2(!QIcon(QStringLiteral(":/marbeto/marbeto.svg")).pixmap(32, 32).isNull(),
                 "the icon resource or the SVG icon engine is missing");
    }

    // Qt Test runs this before layout(). The columns must keep the order of the << chain at the
    // end, and their names and types must match the QFETCH lines in layout(), or the fetch fails
    // at run time.
    void layout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("hand");
        // The name doubles as the data tag, by which layout() finds the control. A tab of -1 means
        // the control has no place in the tab order, as for the bevels.
        struct Row {
            const char* name;
            const char* kind;
            QRect bounds;
            const char* caption;
            int tab;
            bool hand;
        };
        // Bounds are x, y, width and height from the client area, even for a key inside a bevel:
        // Button42 at (16, 96) lies in Bevel1 at (8, 88), so its position within its parent is (8,
        // 8). The rows follow the screen, not the tab order: 7, 8, 9 have places 22, 21, 20.
        // Places 0 to 42 each occur once. Label1 has no row, its size being that of its text;
        // labelAndColours checks it.
        const Row rows[] = {
            {"Pantalla", "TEdit", {8, 8, 337, 32}, "0", 0, false},
            {"Bevel1", "QFrame", {8, 88, 121, 209}, "", -1, false},
            {"Button42", "TButton", {16, 96, 49, 33}, "1/24", 41, false},
            {"Button43", "TButton", {72, 96, 49, 33}, "*24", 42, false},
            {"Button17", "TButton", {16, 136, 49, 33}, "1/32", 5, false},
            {"Button18", "TButton", {72, 136, 49, 33}, "*32", 6, false},
            {"Button19", "TButton", {16, 176, 49, 33}, "1/48", 7, false},
            {"Button20", "TButton", {72, 176, 49, 33}, "*48", 8, false},
            {"Button22", "TButton", {16, 216, 49, 33}, "1/72", 10, false},
            {"Button21", "TButton", {72, 216, 49, 33}, "*72", 9, false},
            {"Button24", "TButton", {16, 256, 49, 33}, "1/144", 12, false},
            {"Button23", "TButton", {72, 256, 49, 33}, "*144", 11, false},
            {"Bevel2", "QFrame", {136, 48, 209, 249}, "", -1, false},
            {"BotonMC", "TButton", {144, 56, 33, 33}, "MC", 36, false},
            {"BotonMR", "TButton", {184, 56, 33, 33}, "MR", 37, false},
            {"BotonMS", "TButton", {224, 56, 33, 33}, "MS", 39, false},
            {"BotonMMas", "TButton", {264, 56, 33, 33}, "M+", 38, false},
            {"CampoMemoria", "TEdit", {304, 56, 33, 32}, "", 40, false},
            {"Button28", "TButton", {144, 96, 57, 33}, "CE", 29, false},
            {"BotonC", "TButton", {208, 96, 57, 33}, "C", 34, false},
            {"BotonRetroceso", "TButton", {272, 96, 65, 33}, "Retroceso", 35, false},
            {"Boton7", "TButton", {144, 136, 33, 33}, "7", 22, true},
            {"Boton8", "TButton", {184, 136, 33, 33}, "8", 21, true},
            {"Boton9", "TButton", {224, 136, 33, 33}, "9", 20, true},
            {"BotonDivision", "TButton", {264, 136, 33, 33}, "/", 28, true},
            {"BotonRaiz", "TButton", {304, 136, 33, 33}, "raíz", 30, true},
            {"Boton4", "TButton", {144, 176, 33, 33}, "4", 19, true},
            {"Boton5", "TButton", {184, 176, 33, 33}, "5", 18, true},
            {"Boton6", "TButton", {224, 176, 33, 33}, "6", 17, true},
            {"BotonMultiplicacion", "TButton", {264, 176, 33, 33}, "*", 27, true},
            {"Button30", "TButton", {304, 176, 33, 33}, "%", 31, true},
            {"Boton1", "TButton", {144, 216, 33, 33}, "1", 16, true},
            {"Boton2", "TButton", {184, 216, 33, 33}, "2", 15, true},
            {"Boton3", "TButton", {224, 216, 33, 33}, "3", 14, true},
            {"BotonResta", "TButton", {264, 216, 33, 33}, "-", 26, true},
            {"BotonInvertir", "TButton", {304, 216, 33, 33}, "1/x", 32, true},
            {"Boton0", "TButton", {144, 256, 33, 33}, "0", 13, true},
            {"Button12", "TButton", {184, 256, 33, 33}, ",", 24, true},
            {"BotonSigno", "TButton", {224, 256, 33, 33}, "+/-", 23, true},
            {"BotonSuma", "TButton", {264, 256, 33, 33}, "+", 25, true},
            {"BotonIgual", "TButton", {304, 256, 33, 33}, "=", 33, true},
            {"Bevel3", "QFrame", {8, 304, 337, 49}, "", -1, false},
            {"Button34", "TButton", {16, 312, 57, 33}, "Pies --> m", 1, false},
            {"Button35", "TButton", {80, 312, 57, 33}, "m ---> Pies", 2, false},
            {"Button37", "TButton", {152, 312, 89, 33}, "Pulgadas --> mm", 3, false},
            {"Button38", "TButton", {248, 312, 89, 33}, "mm --> Pulgadas", 4, false},
        };
        // Captions go through fromUtf8 because some, such as "raíz", are not plain ASCII.
        for (const Row& row : rows)
            QTest::newRow(row.name) << QString::fromUtf8(row.kind) << row.bounds << QString::fromUtf8(row.caption)
                                    << row.tab << row.hand;
    }

    void layout()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(bool, hand);
        TForm1& form = ShownForm();
        // The current tag is the row's name. findChild searches all levels, so it also reaches the
        // keys whose parent is a bevel rather than the client area.
        auto* control = form.Client()->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(control);
        // Keys framed by a bevel belong to it; their place still counts from the client area.
        QCOMPARE(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), bounds);
        // Positions count from the client area's corner, right below the menu bar.
        QCOMPARE(form.Client()->mapTo(&form, QPoint(0, 0)), QPoint(0, form.MainMenu1->geometry().bottom() + 1));
        // The casts below go to pointers, so a control of the wrong class yields nullptr and fails
        // the check after it instead of throwing.
        if (kind == u"TButton") {
            auto* key = dynamic_cast<TButton*>(control);
            QVERIFY(key);
            QCOMPARE(key->text(), caption);
            QCOMPARE(key->font().pixelSize(), 11);
            QVERIFY(key->focusPolicy() & Qt::TabFocus);
            // A click in the middle of the key reaches the key, whatever frames it.
            QCOMPARE(form.Client()->childAt(bounds.center()), control);
        } else if (kind == u"TEdit") {
            auto* edit = dynamic_cast<TEdit*>(control);
            QVERIFY(edit);
            QCOMPARE(edit->text(), caption);
            QCOMPARE(edit->font().pixelSize(), 19);
            QVERIFY(!edit->isReadOnly());
            QVERIFY(edit->hasFrame());
        } else {
            // Comparing the meta-object demands a plain QFrame. A cast would also let derived
            // classes through, QLabel among them.
            QCOMPARE(control->metaObject(), &QFrame::staticMetaObject);
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            // A bevel is the group of the keys it frames, named for a screen reader.
            QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), QAccessible::Grouping);
            QVERIFY(!control->accessibleName().isEmpty());
        }
        QCOMPARE(TabPlace(form, control), tab);
        // A dash in the table is the control's ordinary pointer: the text cursor over an edit box.
        const Qt::CursorShape ordinary = kind == u"TEdit" ? Qt::IBeamCursor : Qt::ArrowCursor;
        QCOMPARE(control->cursor().shape(), hand ? Qt::PointingHandCursor : ordinary);
    }

    // Each member is made from its own row of the control table; a member and a row that
    // disagree in place, name or kind keep the window from being built, naming the row.
    void membersAreMadeFromTheirRows()
    {
        // The addresses are compared, so MemberRow must return the table's own row and not an
        // equal copy. Rows 0 and 46 are the two ends of the table.
        QCOMPARE(&MemberRow(0, "Pantalla", ControlKind::Edit), &Controls()[0]);
        QCOMPARE(&MemberRow(46, "Label1", ControlKind::Label), &Controls()[46]);
        // Gives the message of a std::logic_error, or an empty string when the build succeeds. An
        // exception of another type is not caught here, so it cannot pass for the expected
        // failure.
        const auto failure = [](const std::function<void()>& build) {
            try {
                build();
            } catch (const std::logic_error& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        };
        // Row 5 does bear the name Bevel1, after the display and four keys, so only the kind
        // disagrees and the message speaks of the kind.
        QCOMPARE(failure([] { MemberRow(5, "Bevel1", ControlKind::Key); }),
                 QStringLiteral("control table row 5, for Bevel1: the row is of another kind"));
        // Row 1 is Button34, so asking for Button35 is what a member declared one place too early
        // would do; the message names both.
        QCOMPARE(failure([] { MemberRow(1, "Button35", ControlKind::Key); }),
                 QStringLiteral("control table row 1, for Button35: the row is Button34"));
        // The last index is 46, so 47 is the first one past the end and must give a message rather
        // than a read beyond the table.
        QCOMPARE(failure([] { MemberRow(47, "Label2", ControlKind::Label); }),
                 QStringLiteral("control table row 47, for Label2: the table has no such row"));
        // The argument is a count, yet it is also the index of the first row left: 46 members use
        // rows 0 to 45, which leaves row 46, Label1. With 47 nothing is left and no exception
        // comes.
        QCOMPARE(failure([] { CheckEveryRowMade(46); }),
                 QStringLiteral("control table row 46, for Label1: the window has no member for it"));
        QCOMPARE(failure([] { CheckEveryRowMade(47); }), QString());

        TForm1& form = ShownForm();
        // A sample with both ends of the member order and every kind of control. It checks that
        // each pointer leads to the widget of its own name, which a lookup by name could not show.
        const std::pair<QWidget*, const char*> members[] = {
            {form.Pantalla, "Pantalla"}, {form.Button34, "Button34"}, {form.Bevel1, "Bevel1"},
            {form.Boton0, "Boton0"},     {form.Bevel3, "Bevel3"},     {form.CampoMemoria, "CampoMemoria"},
            {form.Button43, "Button43"}, {form.Label1, "Label1"}};
        for (const auto& [member, name] : members)
            QCOMPARE(member->objectName(), QString::fromUtf8(name));
    }

    // The frames hold the controls the table puts in them, which a screen reader announces
    // within their group; the others sit on the client area.
    void groups()
    {
        TForm1& form = ShownForm();
        // Only direct children are listed; otherwise the client area would also report the keys
        // inside the bevels. Sorting makes the result independent of creation order. It goes by
        // character code, capitals before small letters, so BotonMS comes before
        // BotonMultiplicacion, and the expected lists must be written in that order.
        const auto names = [](const QWidget* parent) {
            QStringList children;
            for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                children << child->objectName();
            children.sort();
            return children;
        };
        QCOMPARE(names(form.Bevel1), (QStringList{"Button17", "Button18", "Button19", "Button20", "Button21",
                                                  "Button22", "Button23", "Button24", "Button42", "Button43"}));
        QCOMPARE(names(form.Bevel2),
                 (QStringList{"Boton0",     "Boton1",        "Boton2",     "Boton3",       "Boton4",
                              "Boton5",     "Boton6",        "Boton7",     "Boton8",       "Boton9",
                              "BotonC",     "BotonDivision", "BotonIgual", "BotonInvertir", "BotonMC",
                              "BotonMMas",  "BotonMR",       "BotonMS",    "BotonMultiplicacion", "BotonRaiz",
                              "BotonResta", "BotonRetroceso", "BotonSigno", "BotonSuma",   "Button12",
                              "Button28",   "Button30",      "CampoMemoria"}));
        QCOMPARE(names(form.Bevel3), (QStringList{"Button34", "Button35", "Button37", "Button38"}));
        // With the 10, 28 and 4 controls of the bevels, these five make up the 47 rows of the
        // table. The lists are compared whole, so an extra or unnamed child fails as well as a
        // missing one.
        QCOMPARE(names(form.Client()), (QStringList{"Bevel1", "Bevel2", "Bevel3", "Label1", "Pantalla"}));
    }

    void labelAndColours()
    {
        TForm1& form = ShownForm();
        QCOMPARE(form.Label1->text(), QStringLiteral("VERSIÓN BETA"));
        QCOMPARE(form.Label1->textFormat(), Qt::PlainText);
        QCOMPARE(form.Label1->pos(), QPoint(16, 56));
        // The label takes the size its text needs in the current font, so no fixed numbers are
        // given for it.
        QCOMPARE(form.Label1->size(), form.Label1->sizeHint());
        QVERIFY(form.Label1->font().bold());
        QCOMPARE(form.Label1->font().pixelSize(), 16);
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The memory indicator is an edit box painted in the window's own background colour.
        QCOMPARE(form.CampoMemoria->palette().color(QPalette::Base), form.palette().color(QPalette::Window));
        QCOMPARE(form.font().pixelSize(), 11);
        // The lowered outline: shadow on the left and top edges, highlight on the right and bottom.
        const QImage bevel = form.Bevel2->grab().toImage();
        const QRgb shadow = form.palette().color(QPalette::Dark).rgb();
        const QRgb light = form.palette().color(QPalette::Light).rgb();
        // Were the two colours equal, the edge checks below would pass for a raised outline as
        // well as a lowered one.
        QVERIFY(shadow != light);
        // The samples are taken at 100 along each edge, away from the corners where the two
        // colours meet. Bevel2 is 209 by 249, so the far edges are at x 208 and y 248. Its keys
        // start 8 pixels in and do not cover the outline.
        QCOMPARE(bevel.pixel(0, 100), shadow);
        QCOMPARE(bevel.pixel(100, 0), shadow);
        QCOMPARE(bevel.pixel(bevel.width() - 1, 100), light);
        QCOMPARE(bevel.pixel(100, bevel.height() - 1), light);
    }

    void resizingScrolls()
    {
        TForm1& form = ShownForm();
        // The client area ends exactly where Bevel3 does: 8 + 337 = 345 and 304 + 49 = 353.
        QCOMPARE(form.Client()->size(), QSize(345, 353));
        form.resize(200, 150);
        // The new layout may need the event loop to run, so the first bar is waited for; once it
        // has appeared, the second is checked without waiting.
        QTRY_VERIFY(form.ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(form.ScrollArea()->verticalScrollBar()->isVisible());
        // In a window too small for it, the content keeps its size and place and is scrolled, not
        // squeezed.
        QCOMPARE(form.Pantalla->geometry(), QRect(8, 8, 337, 32));
        form.resize(700, 700);
        QTRY_VERIFY(!form.ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!form.ScrollArea()->verticalScrollBar()->isVisible());
        // Extra room moves nothing either: Button38 stays where the layout table has it, and the
        // client area stays at the left edge instead of being centred.
        QCOMPARE(QRect(form.Button38->mapTo(form.Client(), QPoint(0, 0)), form.Button38->size()), QRect(248, 312, 89, 33));
        QCOMPARE(form.Client()->mapTo(&form, QPoint(0, 0)).x(), 0);
    }

    // What a screen reader is told comes from the one table, and every key has its entry there.
    void accessibleNamesDescriptionsAndTooltips()
    {
        TForm1& form = ShownForm();
        QStringList named;
        for (const Control& row : Controls()) {
            const QString control = QString::fromUtf8(row.name);
            // Names must be unique, because findChild returns a single match and a second control
            // of the same name would go unchecked.
            QVERIFY2(!named.contains(control), qPrintable(control));
            named << control;
            QWidget* widget = form.Client()->findChild<QWidget*>(control);
            QVERIFY2(widget, qPrintable(control + " is in the table but not in the window"));
            if (row.kind == ControlKind::Label)
                continue;
            // A label is skipped above, since its text speaks for itself; every other control
            // needs both words and a description.
            QVERIFY2(!row.words.empty() && !row.description.empty(), qPrintable(control));
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(seen, qPrintable(control));
            const QString words = QString::fromUtf8(row.words);
            if (auto* key = qobject_cast<QPushButton*>(widget)) {
                // A key's name holds what is written on it, then what it does.
                const QString name = seen->text(QAccessible::Name);
                QVERIFY2(name == key->text() || name == key->text() + QStringLiteral(", ") + words, qPrintable(name));
                // Together with the check before it, this lets a name be the caption alone only
                // when the caption already ends with the words. Otherwise the words must follow
                // the caption and a comma.
                QVERIFY2(name.endsWith(words), qPrintable(name));
            } else {
                QCOMPARE(seen->text(QAccessible::Name), words);
            }
            QCOMPARE(seen->text(QAccessible::Description), QString::fromUtf8(row.description));
            QCOMPARE(widget->toolTip(), QString::fromUtf8(row.toolTip));
        }
        // A menu item is called by its caption, and says what it does.
        for (TMenuItem* item : {form.Archivo1, form.Salir1, form.Ayuda1, form.Ayuda2, form.Acercade1}) {
            // The menu table is searched by the item's object name, and the result is compared
            // with end() before it is used.
            const auto entry = std::find_if(MenuEntries().begin(), MenuEntries().end(), [&](const MenuEntry& e) {
                return QString::fromUtf8(e.name) == item->objectName();
            });
            QVERIFY2(entry != MenuEntries().end(), qPrintable(item->objectName()));
            QVERIFY(!entry->description.empty());
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(item->Action());
            // In a Qt caption an ampersand marks the shortcut letter and is not shown, so it is
            // taken out before comparing with the spoken name.
            QCOMPARE(seen->text(QAccessible::Name), QString::fromUtf8(entry->caption).remove(u'&'));
            QCOMPARE(seen->text(QAccessible::Description), QString::fromUtf8(entry->description));
        }
        // The loop over the rows goes from the table to the window; this one goes from the
        // engine's keys to the table, so a key without a row is found. The two edit boxes are not
        // keys and are looked up by name after it.
        for (const Key& key : Keys())
            QVERIFY2(FindControl(key.control), key.control.data());
        for (const char* control : {"Pantalla", "CampoMemoria"})
            QVERIFY2(FindControl(control), control);

        // Scale and unit keys say what they do when hovered.
        const std::pair<TButton*, const char*> tips[] = {
            {form.Button42, "Divide el valor por 24"},   {form.Button43, "Multiplica el valor por 24"},
            {form.Button24, "Divide el valor por 144"},  {form.Button23, "Multiplica el valor por 144"},
            {form.Button34, "Convierte pies a metros"},  {form.Button35, "Convierte metros a pies"},
            {form.Button37, "Convierte pulgadas a milímetros"}, {form.Button38, "Convierte milímetros a pulgadas"}};
        // These texts are written out because the comparison above only shows that widget and
        // table agree, which they would also do over a wrong text. For the other six scale keys,
        // having a tooltip is enough.
        for (const auto& [key, tip] : tips)
            QCOMPARE(key->toolTip(), QString::fromUtf8(tip));
        for (TButton* key : {form.Button17, form.Button18, form.Button19, form.Button20, form.Button21, form.Button22})
            QVERIFY(!key->toolTip().isEmpty());

        // The display's value is its text; a menu item presses as a click would.
        form.Pantalla->setText(QStringLiteral("12,5"));
        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(form.Pantalla);
        QCOMPARE(display->text(QAccessible::Value), QStringLiteral("12,5"));
        QAccessibleInterface* about = QAccessible::queryAccessibleInterface(form.Acercade1->Action());
        QVERIFY(about->actionInterface());
        QCOMPARE(about->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The item opens a modal box that waits for an answer, so the answer, PressOk, is handed
        // over together with the action. The result is tested before its caption is read, as it is
        // empty if no box was seen.
        const auto seen = WithBox([&] { about->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
                                  PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Information"));
    }

    // The toolkit's own texts are Spanish, like the program's; the texts the program keeps in
    // English stay so (the dialog tests check the captions and "OK").
    void toolkitTextsInSpanish()
    {
        TForm1& form = ShownForm();
        // createStandardContextMenu passes ownership of the menu to the caller, so the unique_ptr
        // must delete it.
        std::unique_ptr<QMenu> menu(form.Pantalla->createStandardContextMenu());
        QStringList texts;
        // Separators carry no text and are left out. An action's text may hold its key combination
        // after a tab, and split keeps the part before it, so "Cor&tar" is compared without its
        // shortcut.
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().split(u'\t').first();
        QCOMPARE(texts, (QStringList{"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                     "Seleccionar todo"}));
        // The box is never shown; its standard buttons get their texts when they are made, which
        // is enough to see the translation at work.
        const QDialogButtonBox standard(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(standard.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(standard.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sí"));
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included at the end, where the class is complete; without it the program would not link.
MARBETO_WINDOW_TEST_MAIN(WindowControlsTest)

#include "window_controls_test.moc"
