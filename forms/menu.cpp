#include "forms/menu.h"

#include <QAction>
#include <QMenu>
#include <optional>

#include "forms/application.h"
#include "runtime/fault_path.h"

namespace marbeto {
namespace {

bool IsHotkeyCharacter(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }

// Position of the character after a single "&" ("&&" is a literal ampersand), or nullopt.
std::optional<qsizetype> OwnLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::nullopt;
}

void ApplyAccessLetters(const std::vector<TMenuItem*>& items)
{
    std::vector<QString> captions;
    captions.reserve(items.size());
    for (const TMenuItem* item : items)
        captions.push_back(item->Caption());
    const std::vector<QString> lettered = AutomaticAccessLetters(captions);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->IsSeparator())
            items[i]->Action()->setText(lettered[i]);
        ApplyAccessLetters(items[i]->Items());
    }
}

}  // namespace

std::vector<QString> AutomaticAccessLetters(const std::vector<QString>& captions)
{
    std::vector<QString> result = captions;
    std::vector<bool> hasLetter(captions.size(), false);
    QString used;
    auto passedOver = [](const QString& caption) { return caption.isEmpty() || caption == u"-"; };

    for (std::size_t i = 0; i < result.size(); ++i) {
        if (passedOver(result[i]))
            continue;
        const std::optional<qsizetype> at = OwnLetter(result[i]);
        if (!at)
            continue;
        const QChar letter = result[i][*at].toUpper();
        if (IsHotkeyCharacter(letter)) {
            if (used.contains(letter)) {
                result[i].remove(*at - 1, 1);
                continue;
            }
            used.append(letter);
        }
        hasLetter[i] = true;
    }

    for (std::size_t i = 0; i < result.size(); ++i) {
        if (hasLetter[i] || passedOver(result[i]))
            continue;
        for (qsizetype at = 0; at < result[i].size(); ++at) {
            const QChar letter = result[i][at].toUpper();
            if (result[i][at] == u'&' && at + 1 < result[i].size() && result[i][at + 1] == u'&') {
                ++at;
                continue;
            }
            if (IsHotkeyCharacter(letter) && !used.contains(letter)) {
                used.append(letter);
                result[i].insert(at, u'&');
                break;
            }
        }
    }
    return result;
}

TMenuItem::TMenuItem(QObject* owner, const QString& name, const QString& caption)
    : QObject(owner), caption_(caption), action_(new QAction(caption, this))
{
    setObjectName(name);
    action_->setObjectName(name);
    if (IsSeparator()) {
        // A separator is a line only; styles would otherwise draw its "-" beside the line.
        action_->setSeparator(true);
        action_->setText(QString());
    }
    connect(action_, &QAction::triggered, this, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    // An action does not own the menu it opens.
    action_->setMenu(static_cast<QMenu*>(nullptr));
    delete submenu_;
}

void TMenuItem::Add(TMenuItem* item)
{
    if (!submenu_) {
        submenu_ = new QMenu();
        submenu_->setObjectName(objectName());
        action_->setMenu(submenu_);
    }
    items_.push_back(item);
    submenu_->addAction(item->Action());
}

void TMenuItem::Click()
{
    if (!OnClick)
        return;
    DispatchOperation([this] { OnClick(this); },
                      [](const std::string& text) { TApplication::ReportFailure(text); });
}

TMainMenu::TMainMenu(QWidget* form, const QString& name) : QMenuBar(form) { setObjectName(name); }

void TMainMenu::Add(TMenuItem* item)
{
    items_.push_back(item);
    addAction(item->Action());
}

void TMainMenu::AssignAccessLetters() { ApplyAccessLetters(items_); }

}  // namespace marbeto
