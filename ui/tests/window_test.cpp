// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform: layout, focus, keys, menu, dialogs, error box.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "console/recording_window.h"
#include "engine/keys.h"
#include "forms/application.h"
#include "forms/message_dialog.h"
#include "numtext/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/accessible_texts.h"

using namespace marbeto;

namespace {

// What a modal box showed, and what its call returned.
struct SeenBox {
    QString caption;
    QString text;
    // Starts at a value the dialogs are not expected to use, so a box without a "Message" label
    // fails the checks for plain text.
    Qt::TextFormat format = Qt::AutoText;
    // Stays null when the box has no "Icon" label.
    QImage icon;
    QStringList buttons;
    // The size at the moment the box was first found visible, before dismiss could change
    // anything.
    QSize size;
};

// Draws the current style's icon at 32 by 32 pixels, so that it can be compared pixel by pixel
// with the one taken from a box. A box that drew its icon at another size would not match.
QImage StandardIcon(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(32, 32).toImage();
}

// Runs open(), which shows a modal box; once the box is up, records it and ends it with
// dismiss. Returns nothing when no box came up before open() returned.
std::optional<SeenBox> WithBox(const std::function<void()>& open, const std::function<void(QDialog*)>& dismiss)
{
    // Shared with the timer's callback, which fills it at most once; it is still empty at the end
    // when no box was met.
    std::optional<SeenBox> seen;
    // open() normally stays inside the box's own event loop until the box ends, so a timer served
    // by that loop is what gives the test a chance to look at the box.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A modal widget that is not a QDialog gives null here and is passed over until a later
        // tick.
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || seen)
            return;
        SeenBox record;
        record.caption = box->windowTitle();
        // The labels are looked up by object name, so renaming "Message" or "Icon" in the dialog
        // leaves the matching fields of the record unset.
        if (auto* message = box->findChild<QLabel*>(QStringLiteral("Message"))) {
            record.text = message->text();
            record.format = message->textFormat();
        }
        if (auto* icon = box->findChild<QLabel*>(QStringLiteral("Icon")))
            record.icon = icon->pixmap().toImage();
        // Takes the buttons' texts in the order in which they are found among the box's children.
        for (QPushButton* button : box->findChildren<QPushButton*>())
            record.buttons << button->text();
        record.size = box->size();
        // The record is stored and the timer stopped before dismiss runs, because dismiss may
        // itself run the event loop, and a tick arriving then must not handle the same box twice.
        seen = record;
        poll.stop();
        dismiss(box);
    });
    // Has to start before open(), which does not come back while the box is up.
    poll.start();
    open();
    // Does nothing after a box was handled; without a box, it ends the polling before the result
    // is returned.
    poll.stop();
    return seen;
}

// Sends Return to the widget that has the focus inside the box, as a user's key press would
// arrive, or to the box itself when nothing inside it has the focus.
void PressOk(QDialog* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); }

// The state the engine works on, as the window shows it.
struct State {
    std::string display;
    std::string indicator;
    // The two numbers stand next to each other and have the same type, so the order in an
    // initializer decides which is which: kMidCalculation has 3 here and 5 in memoria.
    double acumulador;
    double memoria;
    bool marcaCero;
    bool nuevaEntrada;
    // The code of the waiting operation; a new form has 0.
    std::int32_t pendiente;
    // Compares member by member, the doubles exactly and without a tolerance, so two states are
    // equal only when their numbers are the same.
    bool operator==(const State&) const = default;
};

State StateOf(TForm1& form)
{
    // The values are matched to State's members by position. Swapping the two doubles or the two
    // flags would still compile and would make the comparisons wrong.
    return {form.Pantalla->Text(), form.CampoMemoria->Text(), form.Acumulador, form.Memoria,
            form.MarcaCero,        form.NuevaEntrada,         form.OperacionPendiente};
}

State StateOf(RecordingWindow& twin)
{
    // Gives the same members in the same order as the overload for the form, so a result worked
    // out without a window can be compared directly with what the window holds.
    return {twin.GetDisplayText(), twin.MemoryIndicator(), twin.Acumulador,         twin.Memoria,
            twin.MarcaCero,        twin.NuevaEntrada,      twin.OperacionPendiente};
}

// A state from which every key leaves a different result, and no key asks for a dialog.
const State kMidCalculation{"12", " M", 3, 5, false, false, 2};

// Puts a state into either kind of window. The numbers and flags have the same names in both and
// are assigned by shared code; only the two texts are reached differently.
template <class Window>
void Load(Window& window, const State& state)
{
    // The branch is chosen at compile time, and the other one is discarded for that type, so
    // neither window needs the other's members.
    if constexpr (std::is_same_v<Window, TForm1>) {
        window.Pantalla->SetText(state.display);
        window.CampoMemoria->SetText(state.indicator);
    } else {
        // The recording window has no edit boxes; its texts go through its own setters.
        window.SetDisplayText(state.display);
        window.SetMemoryIndicator(state.indicator);
    }
    window.Acumulador = state.acumulador;
    window.Memoria = state.memoria;
    window.MarcaCero = state.marcaCero;
    window.NuevaEntrada = state.nuevaEntrada;
    window.OperacionPendiente = state.pendiente;
}

// Accepts null, so that a test that finds no focused widget reports "(none)" in the comparison
// instead of crashing.
QString Name(const QWidget* widget) { return widget ? widget->objectName() : QStringLiteral("(none)"); }

// The conversion error as the error box draws it: the typed text isolated inside its quotes.
QString ConversionBoxText(const QString& typed)
{
    // For abc the result is a quote, U+2068, abc, U+2069, and the rest of the sentence. No closing
    // marks are added for the typed text, so this fits only texts that leave no direction control
    // open.
    return QLatin1Char('\'') + QChar(0x2068) + typed + QChar(0x2069) +
           QStringLiteral("' is not a valid floating point value.");
}

// The part of a drawing that differs from its top-left pixel. The isolation marks come from a
// fallback font whose taller ascent may move a line down; only the glyphs' order matters here.
QImage Ink(const QImage& drawing)
{
    // Both pictures are brought to one pixel format without transparency, so that only colours
    // decide the comparison.
    const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    // The top-left pixel stands for the background, so the drawing must leave that corner free of
    // text.
    const QRgb paper = image.pixel(0, 0);
    // Begins empty and is united with each differing pixel, which leaves the smallest rectangle
    // around the ink.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper)
                ink |= QRect(x, y, 1, 1);
    // For a drawing in one colour the rectangle is still null, and copy() then returns the whole
    // picture.
    return image.copy(ink);
}

// Failures from inside and outside the program's own family, and the error box's text for each.
struct Failure {
    // Used as the name of the data row, so it has to differ from the others.
    const char* name;
    // Throws the failure when called. Holding it as a function lets one test throw it from a
    // handler and another from a constructor.
    std::function<void()> raise;
    // What the box is expected to say, which need not equal the exception's text: the conversion
    // message gains a full stop, and std::bad_alloc becomes "Out of memory."
    const char* boxText;
};

const std::vector<Failure>& Failures()
{
    // Built at the first call and never changed afterwards, so an index handed out as test data
    // means the same failure in the test that uses it.
    static const std::vector<Failure> failures{
        {"conversion", [] { throw EConvertError("Resource TForm1 not found"); }, "Resource TForm1 not found."},
        {"no memory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"length", [] { throw std::length_error("basic_string::_M_replace_aux"); }, "basic_string::_M_replace_aux."},
    };
    return failures;
}

// A main form whose building fails with the failure chosen before.
std::size_t unbuildableFailure = 0;

// The TForm part is complete when the constructor's body throws, so the language destroys it again
// while the exception leaves. The test that uses this type counts the forms to check that none
// remains.
struct Unbuildable : TForm {
    Unbuildable() : TForm(QStringLiteral("Form1"), QStringLiteral("Marbeto"))
    {
        // The failure comes from a global index because the constructor takes no arguments; the
        // test sets the index before it starts the build.
        Failures()[unbuildableFailure].raise();
    }
};

// Once armed, the next allocation fails: a failure after a form is built, while it is kept.
bool failNextAllocation = false;
// Once set, every allocation of at least this many bytes fails, as under a memory limit.
std::size_t failAllocationsFrom = 0;

// The flag is set in the constructor's body, after the TForm part has made its own allocations, so
// the building succeeds. The next allocation made through the throwing operator new is then the
// one that fails, wherever it is made.
struct BuiltThenNotKept : TForm {
    BuiltThenNotKept() : TForm(QStringLiteral("Form2"), QStringLiteral("Marbeto")) { failNextAllocation = true; }
};

// Shared by the tests that go through the list of failures. Each row carries an index and not a
// Failure, as a plain number needs no registration to be test data; with three failures the rows
// hold 0, 1 and 2.
void AddFailureRows()
{
    QTest::addColumn<std::size_t>("failure");
    for (std::size_t i = 0; i < Failures().size(); ++i)
        QTest::newRow(Failures()[i].name) << i;
}

}  // namespace

