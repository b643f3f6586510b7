#pragma once

#include <QFrame>
#include <QString>

// A raised panel that shows a one-line caption; panels are the building blocks
// of the main window's frame (tool panels and their title bars, caption boxes of the tool bar).
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent, const QString& caption = {},
                    Qt::Alignment alignment = Qt::AlignCenter);

    QString Caption() const { return caption; }
    void SetCaption(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
    Qt::Alignment alignment;
};
