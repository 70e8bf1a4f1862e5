// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and its items: the keyboard's way in and out, and what a screen reader hears.
#include "forms/menu.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QPointer>

#include "fault_report.h"
#include "runtime/fault_path.h"

namespace marbeto {
namespace {

constexpr const char* kAccessibleDescription = "marbetoAccessibleDescription";

// A menu item as assistive technology sees it. The toolkit's own view of an item, which cannot be
// extended, has no description and gives every item Alt with its letter; this one says what the
// item does, and that an open menu's items take their letter alone.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibleMenuItem(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && Owner(); }
    QObject* object() const override { return action_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name:
            return action_->iconText();
        case QAccessible::Description:
            return action_->property(kAccessibleDescription).toString();
        case QAccessible::Accelerator:
            return AccessLetter();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QWidget* owner = Owner();
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            place = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner))
            place = menu->actionGeometry(action_);
        return owner ? place.translated(owner->mapToGlobal(QPoint(0, 0))) : place;
    }

    QAccessible::Role role() const override { return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget* owner = Owner();
        state.invisible = !owner || !owner->isVisible() || !action_->isVisible();
        state.disabled = !action_->isEnabled();
        state.focusable = true;
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            state.focused = bar->activeAction() == action_;
        else if (auto* menu = qobject_cast<QMenu*>(owner))
            state.focused = menu->activeAction() == action_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return {action_->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& name) override
    {
        if (!action_->isEnabled())
            return;
        if (name == pressAction() && !action_->menu()) {
            action_->trigger();
        } else if (name == showMenuAction() && action_->menu()) {
            if (auto* bar = qobject_cast<QMenuBar*>(Owner()))
                bar->setActiveAction(action_);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Alt with the item's letter opens a menu from the menu bar; in an open menu the letter alone
    // chooses the item.
    QString AccessLetter() const
    {
        const QKeySequence withAlt = QKeySequence::mnemonic(action_->text());
        if (withAlt.isEmpty() || qobject_cast<QMenuBar*>(Owner()))
            return withAlt.toString(QKeySequence::NativeText);
        return QKeySequence(withAlt[0].key()).toString(QKeySequence::NativeText);
    }

    // The menu bar or menu that shows the item.
    QWidget* Owner() const
    {
        if (!action_)
            return nullptr;
        for (QObject* shown : action_->associatedObjects())
            if (qobject_cast<QMenuBar*>(shown) || qobject_cast<QMenu*>(shown))
                return static_cast<QWidget*>(shown);
        return nullptr;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (className != u"QAction" || !action || !action->property(kAccessibleDescription).isValid())
        return nullptr;
    return new AccessibleMenuItem(action);
}

}  // namespace

TMenuItem::TMenuItem(QObject* owner, const QString& name, const QString& caption)
    : QObject(owner), action_(new QAction(caption, this))
{
    setObjectName(name);
    action_->setObjectName(name);
    if (caption == u"-") {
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
    submenu_->addAction(item->Action());
}

void TMenuItem::SetDescription(const QString& description)
{
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
    action_->setProperty(kAccessibleDescription, description);
}

void TMenuItem::Click()
{
    if (!OnClick)
        return;
    DispatchOperation([this] { OnClick(this); },
                      [](const std::string& text) { ReportFailure(text); });
}

// The menu bar stays in the window, where the user expects it; asking the desktop for a global
// menu instead would also cost a round trip over the session bus before the window shows.
static QWidget* KeepMenuBarInWindow(QWidget* form)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return form;
}

TMainMenu::TMainMenu(QWidget* form, const QString& name) : QMenuBar(KeepMenuBarInWindow(form))
{
    setObjectName(name);
    connect(this, &QMenuBar::hovered, this, [this] { TellActiveItem(); });
}

// The toolkit moves its highlight over a bar that holds the keyboard without telling a screen
// reader, which would leave its user in silence after Alt.
void TMainMenu::TellActiveItem()
{
    QAction* active = activeAction();
    if (!active || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(active, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TMainMenu::focusInEvent(QFocusEvent* event)
{
    QMenuBar::focusInEvent(event);
    TellActiveItem();
}

void TMainMenu::Add(TMenuItem* item) { addAction(item->Action()); }

void TMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // Styles draw the active item only while its menu is open; the bar holding the keyboard
    // (after Alt, or a menu left with Escape) must show as plainly where typing goes.
    if (hasFocus() && action == activeAction())
        option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}

// Each menu of the bar is watched for Escape; the bar's items get their menus after they are added.
void TMainMenu::actionEvent(QActionEvent* event)
{
    QMenuBar::actionEvent(event);
    if (event->type() != QEvent::ActionRemoved && event->action()->menu())
        event->action()->menu()->installEventFilter(this);
}

bool TMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A menu opened with the mouse and left with Escape gives the keyboard straight back, as a
    // click elsewhere would; one opened from the keyboard goes back to the bar, which shows it.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !hasFocus()) {
        menu->close();
        return true;
    }
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                     event->type() == QEvent::ShortcutOverride;
    if (key && IsSecondDelivery(*static_cast<QKeyEvent*>(event)))
        return false;
    return QMenuBar::eventFilter(watched, event);
}

// While a screen reader listens for keys, the accessibility bridge holds back each key and delivers
// a copy once the screen reader has seen it; the bar acts on the first delivery it sees, or Alt
// would give it the keyboard and take it back at once. The copy keeps type, key, modifiers and scan
// code, but is not spontaneous and has no time; where nobody listens no copy comes, so none is
// awaited for long. The toolkit offers a copied press as a shortcut override first, without its
// scan code; that offer is passed over too, when the press came timed from the window system.
bool TMainMenu::IsSecondDelivery(const QKeyEvent& key)
{
    constexpr std::size_t kAwaitedCopies = 8;
    const SeenKey seen{key.type(), key.key(), int(key.modifiers()), key.nativeScanCode(), key.timestamp() != 0};
    if (key.type() == QEvent::ShortcutOverride) {
        return key.timestamp() == 0 && std::any_of(seenKeys_.begin(), seenKeys_.end(), [&](const SeenKey& press) {
                   return press.timed && press.type == QEvent::KeyPress && press.key == seen.key &&
                          press.modifiers == seen.modifiers;
               });
    }
    if (key.spontaneous()) {
        // The bar meets a key once as the application's filter and again at the window.
        if (seenKeys_.empty() || &key != lastOriginal_ || !seenKeys_.back().SameKey(seen))
            seenKeys_.push_back(seen);
        lastOriginal_ = &key;
        if (seenKeys_.size() > kAwaitedCopies)
            seenKeys_.pop_front();
        return false;
    }
    if (&key == passedOver_ && seen.SameKey(passedOverKey_))
        return true;
    const auto original =
        std::find_if(seenKeys_.begin(), seenKeys_.end(), [&](const SeenKey& other) { return other.SameKey(seen); });
    if (original == seenKeys_.end())
        return false;
    seenKeys_.erase(seenKeys_.begin(), original + 1);
    passedOver_ = &key;
    passedOverKey_ = seen;
    return true;
}

}  // namespace marbeto