// Replaces the allocation function for the whole program, so that tests can make memory run out at
// a chosen point. With both switches off it is malloc with the standard's behaviour on failure.
void* operator new(std::size_t size)
{
    // The exchange reads and clears the flag in one step, so one arming refuses one allocation. A
    // limit of zero means no limit; a limit of 8,000,000 refuses a request of exactly that size
    // and lets one of 7,999,999 through.
    if (std::exchange(failNextAllocation, false) || (failAllocationsFrom && size >= failAllocationsFrom))
        throw std::bad_alloc();
    // malloc may return null for zero bytes, which would look like exhausted memory, so at least
    // one byte is requested.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    // Real exhaustion is reported just as the simulated one is.
    throw std::bad_alloc();
}

// The rest of the family that pairs with the replaced operator delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
// Every form of new replaced here takes its memory from malloc, so each matching delete has to
// give it back with free.
void operator delete(void* memory) noexcept { std::free(memory); }
// Called by the compiler where it knows the size of the object; free needs no size.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// Used when a constructor throws inside a nothrow new expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

// One object runs the slots in the order they are written here. Most tests work on a form of their
// own, held in form_ and dropped by cleanup(). The tests of the program's run at the end use the
// global Application and Form1 instead: the run creates Form1 and leaves it in place, the closing
// test needs it, and the test of a form that is not kept needs a main form to exist. Moving those
// slots breaks what the next ones start from.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    // Gives a new form that is visible and active, as key events and focus checks need an active
    // window. The reference stays valid until cleanup() or the next call.
    TForm1& ShownForm()
    {
        form_ = std::make_unique<TForm1>();
        form_->show();
        form_->activateWindow();
        // QVERIFY leaves the surrounding function with a bare return, which a function returning a
        // reference cannot have. Inside this small lambda it can, and a failure is still recorded.
        [&] { QVERIFY(QTest::qWaitForWindowActive(form_.get())); }();
        return *form_;
    }

    // A press and release in the middle of the control, so focus changes come with the click just
    // as the operation does. The code a click starts runs before this returns, including the whole
    // life of a modal box.
    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

