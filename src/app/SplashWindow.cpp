/*
 * Builds the splash window: a frameless, always-on-top white window sized exactly to its 409×288
 * picture, loaded from the images folder under the start directory.
 */
#include "app/SplashWindow.h"

#include <QLabel>
#include <QPixmap>

TForm4::TForm4(QWidget* mainWindow, const QString& startDir)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle("Korvatile - NAV - OTRB - KRM");
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without this the white palette colour would never be painted behind the picture.
    setAutoFillBackground(true);
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(startDir + "/images/splash.jpg"));
    Image1->setFixedSize(409, 288);
    setFixedSize(Image1->size());
}
