// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up, the event loop, its end, and the error box.
#include "forms/application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <utility>

#include "deferred_icons.h"
#include "end_requests.h"
#include "fault_report.h"
#include "forms/display_session.h"
#include "forms/form.h"
#include "forms/message_box.h"
#include "forms/show_mode.h"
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

// The main form first shown in the state the program was started in.
void ShowMainForm(TForm& form, TWindowState state)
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

}  // namespace

TApplication::TApplication()
{
    // First, so that no end request during start-up goes unanswered.
    HandleEndRequests();
    ReadRegionalSettings();
    PrepareForDesktopSession();
    qt_ = MakeFaultTolerantApplication(fixedArgc, fixedArgv);
    LoadToolkitTranslation(*qt_);
    DeferToolkitIcons();
    // After the toolkit has loaded its libraries, so that nothing it did stays in force.
    ResetFloatingPointUnit();
    // Only the main form's closing ends the program, and it does so through Terminate.
    QApplication::setQuitOnLastWindowClosed(false);
    settingsWatcher_ = std::make_unique<RegionalSettingsWatcher>();
    qt_->installEventFilter(settingsWatcher_.get());
    Application = this;
    WatchEndRequests(*qt_, [this] { Terminate(); });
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
    ShowMainForm(*mainForm_, StateForShowMode(showMode));
    running_ = true;
    if (!iconResource_.isEmpty())
        SetIconAfterFirstPaint(*mainForm_, iconResource_);
    if (terminateRequests_ == 0) {
        SetEventLoopRunning(true);
        QApplication::exec();
        SetEventLoopRunning(false);
    }
    running_ = false;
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

}  // namespace marbeto
