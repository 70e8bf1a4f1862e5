// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: one per process. It owns the main form, runs the event loop,
// and reports failures in its error box, whose caption is the application title.

#include <QString>
#include <memory>
#include <string>

#include "runtime/fault_path.h"

class QApplication;
class QObject;

namespace marbeto {

class TForm;

class TApplication {
public:
    // Makes the process's one application object. The command line is never given to the
    // toolkit: whatever the program was started with, it behaves as without arguments.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The icon of every window and of the task-bar entry. It is drawn once the main form is
    // on screen, so that drawing it does not hold up the window.
    void SetIcon(const QString& resource);

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    // Builds the program's one main form; on a failure the reference is null and the failure
    // passes on.
    template <class Form>
    void CreateMainForm(Form*& reference)
    {
        reference = nullptr;
        auto form = std::make_unique<Form>();
        reference = form.get();
        mainForm_ = std::move(form);
    }

    TForm* MainForm() const { return mainForm_.get(); }

    // Shows the main form in the state of the start-up show mode and runs the event loop
    // until Terminate is taken from the queue.
    void Run();
    void Run(int showMode);

    // Posts the quit request and returns at once; the event loop ends when it takes it.
    void Terminate();
    int TerminateRequests() const { return terminateRequests_; }

    // The error box: caption the title, the stop icon, one OK button.
    void ShowErrorBoxText(const std::string& text);

private:
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QObject> settingsWatcher_;
    QString title_;
    QString iconResource_;
    std::unique_ptr<TForm> mainForm_;
    bool running_ = false;
    int terminateRequests_ = 0;
};

// The entry point's work: the title, the main form, the event loop. Any failure on the way, of
// the family or not, is shown in the error box, and the loop does not run if the form could not
// be built. The result is always 0.
template <class Form>
int RunApplication(TApplication& application, const QString& title, Form*& reference)
{
    DispatchOperation(
        [&] {
            application.SetTitle(title);
            application.CreateMainForm(reference);
            application.Run();
        },
        [&](const std::string& text) { application.ShowErrorBoxText(text); });
    return 0;
}

// The process's application object, while it exists.
extern TApplication* Application;

}  // namespace marbeto
