// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up, the event loop, end requests, and the error box.
#include "forms/application.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <unistd.h>

#include "deferred_icons.h"
#include "forms/form.h"
#include "forms/message_box.h"
#include "quote_isolation.h"
#include "numtext/decimal_separator.h"
#include "runtime/fpu.h"

namespace marbeto {

TApplication* Application = nullptr;

namespace {

// The toolkit keeps references to argc and argv for the life of the application.
int fixedArgc = 1;
char programName[] = "marbeto";
char* fixedArgv[] = {programName, nullptr};

// Reads the regional number settings again whenever the system reports that they changed. The
// application passes the notice on to every widget; it is read once, as the application gets it.
class RegionalSettingsWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
            ReadRegionalSettings();
        return QObject::eventFilter(watched, event);
    }
};

// What the edit box with the focus shows, to be put back when an event fails half-way through
// changing it: the toolkit's editing may have changed the text before it ran out of memory.
class EditSnapshot {
public:
    explicit EditSnapshot(QLineEdit* edit) : edit_(edit)
    {
        if (!edit)
            return;
        text_ = edit->text();
        cursor_ = edit->cursorPosition();
        selectionStart_ = edit->selectionStart();
        selectionLength_ = edit->selectionLength();
    }

    void Restore() const
    {
        if (!edit_)
            return;
        if (edit_->text() != text_)
            edit_->setText(text_);
        if (selectionStart_ >= 0)
            edit_->setSelection(selectionStart_ == cursor_ ? selectionStart_ + selectionLength_ : selectionStart_,
                                cursor_ == selectionStart_ ? -selectionLength_ : selectionLength_);
        else
            edit_->setCursorPosition(cursor_);
    }

private:
    QPointer<QLineEdit> edit_;
    QString text_;
    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

// Delivers every event of the program. A failure that leaves an event's handler (no memory for
// a huge paste into the display) is reported in the error box, the edit box with the focus is
// put back as it was, and the event loop goes on.
class FaultTolerantApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const EditSnapshot before(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        bool handled = true;
        DispatchOperation([&] { handled = QApplication::notify(receiver, event); },
                          [&](const std::string& text) {
                              before.Restore();
                              TApplication::ReportFailure(text);
                          });
        return handled;
    }
};

// The end of the session, a plain kill or Ctrl+C asks the program to end as closing its window does.
// While the event loop runs, the handler only writes a byte; the loop reads it and terminates in
// order. Before the loop runs (or once it has ended) nothing reads the pipe and nothing is open
// that needs ending in order, so the process ends there and then.
int endRequestPipe[2] = {-1, -1};
volatile std::sig_atomic_t eventLoopRunning = 0;

void OnEndRequest(int)
{
    if (!eventLoopRunning || endRequestPipe[1] < 0)
        ::_exit(0);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endRequestPipe[1], &byte, 1);
}

// Every text of the program is Spanish, so the toolkit's own texts (the edit box's context menu,
// standard buttons) are Spanish too, whatever the user's locale; the translation is Debian's.
void LoadToolkitTranslation(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// The window icon, an SVG drawn by a plugin, waits for the window's first paint, so that the
// window shows as soon as it can; a window started minimised paints nothing and gets it at once.
void SetIconAfterFirstPaint(QWidget& form, const QString& resource)
{
    class FirstPaint : public QObject {
    public:
        explicit FirstPaint(QString resource) : resource_(std::move(resource)) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, qApp, [resource = resource_] { QApplication::setWindowIcon(QIcon(resource)); });
                deleteLater();
            }
            return false;
        }

    private:
        QString resource_;
    };
    if (form.isMinimized()) {
        QTimer::singleShot(0, qApp, [resource] { QApplication::setWindowIcon(QIcon(resource)); });
        return;
    }
    auto* watcher = new FirstPaint(resource);
    watcher->setParent(&form);
    form.installEventFilter(watcher);
}

}  // namespace

