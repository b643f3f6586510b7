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
    SpinEdit1 = new TSpinEdit(this, 0, 10, 0);
    SpinEdit1->setGeometry(6, 32, 46, 26);
    RadioButton1 = new TRadioButton("Local", this);
    RadioButton1->setGeometry(60, 34, 60, 22);
    RadioButton2 = new TRadioButton("Global", this);
    RadioButton2->setGeometry(120, 34, 64, 22);
    RadioButton3 = new TRadioButton("Geral", this);
    RadioButton3->setGeometry(186, 34, 60, 22);
    RadioButton1->setChecked(true);
    SpeedButton1 = new QPushButton("Confirma", this);
    SpeedButton1->setGeometry(256, 32, 80, 26);
    SpeedButton1->setAutoDefault(false);

    const TRadioButton* kinds[] = {RadioButton1, RadioButton2, RadioButton3};
    for (int kind = 0; kind < 3; ++kind)
        korv::connectCommand(kinds[kind], &QRadioButton::clicked, this,
                             [this, kind] { RadioButton1Click(kind); });
    korv::connectCommand(SpeedButton1, &QPushButton::clicked, this, &TForm11::SpeedButton1Click);
}

void TForm11::RadioButton1Click(int kind) {
    setWindowTitle(QString::number(kind));
}

void TForm11::SpeedButton1Click() {
    std::mt19937_64 random(std::chrono::system_clock::now().time_since_epoch().count());
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double x = 0, y = 0, length = 0;
    // A draw of exactly (0.5, 0.5) has no direction; draw again.
    while (length == 0) {
        x = 2 * uniform(random) - 1;
        y = 2 * uniform(random) - 1;
        length = std::sqrt(x * x + y * y);
    }
    setWindowTitle(korv::floatToStr(x / length) + " - " + korv::floatToStr(y / length));
}
