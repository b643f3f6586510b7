#pragma once

#include <QLayout>
#include <QList>

// Docking of child controls to the edges of their parent. Controls docked to the top are stacked
// downwards in the order they were docked, controls docked to the bottom upwards so that the last
// one docked lies lowest, then left and right likewise between them; every control docked to the
// client takes the space that remains. A hidden control takes no space. Each docked control keeps
// its own height (top, bottom) or width (left, right).
enum class TAlign { alTop, alBottom, alLeft, alRight, alClient };

class AlignLayout : public QLayout {
public:
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    // Docks a child of the parent, or changes how it is docked.
    void dock(QWidget* control, TAlign align);
    // Takes a docked control's height (top, bottom) or width (left, right) from its size now.
    void keepExtent(QWidget* control);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Docked {
        QLayoutItem* item;
        TAlign align;
        int extent;
    };
    Docked* find(QWidget* control);
    QList<Docked> docked;
};

// Docks a control inside its parent; the parent gets an AlignLayout when it has no layout yet.
void SetAlign(QWidget* control, TAlign align);
// Height of a control docked to the top or bottom (or of a free control).
void SetHeight(QWidget* control, int height);
// Width of a control docked to the left or right (or of a free control).
void SetWidth(QWidget* control, int width);
