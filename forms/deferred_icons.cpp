// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the style's pictures the window may never show only when they are first drawn.
#include "deferred_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

namespace marbeto {
namespace {

// A standard picture of the style, read the first time it is drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Real().pixmap(size, scale, mode, state);
    }
    // The copy starts unread, so it fetches the picture itself if it is ever drawn or measured.
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, which_); }

private:
    // Each drawing or measuring override goes through here, so creating or cloning the engine
    // reads nothing; the first such call fetches the icon and later ones reuse it.
    const QIcon& Real()
    {
        // A separate flag, not a test for an empty icon, so a style that has no such picture is
        // asked only once.
        if (!read_) {
            read_ = true;
            real_ = style_->standardIcon(which_);
        }
        return real_;
    }

    // Not owned: the style must outlive the engines that point to it.
    const QStyle* style_;
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon real_;
};

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The engine is handed the base style, not this one, which would answer its request with
        // another deferred icon without end. The returned QIcon owns the engine.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

// The application takes ownership of the style.
void DeferToolkitIcons() { QApplication::setStyle(new DeferredIconStyle); }

}  // namespace marbeto