private slots:
    // Runs after each slot and each data row, also when a check has ended it early, so the next
    // test does not meet a window left by the last one.
    void cleanup() { form_.reset(); }

    void startState()
    {
        TForm1& form = ShownForm();
        QCOMPARE(form.windowTitle(), QStringLiteral("Marbeto"));
        QCOMPARE(form.frameGeometry(), QRect(251, 148, 364, 418));
        QCOMPARE(QApplication::focusWidget(), form.Pantalla);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("0"));
        // The display starts with its text selected, so the first character typed replaces the
        // "0".
        QCOMPARE(form.Pantalla->selectedText(), QStringLiteral("0"));
        QCOMPARE(form.CampoMemoria->text(), QString());
        // Of the two flags only marcaCero is set in a new form. The inner parentheses keep the
        // commas of the initializer from being taken as separate macro arguments.
        QCOMPARE(StateOf(form), (State{"0", "", 0, 0, true, false, 0}));
        QVERIFY(!form.ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!form.ScrollArea()->verticalScrollBar()->isVisible());
        // A QIcon can be built from a path that does not exist; only asking it for a picture shows
        // whether it can be drawn.
        QVERIFY2(!QIcon(QStringLiteral(":/marbeto/marbeto.svg")).pixmap(32, 32).isNull(),
                 "the icon resource or the SVG icon engine is missing");
    }

    void layout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        // The control's place in the tab order, or -1 for a control that has none.
        QTest::addColumn<int>("tab");
        // True where the control shows the pointing hand.
        QTest::addColumn<bool>("hand");
        // A plain struct allows the table to be written with braces alone; the loop below turns
        // the C strings into QString.
        struct Row {
            // Serves twice: as the name of the data row, and as the object name by which the test
            // finds the control.
            const char* name;
            const char* kind;
            // Left, top, width and height, counted from the corner of the client area even for
            // keys that lie inside a bevel.
            QRect bounds;
            const char* caption;
            int tab;
            bool hand;
        };
        // The tab places run from 0 to 42 without a gap or a repeat, and the three bevels have -1.
        // tabOrderWrapsBothWays() expects 43 places, so a new control with a place of its own
        // changes both tests.
        const Row rows[] = {
            {"Pantalla", "TEdit", {8, 8, 337, 32}, "0", 0, false},
            {"Bevel1", "TBevel", {8, 88, 121, 209}, "", -1, false},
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
            {"Bevel2", "TBevel", {136, 48, 209, 249}, "", -1, false},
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
            {"Bevel3", "TBevel", {8, 304, 337, 49}, "", -1, false},
            {"Button34", "TButton", {16, 312, 57, 33}, "Pies --> m", 1, false},
            {"Button35", "TButton", {80, 312, 57, 33}, "m ---> Pies", 2, false},
            {"Button37", "TButton", {152, 312, 89, 33}, "Pulgadas --> mm", 3, false},
            {"Button38", "TButton", {248, 312, 89, 33}, "mm --> Pulgadas", 4, false},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name) << QString::fromUtf8(row.kind) << row.bounds << QString::fromUtf8(row.caption)
                                    << row.tab << row.hand;
    }

    void layout()
    {
        // The kind also chooses which set of checks applies to the row: key, edit box or bevel.
        QFETCH(QString, kind);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(bool, hand);
        TForm1& form = ShownForm();
        // The row's tag is the object name, so there is no separate column for it.
        auto* control = form.Client()->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(control);
        // Keys framed by a bevel belong to it; their place still counts from the client area.
        QCOMPARE(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), bounds);
        // Positions count from the client area's corner, right below the menu bar.
        QCOMPARE(form.Client()->mapTo(&form, QPoint(0, 0)), QPoint(0, form.MainMenu1->geometry().bottom() + 1));
        if (kind == u"TButton") {
            // The cast checks the control's actual class, which the lookup by QWidget leaves open.
            auto* key = dynamic_cast<TButton*>(control);
            QVERIFY(key);
            QCOMPARE(key->text(), caption);
            QCOMPARE(key->font().pixelSize(), 11);
            // The policy is a set of bits, so the test is for the Tab bit and allows others beside
            // it.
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
            QVERIFY(dynamic_cast<TBevel*>(control));
            // A bevel takes no focus, which agrees with its -1 in the table.
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            // A bevel is the group of the keys it frames, named for a screen reader.
            QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), QAccessible::Grouping);
            QVERIFY(!control->accessibleName().isEmpty());
        }
        // A missing property is read as -1, so a control that wrongly had a tab place would fail,
        // and so would one that lacked it.
        QCOMPARE(control->property("TabOrder").isValid() ? control->property("TabOrder").toInt() : -1, tab);
        // A dash in the table is the control's ordinary pointer: the text cursor over an edit box.
        const Qt::CursorShape ordinary = kind == u"TEdit" ? Qt::IBeamCursor : Qt::ArrowCursor;
        // Keys without the hand must show the arrow, and edit boxes the text cursor.
        QCOMPARE(control->cursor().shape(), hand ? Qt::PointingHandCursor : ordinary);
    }

    void labelAndColours()
    {
        TForm1& form = ShownForm();
        QCOMPARE(form.Label1->text(), QStringLiteral("VERSIÓN BETA"));
        // With plain text, a caption containing markup would be drawn as it is written.
        QCOMPARE(form.Label1->textFormat(), Qt::PlainText);
        QCOMPARE(form.Label1->pos(), QPoint(16, 56));
        // The label is exactly as large as its text needs, with no fixed size of its own.
        QCOMPARE(form.Label1->size(), form.Label1->sizeHint());
        QVERIFY(form.Label1->font().bold());
        QCOMPARE(form.Label1->font().pixelSize(), 16);
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The memory box has the window's colour as its background, not the usual one of an edit
        // box.
        QCOMPARE(form.CampoMemoria->palette().color(QPalette::Base), form.palette().color(QPalette::Window));
        QCOMPARE(form.font().pixelSize(), 11);
        // The lowered outline: shadow on the left and top edges, highlight on the right and bottom.
        const QImage bevel = form.Bevel2->grab().toImage();
        const QRgb shadow = form.palette().color(QPalette::Dark).rgb();
        const QRgb light = form.palette().color(QPalette::Light).rgb();
        // If the palette gave both shades the same colour, the four checks below could not tell a
        // lowered outline from a raised one.
        QVERIFY(shadow != light);
        // The points lie 100 pixels along each side of a 209 by 249 bevel, away from the corners
        // where two sides meet.
        QCOMPARE(bevel.pixel(0, 100), shadow);
        QCOMPARE(bevel.pixel(100, 0), shadow);
        // The last column is the width minus one, here 208, as pixels are counted from zero.
        QCOMPARE(bevel.pixel(bevel.width() - 1, 100), light);
        QCOMPARE(bevel.pixel(100, bevel.height() - 1), light);
    }

    void resizingScrolls()
    {
        TForm1& form = ShownForm();
        // Just large enough for the controls: Pantalla and Bevel3 end at 8 + 337 = 345, and
        // Bevel3's lower edge is at 304 + 49 = 353.
        QCOMPARE(form.Client()->size(), QSize(345, 353));
        // Smaller than the client area both ways, so both scroll bars are needed.
        form.resize(200, 150);
        QTRY_VERIFY(form.ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(form.ScrollArea()->verticalScrollBar()->isVisible());
        // The controls keep their places and sizes in a small window; they are scrolled, not
        // squeezed.
        QCOMPARE(form.Pantalla->geometry(), QRect(8, 8, 337, 32));
        form.resize(700, 700);
        QTRY_VERIFY(!form.ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!form.ScrollArea()->verticalScrollBar()->isVisible());
        // Extra room does not move or stretch the controls either; it stays empty.
        QCOMPARE(QRect(form.Button38->mapTo(form.Client(), QPoint(0, 0)), form.Button38->size()), QRect(248, 312, 89, 33));
        // The client area stays at the left edge instead of being centred in the wider window.
        QCOMPARE(form.Client()->mapTo(&form, QPoint(0, 0)).x(), 0);
    }

    void fitIntoArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect designed(251, 148, 364, 418);
        // The window ends at 615 across and 566 down, so it lies inside and is not moved.
        QTest::newRow("fits") << QRect(0, 0, 1024, 768) << designed;
        QTest::newRow("exactly fits") << QRect(251, 148, 364, 418) << designed;
        // Its lower edge would be at 148 + 418 = 566, so the top moves up to 480 - 418 = 62.
        QTest::newRow("640x480: up") << QRect(0, 0, 640, 480) << QRect(251, 62, 364, 418);
        // Its right edge would be at 251 + 364 = 615, so the left side moves to 500 - 364 = 136.
        QTest::newRow("narrow: left") << QRect(0, 0, 500, 800) << QRect(136, 148, 364, 418);
        // The area begins at 200, below the designed top, so the window moves down; its lower edge
        // at 618 is still above the area's end at 768.
        QTest::newRow("panel above: down") << QRect(0, 200, 1024, 568) << QRect(251, 200, 364, 418);
        QTest::newRow("panel left: right") << QRect(300, 0, 724, 768) << QRect(300, 148, 364, 418);
        // Neither dimension fits, so the result is the area itself.
        QTest::newRow("smaller than the window") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        // Each direction is treated alone: the height is cut from 418 to 300 and the top moves to
        // 0, while the left side and the width stay.
        QTest::newRow("too short only") << QRect(0, 0, 1024, 300) << QRect(251, 0, 364, 300);
    }

    void fitIntoArea()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        // The function works on rectangles alone, so areas can be tried that the test's screen
        // does not have.
        QCOMPARE(FitIntoArea(QRect(251, 148, 364, 418), area), expected);
    }

    // What a screen reader is told comes from the one table, and every key has its entry there.
    void accessibleNamesDescriptionsAndTooltips()
    {
        TForm1& form = ShownForm();
        // Collects the controls already met, so that a second entry for one of them is reported.
        QStringList named;
        for (const AccessibleTexts& texts : AccessibleTextsTable()) {
            const QString control = QString::fromUtf8(texts.control);
            QVERIFY2(!texts.name.empty() && !texts.description.empty(), qPrintable(control));
            QVERIFY2(!named.contains(control), qPrintable(control));
            named << control;
            // Menu items are not widgets inside the client area, so a name not found here is
            // looked for among the five items, and their action takes the object's place.
            QObject* object = form.Client()->findChild<QWidget*>(control);
            if (!object)
                for (TMenuItem* item : {form.Archivo1, form.Salir1, form.Ayuda1, form.Ayuda2, form.Acercade1})
                    if (item->objectName() == control)
                        object = item->Action();
            QVERIFY2(object, qPrintable(control + " is in the table but not in the window"));
            // An interface is required for a menu action as well as for a widget.
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(object);
            QVERIFY2(seen, qPrintable(control));
            const QString words = QString::fromUtf8(texts.name);
            if (auto* key = qobject_cast<QPushButton*>(object)) {
                // A key's name holds what is written on it, then what it does.
                const QString name = seen->text(QAccessible::Name);
                QVERIFY2(name == key->text() || name == key->text() + QStringLiteral(", ") + words, qPrintable(name));
                // Together with the check before, this accepts a bare caption only where the
                // caption itself ends with the table's words; otherwise they must follow it after
                // a comma.
                QVERIFY2(name.endsWith(words), qPrintable(name));
            } else {
                QCOMPARE(seen->text(QAccessible::Name), words);
            }
            QCOMPARE(seen->text(QAccessible::Description),
                     QString::fromUtf8(texts.description));
            // Tooltips are compared for widgets only; for menu actions the name and the
            // description are what is checked.
            if (auto* widget = qobject_cast<QWidget*>(object))
                QCOMPARE(widget->toolTip(), QString::fromUtf8(texts.toolTip));
        }
        // The loop above goes from the table to the window. This one goes from the list of keys to
        // the table, so a key without an entry is found too.
        for (const Key& key : Keys())
            QVERIFY2(FindAccessibleTexts(key.control), key.control.data());
        // The two edit boxes and the menu items are not in the list of keys, so they are named
        // here.
        for (const char* control : {"Pantalla", "CampoMemoria", "Archivo1", "Salir1", "Ayuda1", "Ayuda2", "Acercade1"})
            QVERIFY2(FindAccessibleTexts(control), control);

        // Scale and unit keys say what they do when hovered.
        const std::pair<TButton*, const char*> tips[] = {
            {form.Button42, "Divide el valor por 24"},   {form.Button43, "Multiplica el valor por 24"},
            {form.Button24, "Divide el valor por 144"},  {form.Button23, "Multiplica el valor por 144"},
            {form.Button34, "Convierte pies a metros"},  {form.Button35, "Convierte metros a pies"},
            {form.Button37, "Convierte pulgadas a milímetros"}, {form.Button38, "Convierte milímetros a pulgadas"}};
        // The exact wording is required for the keys listed above; for the other scale keys below
        // it is enough that there is a tip.
        for (const auto& [key, tip] : tips)
            QCOMPARE(key->toolTip(), QString::fromUtf8(tip));
        for (TButton* key : {form.Button17, form.Button18, form.Button19, form.Button20, form.Button21, form.Button22})
            QVERIFY(!key->toolTip().isEmpty());

        // The display's value is its text; a menu item presses as a click would.
        form.Pantalla->setText(QStringLiteral("12,5"));
        // The interface is asked for after the text was set, and has to report the present text as
        // its value.
        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(form.Pantalla);
        QCOMPARE(display->text(QAccessible::Value), QStringLiteral("12,5"));
        QAccessibleInterface* about = QAccessible::queryAccessibleInterface(form.Acercade1->Action());
        QVERIFY(about->actionInterface());
        // Pressing is the only action offered.
        QCOMPARE(about->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The press opens a modal box and does not return until the box ends, so it runs inside
        // WithBox() like a real click.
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
        // createStandardContextMenu() leaves the menu to its caller, hence the owning pointer.
        std::unique_ptr<QMenu> menu(form.Pantalla->createStandardContextMenu());
        // Collects the entries without separators, each cut at the tab character, after which the
        // toolkit writes the keyboard shortcut.
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().split(u'\t').first();
        QCOMPARE(texts, (QStringList{"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                     "Seleccionar todo"}));
        // Never shown; it exists only to read the texts the toolkit gives its standard buttons.
        const QDialogButtonBox standard(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(standard.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(standard.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sí"));
    }

    void tabOrderWrapsBothWays()
    {
        TForm1& form = ShownForm();
        // The expected order comes from the controls' own TabOrder values. For each place the
        // controls are searched for that number, so the list is sorted, and a repeated or missing
        // place changes its length.
        QStringList expected;
        for (int place = 0; place <= 42; ++place)
            for (QWidget* control : form.Client()->findChildren<QWidget*>())
                if (control->property("TabOrder").isValid() && control->property("TabOrder").toInt() == place)
                    expected << control->objectName();
        QCOMPARE(expected.size(), 43);
        // Ties the list to the layout table, where Button34 has place 1; without it, the check
        // would rest on the property alone.
        QCOMPARE(expected.at(1), QStringLiteral("Button34"));

        QStringList forward;
        // A new form has the focus on place 0. The first Tab reaches place 1 and the 43rd comes
        // back to the display, so the expected list is the order with its first entry moved to the
        // end.
        for (int i = 0; i < 43; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << Name(QApplication::focusWidget());
        }
        QCOMPARE(forward, expected.mid(1) << expected.first());

        QStringList backward;
        for (int i = 0; i < 43; ++i) {
            // Shift+Tab reaches widgets as the key Backtab with Shift held, so it is sent in that
            // form.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << Name(QApplication::focusWidget());
        }
        // Going backward from place 0, the first stop is place 42 and the last is the display
        // again, which is the plain reverse of the order.
        QStringList reversed(expected.rbegin(), expected.rend());
        QCOMPARE(backward, reversed);
    }

    void arrowKeysOnKeysMoveTheFocus()
    {
        TForm1& form = ShownForm();
        // The arrows follow the tab order, not the places on the screen: Boton5, Boton4 and Boton9
        // have the places 18, 19 and 20.
        form.Boton5->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Boton5, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form.Boton4);
        // Down goes on to the next place, just as Right does, although Boton9 lies above Boton4 in
        // the window.
        QTest::keyClick(form.Boton4, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.Boton9);
        QTest::keyClick(form.Boton9, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), form.Boton4);
        QTest::keyClick(form.Boton4, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form.Boton5);
        // From the last key, Right reaches the display, its text selected.
        form.Pantalla->setSelection(0, 0);
        // Button43 has place 42, the last, so the next place is 0, the display.
        form.Button43->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Button43, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form.Pantalla);
        QCOMPARE(form.Pantalla->selectedText(), QStringLiteral("0"));
        // Moving the focus must not press anything, so the state is still that of a new form.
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
        // The click lands near the right edge, beyond the five characters, so the caret goes
        // behind the last of them and the text is not selected.
        QTest::mouseClick(form.Pantalla, Qt::LeftButton, {}, QPoint(form.Pantalla->width() - 4, 16));
        QCOMPARE(QApplication::focusWidget(), form.Pantalla);
        QVERIFY(!form.Pantalla->hasSelectedText());
        QCOMPARE(form.Pantalla->cursorPosition(), 5);
    }

    void everyKeyRunsItsOperation()
    {
        // The list of keys is used twice: to work out the expected results without a window, and
        // then to find and click the real buttons.
        const auto keys = Keys();
        // The fixture only shows a wrong binding if every key leaves its own result.
        std::vector<State> outcomes;
        for (const Key& key : keys) {
            // A new twin for each key, so that one key's result does not depend on the keys before
            // it.
            RecordingWindow twin;
            Load(twin, kMidCalculation);
            Press(key, twin);
            // A key that asked for a dialog would open a modal box when it is clicked below, and
            // nothing there would end it.
            QVERIFY2(!twin.LastDialog(), key.control.data());
            outcomes.push_back(StateOf(twin));
        }
        // Compares each pair once. Were two results equal, two keys with their bindings exchanged
        // would go unnoticed.
        for (std::size_t i = 0; i < outcomes.size(); ++i)
            for (std::size_t j = i + 1; j < outcomes.size(); ++j)
                if (keys[i].click && keys[j].click)  // "%" alone leaves the state as it was
                    QVERIFY2(!(outcomes[i] == outcomes[j]), keys[i].control.data());

        TForm1& form = ShownForm();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const QString name = QString::fromUtf8(keys[i].control);
            auto* control = form.Client()->findChild<TButton*>(name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->text(), QString::fromUtf8(keys[i].caption));
            // Loaded again before each click, so that each key starts from the same state as its
            // twin did.
            Load(form, kMidCalculation);
            Click(control);
            QVERIFY2(StateOf(form) == outcomes[i], qPrintable(name + " -> " + form.Pantalla->text()));
            // A clicked key keeps the focus, so Enter or Space afterwards would press it again.
            QCOMPARE(QApplication::focusWidget(), control);
        }
    }

    void percentKeyOnlyTakesTheFocus()
    {
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        // The key has no handler at all, so it is the button itself that takes the focus when
        // clicked.
        QVERIFY(!form.Button30->OnClick);
        Click(form.Button30);
        QCOMPARE(QApplication::focusWidget(), form.Button30);
        QCOMPARE(StateOf(form), kMidCalculation);
        // The keyboard's ways of pressing a button must change nothing either.
        QTest::keyClick(form.Button30, Qt::Key_Space);
        QTest::keyClick(form.Button30, Qt::Key_Return);
        QCOMPARE(StateOf(form), kMidCalculation);
    }

    void enterAndSpacePressTheFocusedKey()
    {
        TForm1& form = ShownForm();
        // Works out 2 + 3 = 5 and leaves the focus on the "=" key, to which the next keys are
        // sent.
        for (TButton* key : {form.Boton2, form.BotonSuma, form.Boton3, form.BotonIgual})
            Click(key);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("5"));
        // A repeated "=" adds the shown value again.
        QTest::keyClick(form.BotonIgual, Qt::Key_Return);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("10"));
        // The keypad's Enter is a key of its own in Qt and has to press the button too; 10 + 10
        // gives 20.
        QTest::keyClick(form.BotonIgual, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("20"));
        // Space presses as well: 20 + 20 gives 40.
        QTest::keyClick(form.BotonIgual, Qt::Key_Space);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("40"));
    }

    void keyboardIsNotBoundToTheCalculator()
    {
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        form.Pantalla->setFocus(Qt::OtherFocusReason);
        // Removes the selection and sets the caret behind the "12", so that text typed later is
        // added to it instead of replacing it.
        form.Pantalla->setSelection(0, 0);
        form.Pantalla->setCursorPosition(2);
        // Enter and Escape in an edit box press nothing: no key is default or cancel.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // No box is expected, so the call returns on its own; a button pressed by mistake and
            // opening one would still be dismissed and then reported.
            const auto seen = WithBox([&] { QTest::keyClick(form.Pantalla, key); }, PressOk);
            QVERIFY(!seen);
        }
        QCOMPARE(StateOf(form), kMidCalculation);
        // Typed operators are text in the display, not key presses.
        QTest::keyClicks(form.Pantalla, QStringLiteral("+3="));
        // The text grew from "12" to "12+3=", while the numbers, the flags and the waiting
        // operation are unchanged.
        QCOMPARE(StateOf(form), (State{"12+3=", " M", 3, 5, false, false, 2}));
    }

    void menuTreeAndAccessLetters()
    {
        TForm1& form = ShownForm();
        const QList<QAction*> bar = form.MainMenu1->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Archivo"));
        QCOMPARE(bar[1]->text(), QStringLiteral("A&yuda"));
        // Built from the actions in order, so a moved or added entry fails the comparison as a
        // changed caption does.
        QStringList archivo, ayuda;
        // A separator is listed as "-", followed by any text a style would draw beside its line.
        for (QAction* action : form.Archivo1->Submenu()->actions())
            archivo << (action->isSeparator() ? QStringLiteral("-") + action->text() : action->text());
        for (QAction* action : form.Ayuda1->Submenu()->actions())
            ayuda << (action->isSeparator() ? QStringLiteral("-") + action->text() : action->text());
        QCOMPARE(archivo, QStringList{QStringLiteral("&Salir")});
        // The separator must have no text of its own; any would follow the "-" and make the lists
        // differ.
        QCOMPARE(ayuda, (QStringList{QStringLiteral("&Temas de Ayuda"), QStringLiteral("-"), QStringLiteral("&Acerca de")}));
        // The items can be reached by their marked letters, but have no shortcut that works while
        // the menu is closed.
        for (TMenuItem* item : {form.Salir1, form.Ayuda2, form.Acercade1})
            QVERIFY(item->Action()->shortcut().isEmpty());
    }

    void automaticAccessLetters_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("expected");
        // Captions whose letters do not clash come back as they were.
        QTest::newRow("own letters kept") << QStringList{"&Archivo", "A&yuda"} << QStringList{"&Archivo", "A&yuda"};
        // T and A are the first characters of their captions and both free. The "-" is returned
        // without a mark.
        QTest::newRow("given in order, separator passed over")
            << QStringList{"Temas de Ayuda", "-", "Acerca de"} << QStringList{"&Temas de Ayuda", "-", "&Acerca de"};
        // The first caption keeps A. The second loses its mark, skips its A because it is taken,
        // and gets the next free letter, r.
        QTest::newRow("taken own letter dropped and given anew")
            << QStringList{"&Abrir", "&Archivo"} << QStringList{"&Abrir", "A&rchivo"};
        // "&Sobre" has S although it comes second, because the captions' own letters are settled
        // before the others are given. "Salir" therefore goes on to its a.
        QTest::newRow("own letters first, then the rest")
            << QStringList{"Salir", "&Sobre"} << QStringList{"S&alir", "&Sobre"};
        // The doubled ampersand stands for the character itself and the blank is no letter, so y
        // is marked. "Y" is the same letter without regard to case and is left with none.
        QTest::newRow("literal ampersand is no letter")
            << QStringList{"&& y", "Y"} << QStringList{"&& &y", "Y"};
        // Ñ and N count as different letters, so both captions can have their first one.
        QTest::newRow("other own letter stays") << QStringList{"&Ñandú", "Nada"} << QStringList{"&Ñandú", "&Nada"};
        // A digit can be marked. "11" holds nothing but the digit already taken, so it stays
        // without a mark, as do the empty caption and the separator.
        QTest::newRow("digits, and no letter left")
            << QStringList{"1", "11", "", "-"} << QStringList{"&1", "11", "", "-"};
    }

    void automaticAccessLetters()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, expected);
        // The function works with vectors, while the test data are string lists, which Qt Test can
        // carry and print; the values are converted on the way in and back.
        const std::vector<QString> result =
            AutomaticAccessLetters(std::vector<QString>(captions.begin(), captions.end()));
        QCOMPARE(QStringList(result.begin(), result.end()), expected);
    }

    void menuReachedByAccessLetters_data()
    {
        QTest::addColumn<Qt::Key>("menu");
        QTest::addColumn<Qt::Key>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The Y opens "A&yuda" from the form, and the T chooses within that menu. Both keys are
        // needed in each row because letters belong to their own menu.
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
        // Something other than the starting state, so that a command which reset the calculation
        // would show at the end.
        Load(form, kMidCalculation);
        QTest::keyClick(&form, menu, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        // Makes sure that the letter opened the intended menu before the item's letter is sent to
        // it.
        QCOMPARE(popup, form.Ayuda1->Submenu());
        const auto seen = WithBox([&] { QTest::keyClick(popup, item); }, PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, caption);
        QCOMPARE(seen->text, text);
        QCOMPARE(StateOf(form), kMidCalculation);
    }

    void aboutTextHasItsTenLines()
    {
        // Empty parts are kept by split(), so the blank lines between the paragraphs and at the
        // end count among the ten.
        const QStringList lines = QString::fromUtf8(kAboutText).split(u'\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("Marbeto"));
        QCOMPARE(lines[1], QStringLiteral("     VERSIÓN BETA"));
        QCOMPARE(lines[3], QStringLiteral("Más información en:"));
        QVERIFY(lines[4].startsWith(QStringLiteral("  https://")) && lines[4].endsWith(QStringLiteral(".example")));
        QCOMPARE(lines[6], QStringLiteral("Para cualquier sugerencia:"));
        QVERIFY(lines[7].startsWith(QStringLiteral("  ")) && lines[7].contains(u'@') &&
                lines[7].endsWith(QStringLiteral(".example")));
        for (int empty : {2, 5, 8, 9})
            QCOMPARE(lines[empty], QString());
    }

    void messageDialogs_data()
    {
        // The enumerations are carried as int and turned back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        // What a screen reader says for the icon. It is Spanish, while the caption in the same row
        // is the English one.
        QTest::addColumn<QString>("iconName");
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
        // Tag-like text, an ampersand, a line break and leading blanks: a label that interpreted
        // any of them would change what is seen or copied.
        const QString text = QStringLiteral("<b>uno</b>\n  &dos");
        int result = 0;
        // To a screen reader the box is an alert with a named icon; Ctrl+C copies it as the
        // desktop's boxes do.
        QAccessible::Role role = QAccessible::NoRole;
        // Filled while the box is up, because the box's labels can be asked only during that time.
        QString iconSaid;
        QString copied;
        const auto seen = WithBox([&] { result = ShowMessageDialog(text, TMsgDlgType(type), TMsgDlgButtons::mbOK, 0); },
                                  [&](QDialog* box) {
                                      role = QAccessible::queryAccessibleInterface(box)->role();
                                      iconSaid = box->findChild<QLabel*>(QStringLiteral("Icon"))->accessibleName();
                                      // Emptied first, so that text left from before cannot pass
                                      // for a copy made by the box.
                                      QApplication::clipboard()->clear();
                                      QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
                                      copied = QApplication::clipboard()->text();
                                      // Comes last in the callback, since it ends the box that the
                                      // lines above read from.
                                      PressOk(box);
                                  });
        QVERIFY(seen);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(iconSaid, iconName);
        const QString rule = QStringLiteral("---------------------------\n");
        // The rule line stands before, between and after the parts: caption, message and button
        // text, in that order, each followed by a line break.
        QCOMPARE(copied, rule + caption + "\n" + rule + text + "\n" + rule + "OK\n" + rule);
        QCOMPARE(seen->caption, caption);
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->format, Qt::PlainText);
        // Asking for mbOK gives exactly one button.
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen->icon, StandardIcon(QStyle::StandardPixmap(icon)));
        QCOMPARE(result, mrOk);
    }

    void dialogResults_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << 0 << mrOk;
        QTest::newRow("Space") << 1 << mrOk;
        // Escape gives the same result as the button, unlike closing the box.
        QTest::newRow("Escape") << 2 << mrOk;
        QTest::newRow("click OK") << 3 << mrOk;
        // Closing the box without its button is the one way here that gives mrCancel.
        QTest::newRow("closed") << 4 << mrCancel;
    }

    void dialogResults()
    {
        QFETCH(int, how);
        QFETCH(int, expected);
        int result = 0;
        const auto seen = WithBox(
            [&] { result = ShowMessageDialog(QStringLiteral("x"), TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0); },
            [how](QDialog* box) {
                // The button is found by its object name, which is the same as its text, and the
                // keys are sent straight to it.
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

    void longMessageWrapsWithinHalfTheScreen()
    {
        // About 1,600 characters with blanks between the words, so the text has places where it
        // can wrap.
        const QString words = QStringLiteral("palabra ").repeated(200).trimmed();
        const auto seen =
            WithBox([&] { ShowMessageDialog(words, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0); }, PressOk);
        // The same kind of box with a single word gives the height to compare with, so the test
        // does not depend on the font's size in pixels.
        const auto oneLine =
            WithBox([&] { ShowMessageDialog(QStringLiteral("palabra"), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0); },
                    PressOk);
        QVERIFY(seen && oneLine);
        const int halfScreen = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
        // The limit of half the screen is for the message; the 200 pixels leave room for what the
        // box has beside it, such as the icon.
        QVERIFY(seen->size.width() <= halfScreen + 200);
        // More than three times the height of the one-word box shows that the text was wrapped
        // into many lines and not cut.
        QVERIFY(seen->size.height() > oneLine->size.height() * 3);
    }

    // A typed text of the edit box's full length, quoted in an error box, keeps the box on screen.
    void longWordScrollsInsideTheScreen()
    {
        // One word without a blank offers no place to wrap at, so wrapping at words alone cannot
        // keep the box narrow.
        const QString word(32767, QLatin1Char('a'));
        const auto seen =
            WithBox([&] { ShowMessageDialog(word, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0); }, PressOk);
        QVERIFY(seen);
        // The message is held in full although only part of it can be in view.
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
        // These start with values that fail the checks, so a box that does not put its message in
        // a scroll area cannot pass.
        int messageWidth = -1;
        int viewWidth = -1;
        bool vertical = false;
        bool sideways = true;
        int wordWidth = 0;
        const auto seen = WithBox([&] { ShowMessageDialog(words, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0); },
                                  [&](QDialog* box) {
                                      auto* scroller = box->findChild<QScrollArea*>();
                                      auto* message = box->findChild<QLabel*>(QStringLiteral("Message"));
                                      // The widths say something only when the message itself is
                                      // what scrolls.
                                      if (scroller && scroller->widget() == message) {
                                          messageWidth = message->width();
                                          viewWidth = scroller->viewport()->width();
                                          vertical = scroller->verticalScrollBar()->isVisible();
                                          sideways = scroller->horizontalScrollBar()->isVisible();
                                          // The first eight characters are "palabra " with its
                                          // blank, so this is the room one more word on a line
                                          // would need.
                                          wordWidth = QFontMetrics(message->font()).horizontalAdvance(words.left(8));
                                      }
                                      PressOk(box);
                                  });
        QVERIFY(seen);
        QCOMPARE(seen->text, words);
        QVERIFY2(messageWidth > 0, "the message does not scroll");
        QVERIFY(vertical);
        // The viewport is the part of the scroll area that the bars leave free, so a message no
        // wider than it has nothing under the vertical bar.
        QVERIFY2(messageWidth <= viewWidth,
                 qPrintable(QStringLiteral("the message is %1 wide, its view %2").arg(messageWidth).arg(viewWidth)));
        QVERIFY(!sideways);
        // Wrapped at the width it has, not narrower: no line leaves room for one more word.
        QVERIFY(messageWidth > viewWidth - wordWidth);
    }

    void guardedConditionsAskForErrorDialogs()
    {
        TForm1& form = ShownForm();
        // Sets up 5 / 0; the division is not carried out until "=" is clicked.
        for (TButton* key : {form.Boton5, form.BotonDivision, form.Boton0})
            Click(key);
        auto seen = WithBox([&] { Click(form.BotonIgual); }, PressOk);
        QVERIFY(seen);
        // The calculator asks for this dialog itself, so the caption is "Error". A failure that
        // reaches the error box has the program's title instead.
        QCOMPARE(seen->caption, QStringLiteral("Error"));
        QCOMPARE(seen->text, QStringLiteral("No se puede dividir por cero."));
        QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
    }

    void errorBox_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("boxText");
        // A failed key normally leaves the display alone; the row with the shortened text is the
        // exception.
        QTest::addColumn<QString>("displayAfter");
        QTest::newRow("1/x of 0") << "0" << "BotonInvertir" << "Floating point division by zero." << "0";
        // The sign of a negative zero must not let it past the check, and it is still on the
        // display afterwards.
        QTest::newRow("1/x of -0") << "-0" << "BotonInvertir" << "Floating point division by zero." << "-0";
        QTest::newRow("not a number") << "abc" << "BotonSuma" << ConversionBoxText("abc") << "abc";
        // The tags must appear in the box as characters; a label that read them as markup would
        // show an italic 7.
        QTest::newRow("markup shown as typed") << "<i>7</i>" << "Button18" << ConversionBoxText("<i>7</i>")
                                               << "<i>7</i>";
        // Quotes inside the text are neither doubled nor escaped, and the closing marks go before
        // the last quote and not at an inner one.
        QTest::newRow("quotes in the text") << "'a' b'" << "BotonSigno" << ConversionBoxText("'a' b'") << "'a' b'";
        // The largest double is about 1.8E308, so this text is a number that no double can hold,
        // and it is told as an overflow and not as a failed conversion.
        QTest::newRow("beyond double") << "1E400" << "BotonMS" << "Floating point overflow." << "1E400";
        // The key first takes the last character off and then reads the rest, so the failure names
        // "ab" and the display keeps the shortened text.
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
        auto* control = form.Client()->findChild<TButton*>(key);
        // The handler throws during the click; the error box opens before the click returns.
        const auto seen = WithBox([&] { Click(control); }, PressOk);
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
        QCOMPARE(seen->text, boxText);
        QCOMPARE(seen->format, Qt::PlainText);
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
        QCOMPARE(form.Pantalla->text(), displayAfter);
        // Matters most for the row that presses MS: the value could not be read, so neither the
        // memory nor its sign may have changed.
        QCOMPARE(form.Memoria, 0.0);
        QCOMPARE(form.CampoMemoria->text(), QString());
    }

    // The typed text is drawn as typed inside its quotes, and nothing in it changes the order of
    // the box's own sentence: the box must look exactly like a left-to-right line showing the
    // typed text as it is read.
    void typedTextCannotReorderTheErrorBox_data()
    {
        QTest::addColumn<QString>("typed");
        // The characters in the order a reader sees them from left to right, where this differs
        // from the order in which they were typed.
        QTest::addColumn<QString>("asRead");
        // Four Hebrew letters, which run from right to left without any control character.
        const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
        // The override turns even digits round, so 34 is seen as 43.
        QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E34") << QStringLiteral("43");
        // An isolate sets the direction around its content, but Latin letters still run from left
        // to right in it.
        QTest::newRow("right-to-left isolate") << QString::fromUtf8("\u2067ab") << QStringLiteral("ab");
        // In right-to-left text the full stop has no direction of its own and goes to the left of
        // the x.
        QTest::newRow("right-to-left embedding") << QString::fromUtf8("\u202Bx.") << QStringLiteral(".x");
        QTest::newRow("right-to-left script") << hebrew << hebrew;
        // Left open, an isolate would take the box's closing mark, and the override would go on.
        QTest::newRow("override and isolate left open") << QString::fromUtf8("1\u202E\u2067") << QStringLiteral("1");
        // The isolate is opened inside the override, so both have to be closed, the isolate first.
        QTest::newRow("isolate opened under an override") << QString::fromUtf8("\u202E1\u2066") << QStringLiteral("1");
        // Nothing visible is typed, so the box must show two quotes with nothing between them.
        QTest::newRow("embedding and isolate, nothing else") << QString::fromUtf8("\u202B\u2068") << QString();
    }

    void typedTextCannotReorderTheErrorBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, asRead);
        TForm1& form = ShownForm();
        form.Pantalla->setText(typed);
        // Both pictures are made in the callback, because the message label can be drawn only
        // while the box exists.
        QImage drawn;
        QImage expected;
        const auto seen = WithBox([&] { Click(form.BotonSuma); },
                                  [&](QDialog* box) {
                                      auto* message = box->findChild<QLabel*>(QStringLiteral("Message"));
                                      drawn = message->grab().toImage();
                                      // A left-to-right mark fixes the line's direction, and draws nothing.
                                      QLabel line(QChar(0x200E) + QLatin1Char('\'') + asRead +
                                                  QStringLiteral("' is not a valid floating point value."));
                                      // Font, wrapping, alignment and size are taken over from the
                                      // real label, so that the two drawings can differ only in
                                      // the order of the characters.
                                      line.setFont(message->font());
                                      line.setWordWrap(true);
                                      line.setAlignment(message->alignment());
                                      line.setFixedSize(message->size());
                                      expected = line.grab().toImage();
                                      PressOk(box);
                                  });
        QVERIFY(seen);
        QVERIFY(!drawn.isNull());
        // The comparison is of the inked parts, so a line that sits a little lower in one picture
        // still matches.
        QCOMPARE(Ink(drawn), Ink(expected));
        // What the program reports is still the message, the typed text unchanged and followed only
        // by the marks that close it.
        const QString opening = QLatin1Char('\'') + QChar(0x2068) + typed;
        const QString ending = QChar(0x2069) + QStringLiteral("' is not a valid floating point value.");
        QVERIFY2(seen->text.startsWith(opening) && seen->text.endsWith(ending), qPrintable(seen->text));
        // What lies between the typed text and the ending; for a text that leaves nothing open it
        // is empty.
        const QString closers = seen->text.mid(opening.size(), seen->text.size() - opening.size() - ending.size());
        // Taking out U+202C and U+2069 must leave nothing. The copy is needed because remove()
        // changes the string it is called on.
        QCOMPARE(QString(closers).remove(QChar(0x202C)).remove(QChar(0x2069)), QString());
    }

    // The marks that close what a quoted text leaves open, innermost first, paired as the
    // bidirectional algorithm pairs them.
    void closersOfOpenDirectionControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("closers");
        // Shortens the rows; the direction characters are written as escapes, as they would be
        // invisible in the source and could reorder it.
        const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
        QTest::newRow("plain") << u("12,5") << QString();
        // U+202C ends the override and U+2069 ends the isolate, so nothing is left open.
        QTest::newRow("all closed") << u("\u202Ea\u202C\u2067b\u2069") << QString();
        // The isolate was opened last, so its U+2069 comes first, followed by U+202C for the
        // override.
        QTest::newRow("override, then isolate") << u("1\u202E\u2067") << u("\u2069\u202C");
        // The two inner ones are closed by one U+202C each, and then the isolate around them by
        // U+2069.
        QTest::newRow("isolate, then embeddings") << u("\u2066\u202A\u202D") << u("\u202C\u202C\u2069");
        // The U+202C stands inside the isolate and the embedding outside it, so it closes nothing,
        // and both still need their marks.
        QTest::newRow("pop formatting cannot close across an isolate") << u("\u202B\u2068\u202C") << u("\u2069\u202C");
        // The U+2069 ends the isolate together with the override opened within it. Only the first
        // embedding remains.
        QTest::newRow("pop isolate closes what was opened inside it") << u("\u202B\u2066\u202E\u2069") << u("\u202C");
        // Closing marks without a partner are ignored and do not count against later ones.
        QTest::newRow("closers with nothing open") << u("\u2069\u202C") << QString();
        // The line break ends the paragraph and with it the override and the isolate; only the
        // embedding opened after it needs closing.
        QTest::newRow("a new paragraph closes everything") << u("\u202E\u2067\n\u202A") << u("\u202C");
    }

    void closersOfOpenDirectionControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, closers);
        QCOMPARE(ClosersOfOpenDirectionControls(text), closers);
        // The same marks must appear in the whole sentence: U+2068 right after the opening quote,
        // then the text, its closers, and U+2069 before the closing quote.
        QCOMPARE(IsolateQuotedText(QLatin1Char('\'') + text + QStringLiteral("' is not a valid floating point value.")),
                 QLatin1Char('\'') + QChar(0x2068) + text + closers + QChar(0x2069) +
                     QStringLiteral("' is not a valid floating point value."));
    }

    // A paste the memory cannot take fails inside the toolkit's editing, which may already have
    // changed the text: the error box says so, and the display, its caret and the calculation stay
    // as they were.
    void pasteBeyondMemoryIsRefused()
    {
#ifdef MARBETO_SANITIZED
        QSKIP("the toolkit's paste, built without exception cleanups, leaks its copy of the clipboard "
              "text when the failure passes through it; LeakSanitizer would report that leak");
#endif
        TForm1& form = ShownForm();
        Load(form, kMidCalculation);
        form.Pantalla->setFocus(Qt::OtherFocusReason);
        // Between the 1 and the 2, a place where neither a lost caret nor one moved to an end
        // would go unnoticed.
        form.Pantalla->setCursorPosition(1);
        // Ten million characters, which take more than the limit set below even at one byte each.
        QApplication::clipboard()->setText(QString(10'000'000, u'7'));
        // Set only after the clipboard has been filled, so that filling it is not refused. The
        // error box can still open, as its own allocations stay below the limit.
        failAllocationsFrom = 8'000'000;
        const auto seen = WithBox([&] { QTest::keyClick(form.Pantalla, Qt::Key_V, Qt::ControlModifier); }, PressOk);
        // Lifted straight after the paste, before the checks, so that it cannot affect later work
        // or other tests.
        failAllocationsFrom = 0;
        QApplication::clipboard()->clear();
        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
        QCOMPARE(seen->text, QStringLiteral("Out of memory."));
        QCOMPARE(StateOf(form), kMidCalculation);
        QCOMPARE(form.Pantalla->cursorPosition(), 1);
        QVERIFY(!form.Pantalla->hasSelectedText());
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        // Typing must still work at the old caret: a 3 put between the 1 and the 2 gives "132".
        QTest::keyClicks(form.Pantalla, QStringLiteral("3"));
        QCOMPARE(form.Pantalla->text(), QStringLiteral("132"));
    }

    void calculatorGoesOnAfterAFailure()
    {
        TForm1& form = ShownForm();
        // The display of a new form is "0", so 1/x fails at once without any preparation.
        QVERIFY(WithBox([&] { Click(form.BotonInvertir); }, PressOk));
        QCOMPARE(StateOf(form), (State{"0", "", 0, 0, true, false, 0}));
        QTRY_COMPARE(QApplication::focusWidget(), form.BotonInvertir);
        // The digit is added behind the "0" that the failed operation left on the display.
        Click(form.Boton5);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("05"));
        // C clears what is left, and the sum that follows shows that an earlier failure does not
        // reach into it.
        for (TButton* key : {form.BotonC, form.Boton2, form.BotonSuma, form.Boton3, form.BotonIgual})
            Click(key);
        QCOMPARE(form.Pantalla->text(), QStringLiteral("5"));
    }

    // Every failure that leaves a key or a menu command reaches the error box, and the window
    // goes on.
    void everyFailureOfAClickReachesTheErrorBox_data() { AddFailureRows(); }

    void everyFailureOfAClickReachesTheErrorBox()
    {
        QFETCH(std::size_t, failure);
        TForm1& form = ShownForm();
        // The key's own operation is replaced by one that only throws. The index is captured by
        // value, so the handler does not depend on this function's variables.
        form.Boton5->OnClick = [failure](TObject*) { Failures()[failure].raise(); };
        form.Acercade1->OnClick = form.Boton5->OnClick;
        // The key and the menu command reach their handlers by different ways, so both are run
        // through the same checks.
        for (const auto& click : std::vector<std::function<void()>>{[&] { Click(form.Boton5); },
                                                                     [&] { form.Acercade1->Action()->trigger(); }}) {
            const auto seen = WithBox(click, PressOk);
            QVERIFY(seen);
            QCOMPARE(seen->caption, QStringLiteral("Marbeto"));
            QCOMPARE(seen->text, QString::fromUtf8(Failures()[failure].boxText));
            QCOMPARE(seen->icon, StandardIcon(QStyle::SP_MessageBoxCritical));
        }
        // Boton7 still has its own handler; its digit is added to the "0", and marcaCero is
        // cleared.
        Click(form.Boton7);
        QCOMPARE(StateOf(form), (State{"07", "", 0, 0, false, false, 0}));
    }

    // Texts beyond the 32767 characters an edit box used to keep stay whole, pasted into
    // either box or grown by the keys.
    void longTextsStayWhole()
    {
        TForm1& form = ShownForm();
        const QString pasted(40000, u'1');
        for (TEdit* box : {form.Pantalla, form.CampoMemoria}) {
            QGuiApplication::clipboard()->setText(pasted);
            // Both ways of selecting are covered: the box is entered as by Tab, and the next line
            // selects the text in any event, so the paste replaces what was there.
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), pasted);
        }
        // The keys work on the display even though the focus was last in the memory box, and they
        // add to its 40,000 characters.
        Click(form.Boton5);
        Click(form.Button12);
        QCOMPARE(form.Pantalla->text(), pasted + QStringLiteral("5,"));
        // A text set by the program follows another way than a paste, so it is tried as well, at
        // 70,000 characters.
        form.Pantalla->SetText(std::string(70000, '2'));
        QCOMPARE(form.Pantalla->text(), QString(70000, u'2'));
    }

    // Where the display cannot grow, a key that would grow it fails in the error box and changes
    // nothing. No test can fill the real limit of 2^31 - 1 characters, so it is lowered here.
    void keyOnAFullDisplayFailsInTheErrorBox()
    {
        TForm1& form = ShownForm();
        // Checked before the limit is lowered, so that the real value is covered although it
        // cannot be reached here.
        QCOMPARE(form.Pantalla->maxLength(), INT_MAX);
        QCOMPARE(form.CampoMemoria->maxLength(), INT_MAX);
        form.Pantalla->setMaxLength(6);
        // Six characters fill the lowered limit exactly, so one more does not fit.
        const State full{"123456", "", 0, 0, true, false, 0};
        Load(form, full);
        // A digit and the separator each add to the text, so both have to be refused.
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
        // Moves the caret to the end without selecting, so that the paste is added and does not
        // replace anything.
        form.Pantalla->end(false);
        // Three characters are there and three more fit, so "456" is taken and the "7" is lost;
        // that loss is what the box has to tell.
        QGuiApplication::clipboard()->setText(QStringLiteral("4567"));
        const auto pasted = WithBox([&] {
            QTest::keyClick(form.Pantalla, Qt::Key_V, Qt::ControlModifier);
            // Keeps the event loop running inside WithBox(), so that a box opened a little after
            // the key press is still caught.
            QTest::qWait(50);
        }, PressOk);
        QVERIFY2(pasted, "no box for a paste cut at the limit");
        QCOMPARE(pasted->caption, QStringLiteral("Marbeto"));
        QCOMPARE(pasted->text, QStringLiteral("Text too long."));
        QCOMPARE(form.Pantalla->text(), QStringLiteral("123456"));
        // Two characters are typed into a full display, each of them refused.
        const auto typed = WithBox([&] {
            QTest::keyClicks(form.Pantalla, QStringLiteral("89"));
            QTest::qWait(50);
        }, PressOk);
        QVERIFY2(typed, "no box for typing at the limit");
        QCOMPARE(typed->text, QStringLiteral("Text too long."));
        // The text is the one from before the typing: at the limit a new character is dropped and
        // does not push out an old one.
        QCOMPARE(form.Pantalla->text(), QStringLiteral("123456"));
        // One box for the two rejected characters: nothing else is waiting.
        QVERIFY(!WithBox([] { QTest::qWait(50); }, PressOk));
    }

    // The menu bar or a menu taking the keyboard and giving it back is no arrival: caret and
    // selection stay, the direction of the selection too (Shift+Left then tells them apart).
    void menuKeepsTheCaretAndSelection_data()
    {
        QTest::addColumn<int>("path");
        // Where the selection begins; the caret is its other end, so anchor and caret together
        // also give its direction.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        // The text after Shift+Left and an 8, which is different for each of the three starting
        // positions.
        QTest::addColumn<QString>("after");
        for (const auto& [name, path] :
             {std::pair{"Alt, Escape", 0}, {"Alt+A, Escape, Escape", 1}, {"Alt+Y A, about box, Escape", 2},
              {"a click on Ayuda, Escape", 3}, {"Shift+F10, Escape", 4}}) {
            // With the caret still at 3, the "3" is selected and replaced. If the whole text had
            // been selected on return, the result would be another.
            QTest::addRow("%s, caret at the end", name) << path << 3 << 3 << "128";
            // The caret returns to the anchor, nothing is selected any more, and the 8 goes in
            // between the 1 and the 2.
            QTest::addRow("%s, '2' selected rightwards", name) << path << 1 << 2 << "1823";
            // The selection grows to the whole text, so only the 8 remains.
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
        // A click gives the display the focus without selecting its text; the position under test
        // is set afterwards, as the click moves the caret.
        QTest::mouseClick(form.Pantalla, Qt::LeftButton, {}, QPoint(form.Pantalla->width() - 4, 16));
        // The length is signed: anchor 1 and caret 2 give +1, anchor 3 and caret 1 give -2.
        form.Pantalla->setSelection(anchor, caret - anchor);
        const QImage plainBar = form.MainMenu1->grab().toImage();
        // While the bar holds the keyboard it shows its active item, as it does with a menu open.
        auto barShowsTheKeyboard = [&] {
            // Waits, as the bar may get the keyboard only some time after the key was sent.
            QTRY_VERIFY(form.MainMenu1->hasFocus());
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY(form.MainMenu1->activeAction());
            QVERIFY2(form.MainMenu1->grab().toImage() != plainBar, "the bar holds the keyboard unseen");
        };
        switch (path) {
        case 0:
            // The release follows the press directly; a key between them would make it a letter
            // chosen with Alt.
            QTest::keyPress(&form, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(&form, Qt::Key_Alt);
            barShowsTheKeyboard();
            QTest::keyClick(form.MainMenu1, Qt::Key_Escape);
            break;
        case 1:
            QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            barShowsTheKeyboard();
            // The check before has just shown that the bar has the focus, so this Escape goes to
            // the bar.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case 2:
            QTest::keyClick(&form, Qt::Key_Y, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QVERIFY(WithBox([&] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A); },
                            [](QDialog* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); }));
            // The box has ended, but its window may still be the active one for a moment.
            QTRY_VERIFY(form.isActiveWindow());
            break;
        case 3:
            // One Escape leaves a menu opened with the mouse: the bar keeps nothing.
            QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                              form.MainMenu1->actionGeometry(form.Ayuda1->Action()).center());
            QTRY_COMPARE(QApplication::activePopupWidget(), form.Ayuda1->Submenu());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // Checked without waiting for the focus, unlike the paths by keyboard, where the bar
            // still needs an Escape of its own.
            QCOMPARE(QApplication::focusWidget(), form.Pantalla);
            QCOMPARE(form.MainMenu1->grab().toImage(), plainBar);
            break;
        default:
            // Shift+F10 asks for the context menu of the display, which is a popup outside the
            // menu bar.
            QTest::keyClick(form.Pantalla, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            break;
        }
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        // Sent to the display only after it has the focus, so that a selection made on its return
        // would already be there and spoil the result.
        QTest::keyClick(form.Pantalla, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(form.Pantalla, Qt::Key_8);
        QCOMPARE(form.Pantalla->text(), after);
    }

    // A double-click takes the run of characters between blanks: a number whole, whatever its
    // separator, sign or exponent.
    void doubleClickSelectsTheWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("clicked");  // the character under the pointer
        QTest::addColumn<QString>("selected");
        // Position 8 lies among the fives behind the comma, and the part before the comma must be
        // selected as well.
        QTest::newRow("in the fraction") << "155,555555555556" << 8 << "155,555555555556";
        QTest::newRow("on the separator") << "155,5" << 3 << "155,5";
        // Position 6 is the 2 of the exponent, behind both the letter and its sign.
        QTest::newRow("in the exponent") << "-1,5E+20" << 6 << "-1,5E+20";
        // The blank ends the run, so "abc" is not taken.
        QTest::newRow("typed words") << "12,5 abc" << 1 << "12,5";
    }

    void doubleClickSelectsTheWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, clicked);
        QFETCH(QString, selected);
        TForm1& form = ShownForm();
        form.Pantalla->setText(text);
        // Setting the caret before the character makes the cursor rectangle show where it is
        // drawn, whatever the font; three pixels further right the pointer is over the character
        // itself.
        form.Pantalla->setCursorPosition(clicked);
        const QPoint at = form.Pantalla->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(3, 0);
        // Puts the caret away from the place to be clicked, so that the selection can come only
        // from the double-click.
        form.Pantalla->setCursorPosition(0);
        QTest::mouseDClick(form.Pantalla, Qt::LeftButton, {}, at);
        QCOMPARE(form.Pantalla->selectedText(), selected);
        QTest::keyClick(form.Pantalla, Qt::Key_2);
        // The selected run is replaced as a whole: "12,5 abc" becomes "2 abc", and a number alone
        // becomes "2".
        QCOMPARE(form.Pantalla->text(), QString(text).replace(text.indexOf(selected), selected.size(), QStringLiteral("2")));
    }

    void focusAndSelectionComeBackAfterADialog()
    {
        TForm1& form = ShownForm();
        form.Pantalla->setText(QStringLiteral("12345"));
        form.Pantalla->setSelection(1, 2);
        // Set only in the callback, so it stays false unless the pictures were really compared.
        bool selectionHidden = false;
        QVERIFY(WithBox([&] { form.Ayuda2->Action()->trigger(); },
                        [&](QDialog* box) {
                            // While the dialog is up the selection is kept but not drawn.
                            QTRY_VERIFY(!form.isActiveWindow());
                            const QImage selected = form.Pantalla->grab().toImage();
                            form.Pantalla->deselect();
                            const QImage plain = form.Pantalla->grab().toImage();
                            // Undoes the deselect() made for the second picture; the last check
                            // expects this selection, "23", after the dialog.
                            form.Pantalla->setSelection(1, 2);
                            selectionHidden = selected == plain;
                            PressOk(box);
                        }));
        QVERIFY(selectionHidden);
        QTRY_VERIFY(form.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), form.Pantalla);
        QCOMPARE(form.Pantalla->selectedText(), QStringLiteral("23"));
    }

    void regionalSettingsReadAgainOnNotice()
    {
        // Kept so that the setting can be put back; the environment belongs to the whole process
        // and later tests would see the change.
        const QByteArray saved = qgetenv("LC_ALL");
        QEvent notice(QEvent::LocaleChange);
        qputenv("LC_ALL", "es_ES.UTF-8");
        // sendEvent() delivers the notice before it returns, so the separator can be read in the
        // next line.
        QCoreApplication::sendEvent(qApp, &notice);
        const std::string spanish = DecimalSeparator();
        qputenv("LC_ALL", "C.UTF-8");
        QCoreApplication::sendEvent(qApp, &notice);
        const std::string plain = DecimalSeparator();
        // Put back before the first check, as a failed check or a skip leaves the function at
        // once.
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
        // Would be xcb if the option on the command line had been used.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        TForm1& form = ShownForm();
        QCOMPARE(form.frameGeometry(), QRect(251, 148, 364, 418));
        // With the -reverse option in effect the layout would be mirrored, and the display would
        // not begin 8 pixels from the left.
        QCOMPARE(form.Pantalla->mapTo(&form, QPoint(0, 0)).x(), 8);
    }

    void showModes_data()
    {
        // A null value stands for a variable that is not set at all, which is not the same as one
        // set to an empty text.
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        // 10 is what is read when nothing usable is given, and it shows the window normally.
        QTest::newRow("unset") << QByteArray() << 10 << int(TWindowState::wsNormal);
        QTest::newRow("maximised") << QByteArray("3") << 3 << int(TWindowState::wsMaximized);
        QTest::newRow("minimised") << QByteArray("7") << 7 << int(TWindowState::wsMinimized);
        // Only 7 among these rows leads to a minimised window; 2 starts it as normal.
        QTest::newRow("minimise and activate") << QByteArray("2") << 2 << int(TWindowState::wsNormal);
        QTest::newRow("normal") << QByteArray("1") << 1 << int(TWindowState::wsNormal);
        // A number followed by something else is refused as a whole and not read as 3, so the
        // value is the same as for an unset variable.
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
        // Read between setting the variable and putting it back; the checks come after both, so a
        // failure does not leave the variable changed.
        const int read = StartupShowMode();
        qputenv("MARBETO_SHOW_MODE", saved);
        QCOMPARE(read, mode);
        QCOMPARE(int(WindowStateForShowMode(read)), state);
    }

    // Last, as they end the event loop of the one application object.
    void runShowsTheMainFormAndEndsOnSalir()
    {
        QVERIFY(Application);
        // The form created next must be the first one, because that is what makes it the main
        // form.
        QVERIFY(!Application->MainForm());
        Application->CreateMainForm(Form1);
        QVERIFY(Form1);
        QCOMPARE(static_cast<TForm*>(Form1), Application->MainForm());
        Load(*Form1, kMidCalculation);
        // The count is compared by its increase, so requests made earlier do not matter.
        const int before = Application->TerminateRequests();
        Qt::WindowStates seenState;
        // Runs maximised, and Alt+A then S ends the loop.
        QTimer::singleShot(0, [&] {
            // Read inside the running event loop, when Run() has already shown the form.
            seenState = Form1->windowState();
            if (!QTest::qWaitForWindowActive(Form1))
                return;
            QTest::keyClick(Form1, Qt::Key_A, Qt::AltModifier);
            // Gives the menu time to open before the S is sent to it. If no menu is up by then,
            // nothing is sent and the guard ends the loop.
            QTimer::singleShot(50, [] {
                if (QWidget* popup = QApplication::activePopupWidget())
                    QTest::keyClick(popup, Qt::Key_S);
            });
        });
        // Ends the event loop after ten seconds if Salir does not, so that a failure here cannot
        // hang the whole test run.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        // 3 is the mode that showModes() expects to give a maximised window. The call returns when
        // the event loop ends.
        Application->Run(3);
        // A single-shot timer is inactive once it has fired, so an active one shows that something
        // else ended the loop.
        QVERIFY2(guard.isActive(), "the event loop did not end on Salir");
        guard.stop();
        QCOMPARE(seenState, Qt::WindowMaximized);
        QCOMPARE(Application->TerminateRequests(), before + 1);
        // The icon came with the running window, for the window and the task-bar entry.
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!Form1->windowIcon().pixmap(32, 32).isNull());
    }

    void closingTheMainFormTerminates()
    {
        // Uses the form that the run before created and left alive; this test does not build one
        // itself.
        QVERIFY(Form1);
        const int before = Application->TerminateRequests();
        // The run ended with the form maximised, so it is shown again in its normal state before
        // it is closed.
        Form1->showNormal();
        QVERIFY(Form1->close());
        QCOMPARE(Application->TerminateRequests(), before + 1);
    }

    // Any failure while the main form is built, of the family or not, is shown in the error box;
    // the reference is null, no form is kept, and the result is 0.
    void failureWhileBuildingShowsTheErrorBox_data() { AddFailureRows(); }

    void failureWhileBuildingShowsTheErrorBox()
    {
        QFETCH(std::size_t, failure);
        // Chosen before RunApplication() builds the form, because the constructor reads it.
        unbuildableFailure = failure;
        Unbuildable* reference = reinterpret_cast<Unbuildable*>(this);  // any non-null value
        // Kept for comparison, since a main form may already exist from the earlier tests and must
        // still be the same one.
        TForm* const mainBefore = Application->MainForm();
        // Counts the forms among the top-level windows. A half-built form left behind would raise
        // the number even if no pointer to it were kept.
        const auto forms = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return dynamic_cast<TForm*>(w); });
        };
        const auto formsBefore = forms();
        // Differs from the expected 0, so that the value must have come from the call.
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

    // A form built but then not kept (no memory to list it) leaves no reference to it behind.
    void formNotKeptLeavesNoReference()
    {
        if (!Application->MainForm())
            QSKIP("needs a main form, so that a further form is listed");
        BuiltThenNotKept* reference = reinterpret_cast<BuiltThenNotKept*>(this);  // any non-null value
        bool failed = false;
        try {
            // The form is built, its constructor arms the failure, and the next allocation, made
            // while the form is being listed, throws. The exception is expected to come out of
            // this call.
            Application->CreateMainForm(reference);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        // Already cleared if the failure took place. If it did not, this keeps it from striking an
        // unrelated allocation later.
        failNextAllocation = false;
        QVERIFY(failed);
        QVERIFY(reference == nullptr);
    }
};

int main(int argc, char** argv)
{
    // The application object sees none of these arguments; they are here to prove it.
    Q_UNUSED(argc);
    // Has to exist before any widget is made, and outlives the test object, which is declared
    // after it and so destroyed first.
    TApplication application;
    application.SetTitle(QStringLiteral("Marbeto"));
    application.SetIcon(QStringLiteral(":/marbeto/marbeto.svg"));
    WindowTest test;
    // Qt Test gets the program's name alone, so it does not try to read the options on the real
    // command line as its own.
    char* testArgs[] = {argv[0], nullptr};
    // Returns the number of failed checks, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, 1, testArgs);
}

#include "window_test.moc"
