// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's Qt Test files share: a fresh shown form, modal boxes recorded and ended,
// the engine's state as the window shows it, injected failures, and the runner.
#pragma once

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
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "keyscript/recording_window.h"
#include "failing_allocations.h"
#include "engine/keys.h"
#include "forms/application.h"
#include "forms/message_box.h"
#include "forms/show_mode.h"
#include "numtext/decimal_separator.h"
#include "ui/Unit1.h"
#include "controls/controls.h"

using namespace marbeto;

// What a modal box showed, and what its call returned.
struct SeenBox {
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QImage icon;
    QStringList buttons;
    QSize size;
};

inline QImage StandardIcon(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(32, 32).toImage();
}

// Runs open(), which shows a modal box; once the box is up, records it and ends it with
// dismiss. Returns nothing when no box came up before open() returned.
inline std::optional<SeenBox> WithBox(const std::function<void()>& open, const std::function<void(QDialog*)>& dismiss)
{
    std::optional<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || seen)
            return;
        SeenBox record;
        record.caption = box->windowTitle();
        if (auto* message = box->findChild<QLabel*>(QStringLiteral("Message"))) {
            record.text = message->text();
            record.format = message->textFormat();
        }
        if (auto* icon = box->findChild<QLabel*>(QStringLiteral("Icon")))
            record.icon = icon->pixmap().toImage();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            record.buttons << button->text();
        record.size = box->size();
        seen = record;
        poll.stop();
        dismiss(box);
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

inline void PressOk(QDialog* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); }

// The state the engine works on, as the window shows it.
struct State {
    std::string display;
    std::string indicator;
    double acumulador;
    double memoria;
    bool marcaCero;
    bool nuevaEntrada;
    std::int32_t pendiente;
    bool operator==(const State&) const = default;
};

inline State StateOf(TForm1& form)
{
    return {form.Pantalla->Text(), form.CampoMemoria->Text(), form.Acumulador, form.Memoria,
            form.MarcaCero,        form.NuevaEntrada,         form.OperacionPendiente};
}

inline State StateOf(RecordingWindow& twin)
{
    return {twin.GetDisplayText(), twin.MemoryIndicator(), twin.Acumulador,         twin.Memoria,
            twin.MarcaCero,        twin.NuevaEntrada,      twin.OperacionPendiente};
}

// A state from which every key leaves a different result, and no key asks for a dialog.
inline const State kMidCalculation{"12", " M", 3, 5, false, false, 2};

template <class Window>
void Load(Window& window, const State& state)
{
    if constexpr (std::is_same_v<Window, TForm1>) {
        window.Pantalla->SetText(state.display);
        window.CampoMemoria->SetText(state.indicator);
    } else {
        window.SetDisplayText(state.display);
        window.SetMemoryIndicator(state.indicator);
    }
    window.Acumulador = state.acumulador;
    window.Memoria = state.memoria;
    window.MarcaCero = state.marcaCero;
    window.NuevaEntrada = state.nuevaEntrada;
    window.OperacionPendiente = state.pendiente;
}

inline QString Name(const QWidget* widget) { return widget ? widget->objectName() : QStringLiteral("(none)"); }

// The conversion error as the error box draws it: the typed text isolated inside its quotes.
inline QString ConversionBoxText(const QString& typed)
{
    return QLatin1Char('\'') + QChar(0x2068) + typed + QChar(0x2069) +
           QStringLiteral("' is not a valid floating point value.");
}

// The part of a drawing that differs from its top-left pixel. The isolation marks come from a
// fallback font whose taller ascent may move a line down; only the glyphs' order matters here.
inline QImage Ink(const QImage& drawing)
{
    const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    const QRgb paper = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper)
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

// Failures from inside and outside the program's own family, and the error box's text for each.
struct Failure {
    const char* name;
    std::function<void()> raise;
    const char* boxText;
};

inline const std::vector<Failure>& Failures()
{
    static const std::vector<Failure> failures{
        {"conversion", [] { throw EConvertError("Resource TForm1 not found"); }, "Resource TForm1 not found."},
        {"no memory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"length", [] { throw std::length_error("basic_string::_M_replace_aux"); }, "basic_string::_M_replace_aux."},
    };
    return failures;
}

// A main form whose building fails with the failure chosen before.
inline std::size_t unbuildableFailure = 0;

struct Unbuildable : TForm {
    Unbuildable() : TForm(QStringLiteral("Form1"), QStringLiteral("Marbeto"))
    {
        Failures()[unbuildableFailure].raise();
    }
};

inline void AddFailureRows()
{
    QTest::addColumn<std::size_t>("failure");
    for (std::size_t i = 0; i < Failures().size(); ++i)
        QTest::newRow(Failures()[i].name) << i;
}

// The control's place in the tab chain that starts at the display; -1 for a control Tab passes over.
inline int TabPlace(const TForm1& form, const QWidget* control)
{
    int place = 0;
    const QWidget* stop = form.Pantalla;
    do {
        const bool tabStop = (stop->focusPolicy() & Qt::TabFocus) != 0;
        if (stop == control)
            return tabStop ? place : -1;
        place += tabStop ? 1 : 0;
        stop = stop->nextInFocusChain();
    } while (stop != form.Pantalla);
    return -1;
}

// Each test class derives from this: every test takes a fresh form of its own.
class WindowFixture : public QObject {
protected:
    std::unique_ptr<TForm1> form_;

    TForm1& ShownForm()
    {
        form_ = std::make_unique<TForm1>();
        form_->show();
        form_->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(form_.get())); }();
        return *form_;
    }

    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
};

// The application object keeps the first form it builds as its main form for good: the tests that
// need a main form build it once and share it.
inline void EnsureMainForm()
{
    if (!Application->MainForm())
        Application->CreateMainForm(Form1);
}

// Runs a test class under the process's one application object. The toolkit's options on the
// command line are there to prove that the application object ignores them; Qt Test takes only
// what follows "--" (test function names, -functions, -v2 ...).
template <class Test>
int RunWindowTest(int argc, char** argv)
{
    TApplication application;
    application.SetTitle(QStringLiteral("Marbeto"));
    application.SetIcon(QStringLiteral(":/marbeto/marbeto.svg"));
    Test test;
    char** const end = argv + argc;
    char** const separator = std::find_if(argv, end, [](const char* arg) { return std::strcmp(arg, "--") == 0; });
    std::vector<char*> testArgs{argv[0]};
    if (separator != end)
        testArgs.insert(testArgs.end(), separator + 1, end);
    const int testArgCount = static_cast<int>(testArgs.size());
    testArgs.push_back(nullptr);
    return QTest::qExec(&test, testArgCount, testArgs.data());
}

#define MARBETO_WINDOW_TEST_MAIN(Test) \
    int main(int argc, char** argv) { return RunWindowTest<Test>(argc, argv); }
