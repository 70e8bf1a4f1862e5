// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <utility>
#include <unistd.h>

#include "forms/deferred_icons.h"
#include "forms/form.h"
#include "forms/message_dialog.h"
#include "numtext/decimal_separator.h"
#include "runtime/fpu.h"

namespace marbeto {

TApplication* Application = nullptr;

namespace {

// The toolkit keeps references to argc and argv for the life of the application.
int fixedArgc = 1;
char programName[] = "marbeto";
char* fixedArgv[] = {programName, nullptr};

// Reads the regional number settings again whenever the system reports that they changed.
class RegionalSettingsWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            ReadRegionalSettings();
        return QObject::eventFilter(watched, event);
    }
};

// The end of the session, a plain kill or Ctrl+C asks the program to end as closing its window does.
// The handler only writes a byte; the event loop reads it and terminates in order.
int endRequestPipe[2] = {-1, -1};

void OnEndRequest(int)
{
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

QString IsolateQuotedText(const QString& text)
{
    const qsizetype close = text.lastIndexOf(u'\'');
    if (!text.startsWith(u'\'') || close <= 0)
        return text;
    // First strong isolate ... pop directional isolate: the quoted text keeps its own direction,
    // and its direction controls end with it.
    return text.left(1) + QChar(0x2068) + text.mid(1, close - 1) + QChar(0x2069) + text.mid(close);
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
    ReadRegionalSettings();
    qt_ = std::make_unique<QApplication>(fixedArgc, fixedArgv);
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
    if (endRequestPipe[0] < 0 && ::pipe2(endRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(endRequestPipe[0], QSocketNotifier::Read, qt_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, qt_.get(), [this] {
        char bytes[16];
        while (::read(endRequestPipe[0], bytes, sizeof bytes) > 0) {
        }
        Terminate();
    });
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
}

TApplication::~TApplication()
{
    extraForms_.clear();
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
    if (terminateRequests_ == 0)
        QApplication::exec();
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

void TApplication::ShowErrorBox(const Exception& failure) { ShowErrorBoxText(ErrorBoxText(failure.Message)); }

void TApplication::ShowErrorBoxText(const std::string& text)
{
    ShowMessageBox(title_, QStyle::SP_MessageBoxCritical, IsolateQuotedText(QString::fromStdString(text)));
}

void TApplication::ReportFailure(const std::string& errorBoxText)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (Application)
        Application->ShowErrorBoxText(errorBoxText);
}

}  // namespace marbeto
