// What the program's windows do differently on a Wayland desktop.
#include "app/desktop/Wayland.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>

namespace png::app {

namespace {

// The requests of xdg-shell's xdg_toplevel that Qt does not send right, by their number in the
// protocol (stable since its first version).
constexpr std::uint32_t kSetMaxSize = 7;
constexpr std::uint32_t kSetMinSize = 8;

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void DeclareFixedSize(QWindow* window, QSize size) {
    if (window == nullptr || !OnWayland()) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* toplevel = native ? native->nativeResourceForWindow("xdg_toplevel", window) : nullptr;
    if (toplevel == nullptr) return;
    // Qt declares the size without the title bar it draws around it, so that the compositor
    // takes the window for a size it is not; and a window whose size Qt bounds cannot take the
    // size a compositor asks with "maximised", which the protocol requires it to take.
    auto* proxy = static_cast<wl_proxy*>(toplevel);
    const std::uint32_t version = wl_proxy_get_version(proxy);
    for (const std::uint32_t request : {kSetMinSize, kSetMaxSize}) {
        wl_proxy_marshal_flags(proxy, request, nullptr, version, 0, size.width(), size.height());
    }
}

QPoint CornerInside(const QWidget& owner, QSize size) {
    const QRect inside = owner.rect();
    return owner.mapToGlobal(
        QPoint(inside.right() + 1 - size.width(), inside.bottom() + 1 - size.height()));
}

}  // namespace png::app
