// Tests that the application icon compiled into the program is complete and loads in every size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <array>

#include "AppIcon.h"

namespace {

constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256};

// The resources are registered by static initialisers of a static library; a link that drops
// them leaves every path empty, which this catches.
TEST(AppIcon, EverySizeIsAResourceOfThatSize) {
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage image(QStringLiteral(":/icons/generatore-png-%1.png").arg(size));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), size);
        EXPECT_EQ(image.height(), size);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST(AppIcon, IconOffersEverySize) {
    int argc = 1;
    char name[] = "app_icon_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);

    const QIcon icon = png::AppIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> available = icon.availableSizes();
    EXPECT_EQ(available.size(), static_cast<qsizetype>(kSizes.size()));
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(available.contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size));
    }
}

}  // namespace
