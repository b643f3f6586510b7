// Draws the installation's pictures into a folder: the three load pictures used as textures of
// the bar load planes, the splash and credits picture, the main window's logo and the acronym
// strip.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

// d is the unit direction and n is its left-hand normal. The tip is a triangle reaching head back
// from the point, head wide at its base, and filled in the pen colour.
void arrow(QPainter& p, QPointF from, QPointF to, double head) {
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - d * head + n * head * 0.5);
    tip.lineTo(to - d * head - n * head * 0.5);
    tip.closeSubpath();
    p.fillPath(tip, p.pen().color());
}

QImage canvas(int w, int h, QColor background = Qt::white) {
    // RGB32 has no alpha channel, and the fill gives every pixel the background colour before
    // anything is drawn.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Arrows running along a bar: a load given in the bar's own axes.
QImage localLoad() {
    QImage image = canvas(64, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 3));
    p.drawLine(4, 26, 60, 26);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    // The arrows start every 16 pixels and run 12 pixels to the right, above the bar line at y 26.
    for (int x = 6; x < 56; x += 16)
        arrow(p, QPointF(x, 14), QPointF(x + 12, 14), 6);
    return image;
}

// Arrows pointing down onto a bar: a load given in global axes.
QImage globalLoad() {
    QImage image = canvas(64, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 3));
    p.drawLine(2, 29, 62, 29);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(6, 3, 58, 3);
    // There are five arrows, at x 8, 20, 32, 44 and 56. They point down from the line at y 3, and
    // their tips stop at y 25, just above the bar at y 29.
    for (int x = 8; x <= 56; x += 12)
        arrow(p, QPointF(x, 3), QPointF(x, 25), 6);
    return image;
}

// A thermometer: a temperature effect.
QImage temperature() {
    QImage image = canvas(32, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(11, 4, 10, 44), 5, 5);
    p.setBrush(QColor(210, 0, 0));
    p.drawEllipse(QRectF(7, 42, 18, 18));
    // With no pen, the rectangle is filled with the bulb's red brush and has no outline. This
    // draws the column over the inside of the tube.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(14, 18, 4, 28));
    p.setPen(QPen(Qt::black, 1));
    for (int y = 10; y <= 40; y += 6)
        p.drawLine(21, y, 25, y);
    return image;
}

void drawLogoMark(QPainter& p, QRectF box) {
    // A small portal frame with a distributed load: what the program is about.
    const double x0 = box.left() + box.width() * 0.2, x1 = box.right() - box.width() * 0.2;
    const double yTop = box.top() + box.height() * 0.35, yBase = box.bottom() - box.height() * 0.1;
    p.setPen(QPen(QColor(0, 60, 140), box.width() / 40));
    p.drawLine(QPointF(x0, yBase), QPointF(x0, yTop));
    p.drawLine(QPointF(x0, yTop), QPointF(x1, yTop));
    p.drawLine(QPointF(x1, yTop), QPointF(x1, yBase));
    p.setPen(QPen(QColor(200, 0, 0), box.width() / 80));
    const double yLoad = box.top() + box.height() * 0.12;
    p.drawLine(QPointF(x0, yLoad), QPointF(x1, yLoad));
    // Seven arrows, for i from 0 to 6, are spaced evenly from x0 to x1. They end two pixels above
    // the beam.
    for (int i = 0; i <= 6; ++i) {
        const double x = x0 + (x1 - x0) * i / 6;
        arrow(p, QPointF(x, yLoad), QPointF(x, yTop - 2), box.width() / 30);
    }
}

QImage splash() {
    // The mark takes the left 170 pixels. The title and the wrapped subtitle are centred in the
    // column from x 190, and the last line runs across the bottom.
    QImage image = canvas(409, 288);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawLogoMark(p, QRectF(20, 30, 170, 200));
    QFont title("DejaVu Sans");
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 60, 140));
    p.drawText(QRectF(190, 70, 210, 60), Qt::AlignCenter, "Korvatile");
    QFont sub("DejaVu Sans");
    sub.setPixelSize(14);
    p.setFont(sub);
    p.setPen(Qt::black);
    p.drawText(QRectF(190, 130, 210, 60), Qt::AlignCenter | Qt::TextWordWrap,
               "Análise de pórticos e\ntreliças planas");
    p.drawText(QRectF(0, 250, 409, 30), Qt::AlignCenter, "NAV - OTRB - KRM");
    return image;
}

QImage logo() {
    QImage image = canvas(320, 320);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawLogoMark(p, QRectF(40, 20, 240, 220));
    QFont title("DejaVu Sans");
    title.setPixelSize(36);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 60, 140));
    p.drawText(QRectF(0, 250, 320, 60), Qt::AlignCenter, "Korvatile");
    return image;
}

QImage acronymStrip() {
    QImage image = canvas(24, 300, QColor(240, 240, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(120, 120, 120));
    // After the move to the bottom edge and the rotation by -90, the x axis points up the strip.
    // The height-by-width rectangle therefore covers the whole 24 × 300 image.
    p.translate(0, image.height());
    p.rotate(-90); // text read from bottom to top
    p.drawText(QRectF(0, 0, image.height(), image.width()), Qt::AlignCenter, "NAV - OTRB - KRM");
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // The application object is created first because drawing text with QPainter needs a GUI
    // application.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images <folder>\n");
        return 2;
    }
    // A wrong argument count exits with 2 before anything is drawn.
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {
        {"Local01.bmp", localLoad()},  {"Global01.bmp", globalLoad()},
        {"temp02.bmp", temperature()}, {"splash.jpg", splash()},
        {"logo.bmp", logo()},          {"acronym.bmp", acronymStrip()},
    };
    for (const auto& picture : pictures) {
        // QImage::save picks the format from each name's extension. The first failed write ends
        // the run with 1, and the pictures after it are not written.
        if (!picture.image.save(dir.filePath(picture.name))) {
            std::fprintf(stderr, "make_images: cannot write %s\n", picture.name);
            return 1;
        }
    }
    return 0;
}
