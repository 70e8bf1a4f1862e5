// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's menu bar and its items, each item with its access letter written in its caption.

#include <QMenuBar>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>

#include "runtime/tobject.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace marbeto {

class TMenuItem : public QObject, public TObject {
public:
    // A caption of "-" makes a separator line.
    TMenuItem(QObject* owner, const QString& name, const QString& caption);
    ~TMenuItem() override;

    void Add(TMenuItem* item);

    // The action that shows the item; it carries the caption with its access letter.
    QAction* Action() const { return action_; }
    // The menu that the item opens, or nullptr for an item without items.
    QMenu* Submenu() const { return submenu_; }

    // Runs when the item is chosen; a failure leaving it is reported.
    std::function<void(TObject*)> OnClick;

    // What assistive technology says the item does; it is called by its caption.
    void SetDescription(const QString& description);

private:
    void Click();

    QAction* action_;
    QMenu* submenu_ = nullptr;
};

class TMainMenu : public QMenuBar, public TObject {
public:
    TMainMenu(QWidget* form, const QString& name);

    void Add(TMenuItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void actionEvent(QActionEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellActiveItem();
    bool IsSecondDelivery(const QKeyEvent& key);

    // A key from the window system, as the accessibility bridge's copy of it keeps it.
    struct SeenKey {
        int type, key, modifiers;
        quint32 scanCode;
        bool timed;  // from the window system, which times its keys; a test's keys have no time
        bool SameKey(const SeenKey& other) const
        {
            return type == other.type && key == other.key && modifiers == other.modifiers && scanCode == other.scanCode;
        }
    };
    std::deque<SeenKey> seenKeys_;
    const QEvent* lastOriginal_ = nullptr;
    // The copy last passed over, which the bar meets again as it goes up to the window.
    const QEvent* passedOver_ = nullptr;
    SeenKey passedOverKey_{};
};

}  // namespace marbeto
