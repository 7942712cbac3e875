#include "platform/qt/windowpeer.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/controlpeers.h"
#include "platform/qt/frameworkcall.h"
#include "platform/qt/qtmenus.h"
#include "platform/qt/taborder.h"
#include "platform/runtime/eventloop.h"
#include "platform/ui/application.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/peer.h"
#include "platform/ui/window.h"

namespace platform::qt {

namespace {

// Qt's own limit on a widget's size.
constexpr int32_t kLargestSize = QWIDGETSIZE_MAX;

// The window's client area: the controls' parent, sized as the window's Width x Height.
class ContentWidget : public QWidget {
public:
    explicit ContentWidget(std::function<void(QSize)> resized) : m_resized(std::move(resized)) {}

    // The frame asks for exactly the window's size.
    QSize sizeHint() const override { return m_wanted; }
    void SetWanted(QSize size) {
        m_wanted = size;
        updateGeometry();
    }

protected:
    // Return and Enter that the focused control leaves alone press the default button, as in a
    // dialog.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            for (auto* button : findChildren<QPushButton*>()) {
                if (button->isDefault() && button->isVisible()) {
                    if (button->isEnabled()) button->click();
                    return;
                }
            }
        }
        QWidget::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_resized(event->size());
    }

private:
    std::function<void(QSize)> m_resized;
    QSize m_wanted;
};

// The top-level frame. Closing it quits the application unless the application object turned
// AutoQuit off; so does its native window destroyed by another client of the display, which
// leaves nothing to close.
class Frame : public QMainWindow, public QAbstractNativeEventFilter {
public:
    Frame() { QCoreApplication::instance()->installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (internalWinId() != 0 && destroyed->window == internalWinId()) quitAsClosed();
        return false;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QMainWindow::closeEvent(event);
        quitAsClosed();
    }

private:
    static void quitAsClosed() {
        auto app = RuntimeAppObject();
        if (!app || app->AutoQuit()) CurrentEventLoop().Quit();
    }
};

class WindowPeer : public Peer {
public:
    explicit WindowPeer(Window& window) : m_window(window) {}
    ~WindowPeer() override { delete m_frame.data(); }

    void Build() {
        m_frame = new Frame;
        auto* content = new ContentWidget([weak = WeakRef(m_window)](QSize size) {
            CallFramework(weak, [size](Window& w) {
                if (w.Width() != size.width() || w.Height() != size.height()) {
                    w.SetSize(size.width(), size.height());
                }
            });
        });
        // A native window of its own, so the system sees the content at the window's size,
        // whatever the menu bar takes above it.
        content->setAttribute(Qt::WA_NativeWindow);
        m_content = content;
        m_frame->setCentralWidget(content);
        BuildControls();
        ShowMenuBar();
        ShowSettings();
        ShowSize();
        m_frame->setVisible(m_window.Visible());
    }

    QWidget* Content() const { return m_content.data(); }

    void Changed(Change what, int, int) override {
        if (!m_frame) return;
        if (what == Change::Bounds) {
            ShowSize();
        } else if (what == Change::Settings) {
            ShowMenuBar();
            ShowSettings();
            m_frame->setVisible(m_window.Visible());
        }
    }

private:
    void BuildControls() {
        // Controls are flat children of the content in window coordinates; a group box lies
        // below the controls drawn over it.
        std::vector<QWidget*> groupBoxes;
        std::vector<std::pair<const RectControl*, QWidget*>> widgets;
        for (const auto& control : m_window.Controls()) {
            QWidget* widget = CreateControlPeer(*control, m_content);
            if (widget && dynamic_cast<GroupBox*>(control.get())) groupBoxes.push_back(widget);
            widgets.emplace_back(control.get(), widget);
        }
        for (QWidget* widget : groupBoxes) widget->lower();
        ChainTabOrder(widgets);
    }

    void ShowMenuBar() {
        MenuBar* bar = m_window.MenuBar().get();
        if (bar == m_shownBar) return;
        m_shownBar = bar;
        auto* menuBar = new QMenuBar;
        if (bar) FillMenuBar(*menuBar, *bar);
        m_frame->setMenuBar(menuBar);  // deletes the one shown before
    }

    void ShowSettings() {
        const QString title = QString::fromStdString(m_window.Title());
        m_frame->setWindowTitle(title);
        m_frame->setAccessibleName(title);
        m_content->setAccessibleName(title);
        if (m_window.Resizeable()) {
            m_content->setMinimumSize(Clamp(m_window.MinWidth()), Clamp(m_window.MinHeight()));
            m_content->setMaximumSize(Clamp(m_window.MaxWidth()), Clamp(m_window.MaxHeight()));
        } else {
            m_content->setFixedSize(Clamp(m_window.Width()), Clamp(m_window.Height()));
        }
    }

    void ShowSize() {
        const QSize wanted(Clamp(m_window.Width()), Clamp(m_window.Height()));
        if (!m_window.Resizeable()) m_content->setFixedSize(wanted);
        auto* content = static_cast<ContentWidget*>(m_content.data());
        content->SetWanted(wanted);
        if (m_content->size() == wanted && m_frame->isVisible()) return;
        // The frame takes the menu bar's height on top of the content's size.
        m_frame->resize(m_frame->sizeHint());
    }

    static int Clamp(int32_t size) { return std::clamp<int32_t>(size, 0, kLargestSize); }

    Window& m_window;
    QPointer<QMainWindow> m_frame;
    QPointer<QWidget> m_content;
    const MenuBar* m_shownBar = nullptr;
};

}  // namespace

void AttachWindowPeer(Window& window) {
    auto peer = std::make_shared<WindowPeer>(window);
    window.SetPeer(peer);
    peer->Build();
}

QWidget* ContentWidgetOf(const Window& window) {
    auto* peer = dynamic_cast<WindowPeer*>(window.NativePeer());
    return peer ? peer->Content() : nullptr;
}

}  // namespace platform::qt
