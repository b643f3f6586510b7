#pragma once

#include "app/Form1.h"
#include "app/Forms.h"
#include "app/controls/Panel.h"
#include "app/controls/StatusBar.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/MessageBoxes.h"
#include "scene/DirectCanvas.h"
#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"
#include "viewport/ViewerPixels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdlib>
#include <vector>

// The program's windows as at start-up, in the run folder, with the main window shown and the
// splash time over. Mouse and keys go in as real events: moves through the system pointer, keys
// through the window that has them, as the platform delivers them.
class ViewportTest : public testing::Test {
protected:
    void SetUp() override {
        const char* runDir = std::getenv("KORV_RUN_DIR");
        ASSERT_NE(runDir, nullptr);
        ASSERT_TRUE(QDir::setCurrent(QString::fromLocal8Bit(runDir)));
        CreateModelLists();
        previousHandler =
            korv::setMessageBoxHandler([this](korv::MessageKind, const QString& text) {
                boxes.append(text);
                return true;
            });
        CreateForms();
        form = Form1;
        viewer = form->GLSceneViewer;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        form->endSplash();
        // The pointer starts over the menu bar, wherever the last test left it.
        QCursor::setPos(form->mapToGlobal(QPoint(1, 1)));
        QApplication::processEvents();
    }

    void TearDown() override {
        // No button may stay held into the next test.
        QTest::mouseRelease(viewer, Qt::RightButton);
        QTest::mouseRelease(viewer, Qt::LeftButton);
        DestroyForms();
        korv::setMessageBoxHandler(previousHandler);
    }

    float scale() const { return viewer->camera().SceneScale; }
    QVector3D pan() const { return form->DirectGroup->position(); }

    // The viewport pixel of a model point.
    QPoint pixelOf(float x, float y) const {
        return PixelOfWorld(*viewer, QVector3D(x, y, 0) + pan());
    }
    QVector3D modelAt(const QPoint& pixel) const {
        return viewer->screenToWorld(QPointF(pixel)) - pan();
    }
    // Model units per pixel at the current zoom.
    double unit() const { return viewer->unitsPerPixel(); }

    void moveTo(const QPoint& pixel) { QTest::mouseMove(viewer, pixel); }
    void click(const QPoint& pixel, Qt::KeyboardModifiers keys = {},
               Qt::MouseButton button = Qt::LeftButton) {
        moveTo(pixel);
        QTest::mouseClick(viewer, button, keys, pixel);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers keys = {}, QWidget* window = nullptr) {
        QTest::keyClick((window ? window : form)->windowHandle(), key, keys);
    }
    // One wheel message of `delta` eighths of a degree (120 per notch, negative towards the
    // user) over a control, delivered as the platform would, from the control upwards.
    void wheel(QWidget* control, int delta, QPoint at = {}) {
        if (at.isNull())
            at = control->rect().center();
        QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(control, &event);
    }

    // Draws one bar as the line tools do.
    void drawBar(float x0, float y0, float x1, float y1) {
        form->LineBase->setVertex(0, QVector3D(x0, y0, 0));
        form->LineBase->setVertex(1, QVector3D(x1, y1, 0));
        form->NodeLine(0);
        form->LineBase->setVertex(0, QVector3D());
        form->LineBase->setVertex(1, QVector3D());
    }
    TNode* node(int position) const { return (*NodeList)[position]; }
    TElement* bar(int position) const { return (*ElementList)[position]; }

    TForm1* form = nullptr;
    korv::scene::Viewer* viewer = nullptr;
    QStringList boxes;
    korv::MessageBoxHandler previousHandler;
};

// Records what a layer's render callback draws.
class RecordingCanvas : public korv::scene::DirectCanvas {
public:
    struct Text {
        QVector3D at;
        QString text;
        korv::scene::Color color;
    };
    void setColor(const korv::scene::Color& c) override { color = c; }
    void setPointSize(float) override {}
    void setLineWidth(float pixels) override { lineWidth = pixels; }
    void drawPoint(const QVector3D& point) override { points.push_back(point); }
    void drawLine(const QVector3D& from, const QVector3D& to) override {
        lines.push_back({from, to});
    }
    void drawText(const QVector3D& point, const QString& text, const QPointF&) override {
        texts.push_back({point, text, color});
    }

    korv::scene::Color color;
    float lineWidth = 1;
    std::vector<QVector3D> points;
    std::vector<std::pair<QVector3D, QVector3D>> lines;
    std::vector<Text> texts;
};
