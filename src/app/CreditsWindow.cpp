/*
 * Builds a white credits window: a picture from the images folder under the start folder, centred
 * text blocks of one width, and two lines naming the libraries Qt and Eigen. The layout fixes the
 * window's size. Two invisible ClickArea widgets lie over just the text of those two lines and
 * open the matching web site on a left click. resizeEvent places them once the layout has given
 * the labels their geometry.
 */
#include "app/CreditsWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shared width of the picture and every text block, so they all centre on the same axis.
constexpr int Width = 531;

// An invisible area over a line of text that opens a web address when clicked.
class ClickArea : public QWidget {
public:
    ClickArea(QWidget* parent, const char* address) : QWidget(parent), address(address) {
        setCursor(Qt::PointingHandCursor);
        // The tooltip shows the address that a click opens.
        setToolTip(this->address);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acting on release only inside the area lets a press dragged off it cancel the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            QDesktopServices::openUrl(QUrl(address));
    }

private:
    QString address;
};

// Makes a label of fixed width, its text centred horizontally and set at the top, and not
// selectable, in a pixel-sized font.
QLabel* textBlock(QWidget* parent, const QString& text, int pixelHeight, bool bold) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFixedWidth(Width);
    return label;
}

// The rectangle that a line's text takes inside its centred label, in the window's coordinates.
QRect textArea(const QLabel* line) {
    // For a single centred line, the text spans its advance around the label's centre. Example: a
    // label 531 wide at x 0 has centre x 265; an advance of 200 gives a rectangle from x 165, 200
    // wide.
    const int advance = line->fontMetrics().horizontalAdvance(line->text());
    const QRect box = line->geometry();
    return QRect(box.center().x() - advance / 2, box.top(), advance, box.height());
}

} // namespace

TForm7::TForm7(QWidget* mainWindow, const QString& startDir) : korv::ToolDialog(mainWindow) {
    setWindowTitle("Créditos");
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    // The window takes the layout's size and cannot be resized by the user.
    column->setSizeConstraint(QLayout::SetFixedSize);

    Image1 = new QLabel(this);
    Image1->setFixedSize(Width, 288);
    Image1->setAlignment(Qt::AlignCenter);
    // A picture file that cannot be read leaves the label blank at its fixed size.
    Image1->setPixmap(QPixmap(startDir + "/images/splash.jpg"));
    column->addWidget(Image1);

    QLabel* subtitle = textBlock(
        this, "\nAnálise de pórticos planos e treliças planas para ensino e pesquisa", 15, true);
    subtitle->setWordWrap(true); // wider fonts than the one it was set for take two lines
    column->addWidget(subtitle);
    column->addWidget(textBlock(this,
                                "\nVersão Beta\n\n"
                                "LCPM - Grupo de Pesquisa em Computação de Estruturas\n"
                                "Universidade\nEscola de Engenharia\nDepartamento de Estruturas\n\n"
                                "NAV | OTRB | KRM",
                                12, true));
    column->addWidget(textBlock(this,
                                "\nAutores:\nEquipe de desenvolvimento do Korvatile\n\n"
                                "Brasil, 2025",
                                12, true));
    column->addSpacing(12);
    qtLine = textBlock(this, QString("Interface gráfica feita com Qt (%1)").arg(QtSite), 11, false);
    eigenLine = textBlock(this, QString("Cálculo estrutural feito com Eigen (%1)").arg(EigenSite),
                          11, false);
    column->addWidget(qtLine);
    column->addWidget(eigenLine);
    column->addWidget(textBlock(this, "\nKorvatile - Edição Acadêmica", 11, false));

    // Created after the text lines, so they lie above them; their places come in resizeEvent.
    Image2 = new ClickArea(this, QtSite);
    Image3 = new ClickArea(this, EigenSite);
}

void TForm7::resizeEvent(QResizeEvent* event) {
    korv::ToolDialog::resizeEvent(event);
    // The base resize runs first, so the laid-out label geometry is current. raise() keeps both
    // areas above the labels they cover.
    Image2->setGeometry(textArea(qtLine));
    Image3->setGeometry(textArea(eigenLine));
    Image2->raise();
    Image3->raise();
}
