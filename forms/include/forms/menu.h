// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's menu bar and its items. Items without an access letter get one automatically.

#include <QMenuBar>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "runtime/tobject.h"

class QAction;
class QMenu;

namespace marbeto {

class TMenuItem : public QObject, public TObject {
public:
    // A caption of "-" makes a separator line.
    TMenuItem(QObject* owner, const QString& name, const QString& caption);
    ~TMenuItem() override;

    void Add(TMenuItem* item);

    const QString& Caption() const { return caption_; }
    bool IsSeparator() const { return caption_ == QStringLiteral("-"); }
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // The action that shows the item; it carries the caption with its access letter.
    QAction* Action() const { return action_; }
    // The menu that the item opens, or nullptr for an item without items.
    QMenu* Submenu() const { return submenu_; }

    // Runs when the item is chosen; a failure leaving it is reported.
    std::function<void(TObject*)> OnClick;

    // What assistive technology says of the item: its name and what it does.
    void SetAccessibleTexts(const QString& name, const QString& description);

private:
    void Click();

    QString caption_;
    QAction* action_;
    QMenu* submenu_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public QMenuBar, public TObject {
public:
    TMainMenu(QWidget* form, const QString& name);

    void Add(TMenuItem* item);

    // Gives every item of the bar and of each menu its access letter; call once the items are in.
    void AssignAccessLetters();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void actionEvent(QActionEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellActiveItem();

    std::vector<TMenuItem*> items_;
};

// The captions of one menu's items with their access letters: an item keeps its own "&" letter
// unless an earlier item took it; items without one get the first free letter or digit of their
// caption. Separators ("-") and empty captions are passed over.
std::vector<QString> AutomaticAccessLetters(const std::vector<QString>& captions);

}  // namespace marbeto
