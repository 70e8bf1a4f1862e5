// Marbeto: the calculator window. The command line is ignored; the exit code is always 0.

#include "forms/application.h"
#include "ui/Unit1.h"

int main()
{
    marbeto::TApplication application;
    application.SetIcon(QStringLiteral(":/marbeto/marbeto.svg"));
    return marbeto::RunApplication(application, QStringLiteral("Marbeto"), marbeto::Form1);
}
