// The application icon, compiled into the program as a Qt resource.
#include "AppIcon.h"

#include <QIconEngine>
#include <QString>
#include <array>

namespace png {

namespace {

constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

QIcon LoadAppIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/icons/generatore-png-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// Qt decodes an icon's files as soon as they are added, which would cost every start-up the
// decoding of all seven sizes (and the loading of the image plugins). Only some desktops ever ask
// for the window icon (X11 at the window's show; Wayland takes it from the desktop entry), so the
// files are read on the first question about the icon's pixels or sizes, and the answers are
// those of the icon read in full.
class LazyAppIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    // Every size is compiled in, so the icon is never null; answering needs no file.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("png-app-icon"); }
    QIconEngine* clone() const override { return new LazyAppIconEngine(*this); }

  private:
    const QIcon& Loaded() {
        if (icon_.isNull()) icon_ = LoadAppIcon();
        return icon_;
    }

    QIcon icon_;
};

}  // namespace

QIcon AppIcon() { return QIcon(new LazyAppIconEngine); }

}  // namespace png