bool ThreadsCanStart()
{
    try {
        std::thread([] {}).join();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void StartAccessibility()
{
    QAccessible::isActive();
}

TWindowState WindowStateForShowMode(int showMode)
{
    switch (showMode) {
    case 3:
        return TWindowState::wsMaximized;
    case 7:
        return TWindowState::wsMinimized;
    default:
        return TWindowState::wsNormal;
    }
}

int StartupShowMode()
{
    const char* text = std::getenv("MARBETO_SHOW_MODE");
    if (!text || !*text)
        return 10;
    const std::string_view digits(text);
    int mode = 10;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), mode);
    if (error != std::errc() || end != digits.data() + digits.size() || mode < 0)
        return 10;
    return mode;
}

TApplication::TApplication()
{
    // First, so that no end request during start-up goes unanswered.
    HandleEndRequests();
    ReadRegionalSettings();
    PrepareForDesktopSession();
    qt_ = std::make_unique<FaultTolerantApplication>(fixedArgc, fixedArgv);
    LoadToolkitTranslation(*qt_);
    DeferToolkitIcons();
    // After the toolkit has loaded its libraries, so that nothing it did stays in force.
    ResetFloatingPointUnit();
    // Only the main form's closing ends the program, and it does so through Terminate.
    QApplication::setQuitOnLastWindowClosed(false);
    settingsWatcher_ = std::make_unique<RegionalSettingsWatcher>();
    qt_->installEventFilter(settingsWatcher_.get());
    Application = this;
    WatchEndRequests();
}

void TApplication::WatchEndRequests()
{
    if (endRequestPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(endRequestPipe[0], QSocketNotifier::Read, qt_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, qt_.get(), [this] {
        char bytes[16];
        while (::read(endRequestPipe[0], bytes, sizeof bytes) > 0) {
        }
        Terminate();
    });
}

void TApplication::HandleEndRequests()
{
    // Without the pipe (no descriptors left) every request ends the process at once.
    if (endRequestPipe[0] < 0 && ::pipe2(endRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        endRequestPipe[0] = endRequestPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    // Ctrl+C and a closed terminal, unless whoever started the program chose to ignore them
    // (a script's background job, nohup).
    for (const int signal : {SIGINT, SIGHUP}) {
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    // A display that dies while the program writes to it would end it by SIGPIPE; ignored, the
    // write fails and the toolkit reports the broken connection, which ends the program with 0.
    ::signal(SIGPIPE, SIG_IGN);
}

TApplication::~TApplication()
{
    mainForm_.reset();
    if (Application == this)
        Application = nullptr;
    qt_->removeEventFilter(settingsWatcher_.get());
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    QCoreApplication::setApplicationName(title);
}

void TApplication::SetIcon(const QString& resource)
{
    iconResource_ = resource;
    if (running_)
        QApplication::setWindowIcon(QIcon(resource));
}

void TApplication::Run() { Run(StartupShowMode()); }

void TApplication::Run(int showMode)
{
    if (!mainForm_)
        return;
    ShowMainForm(*mainForm_, WindowStateForShowMode(showMode));
    running_ = true;
    if (!iconResource_.isEmpty())
        SetIconAfterFirstPaint(*mainForm_, iconResource_);
    if (terminateRequests_ == 0) {
        eventLoopRunning = 1;
        QApplication::exec();
        eventLoopRunning = 0;
    }
    running_ = false;
}

void TApplication::ShowMainForm(TForm& form, TWindowState state)
{
    switch (state) {
    case TWindowState::wsMaximized:
        form.showMaximized();
        break;
    case TWindowState::wsMinimized:
        form.showMinimized();
        break;
    case TWindowState::wsNormal:
        form.show();
        break;
    }
}

void TApplication::Terminate()
{
    ++terminateRequests_;
    if (running_)
        QMetaObject::invokeMethod(qt_.get(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::ShowErrorBoxText(const std::string& text)
{
    // The main window's; before there is one, the window that is active, if any.
    QWidget* owner = mainForm_ ? static_cast<QWidget*>(mainForm_.get()) : QApplication::activeWindow();
    ShowMessageBox(owner, title_, QStyle::SP_MessageBoxCritical, IsolateQuotedText(QString::fromStdString(text)));
}

void TApplication::ReportFailure(const std::string& errorBoxText)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (Application)
        Application->ShowErrorBoxText(errorBoxText);
}

}  // namespace marbeto
