/*
 * Builds the fixed-size random-imperfections dialog and wires its controls. Each of the three kind
 * buttons writes its kind number into the caption. "Confirma" draws a random unit direction and
 * writes it there as well. The dialog keeps no values of its own beyond the state of its widgets.
 */
#include "app/ImperfectionsDialog.h"

#include "app/controls/FontPixels.h"
#include "app/controls/SpinEdit.h"
#include "platform/Command.h"
#include "platform/GeneralFormat.h"

#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <cmath>
#include <random>

TForm11::TForm11(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Imperfeições Nodais Aleatórias");
    setFixedSize(343, 65);
    auto* label = new QLabel("Percentual em relação ao maior comprimento de elemento:", this);
    SetFontPixels(label, 11);
    label->setGeometry(6, 4, 331, 20);
    percentageSelector = new TSpinEdit(this, 0, 10, 0);
    percentageSelector->setGeometry(6, 32, 46, 26);
    localButton = new TRadioButton("Local", this);
    localButton->setGeometry(60, 34, 60, 22);
    globalButton = new TRadioButton("Global", this);
    globalButton->setGeometry(120, 34, 64, 22);
    generalButton = new TRadioButton("Geral", this);
    generalButton->setGeometry(186, 34, 60, 22);
    // "Local" starts checked, but the caption shows the dialog's title until a kind button is
    // clicked.
    localButton->setChecked(true);
    confirmButton = new QPushButton("Confirma", this);
    confirmButton->setGeometry(256, 32, 80, 26);
    confirmButton->setAutoDefault(false);

    const TRadioButton* kinds[] = {localButton, globalButton, generalButton};
    // kind is captured by value, so each button's lambda keeps its own number: 0, 1 or 2.
    for (int kind = 0; kind < 3; ++kind)
        korv::connectCommand(kinds[kind], &QRadioButton::clicked, this,
                             [this, kind] { showKindInCaption(kind); });
    korv::connectCommand(confirmButton, &QPushButton::clicked, this, &TForm11::drawRandomDirection);
}

void TForm11::showKindInCaption(int kind) {
    // For "Global" the caption becomes just "1".
    setWindowTitle(QString::number(kind));
}

void TForm11::drawRandomDirection() {
    // A new engine, seeded from the clock, is made on each press, so the draws differ from one
    // press to the next and from run to run.
    std::mt19937_64 random(std::chrono::system_clock::now().time_since_epoch().count());
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double x = 0, y = 0, length = 0;
    // A draw of exactly (0.5, 0.5) has no direction; draw again.
    while (length == 0) {
        // 2u − 1 maps a draw u in [0, 1) onto [−1, 1); u = 0.65 gives x = 0.3.
        x = 2 * uniform(random) - 1;
        y = 2 * uniform(random) - 1;
        length = std::sqrt(x * x + y * y);
    }
    // Dividing by the length makes the vector unit length: x = 0.3 and y = 0.4 give length 0.5 and
    // a direction of (0.6, 0.8).
    setWindowTitle(korv::floatToStr(x / length) + " - " + korv::floatToStr(y / length));
}
