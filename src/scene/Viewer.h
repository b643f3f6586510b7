#pragma once

#include "scene/Affine.h"
#include "scene/Camera.h"
#include "scene/PickList.h"

#include <QColor>
#include <QImage>
#include <QVector3D>
#include <QWidget>
#include <cstdint>

class QMouseEvent;
class QPainter;

namespace korv::scene {

class Object;
class Scene;

// The viewport widget: draws its scene through its camera (antialiased, in tree order) over the
// background colour, then lets the postRender signal draw on the same pixels. The picture follows
// the scene by itself: once the event that changed what is drawn has been handled, the viewer
// repaints what the change alters, unless a frame the window shows has shown it meanwhile; a
// change of the camera or of the background repaints too. What postRender draws from elsewhere
// is repainted when asked (redraw, update). It keeps a picture of everything drawn before the
// scene's changing objects: a repaint of the whole viewport draws that picture afresh, a repaint
// of part of it copies the part from the picture while nothing in it has changed, and draws the
// changing objects over it. A change of the changing objects alone repaints only where they were
// and are, so a rubber band that follows the pointer leaves the rest of the picture as it is.
//
// Pixels have their origin at the top-left corner and grow right and down, as in mouse events.
// Window coordinates (worldToScreen) have their origin at the bottom-left corner, y growing up:
// a window y turns into a pixel row as height() - y.
class Viewer : public QWidget {
    Q_OBJECT
public:
    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    void setScene(Scene* scene);
    Scene* scene() const { return scene_; }
    const Camera& camera() const { return camera_; }
    void setSceneScale(float scale);

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);

    // The world point in the camera plane (Z = 0) under a pixel.
    QVector3D screenToWorld(const QPointF& pixel) const;
    // Window coordinates (x right, y up from the bottom edge) of a world point; z is the depth 0.
    QVector3D worldToScreen(const QVector3D& world) const;
    double unitsPerPixel() const { return camera_.unitsPerPixel(size()); }

    // The shown objects whose drawn shape meets the pixel rectangle spanned by two corners in any
    // order, nearest first: higher world Z first, among equals the later-drawn one first. A
    // rectangle of zero width or height is taken as one pixel wide or high.
    PickList pick(const QPoint& corner, const QPoint& oppositeCorner) const;

    // Repaints at once.
    void redraw() { repaint(); }
    // The frame as drawn now (scene and post-render drawing), viewport-sized, 32 bits per pixel.
    QImage snapshot();

    // Moves the system pointer onto a pixel of the viewport.
    void movePointer(const QPoint& pixel);

    // Moves the group that holds everything drawn before the scene's changing objects (a pan).
    // When the kept picture was up to date and the group moved by whole pixels, the picture is
    // scrolled and only the strip it uncovers is drawn; the next repaint shows it as it is.
    void movePicture(Object& group, const QVector3D& position);

signals:
    // After the scene has been drawn: a painter on the frame's pixels (origin top-left, y down).
    void postRender(QPainter& canvas);
    // Mouse events over the viewport (moves are tracked without a button too).
    void mouseMoved(QMouseEvent* event);
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class Scene;
    // What the scene tells: a change of what is drawn (of the changing objects or before them),
    // and its end.
    void sceneChanged(bool changingObjects);
    void sceneGone();
    // Repaints the whole viewport when the window shows the kept part older than the scene, else
    // where the changing objects were last shown and where they are now, when they changed.
    void catchUp();
    QRegion changingPixels() const;
    // Whether the painter draws the frame the window shows, not a picture taken of the viewport.
    bool paintsTheWindow(const QPainter& painter) const;

    Affine worldToPixel() const;
    // The painter is clipped to the repainted pixels.
    void renderFrame(QPainter& painter, const QRegion& repainted);
    bool keptIsCurrent() const;
    void renewKept();
    // The part of the kept picture that a scroll uncovered, drawn on the spare picture without
    // a clip and copied: a painter clipped to the strip would put the antialiased edges of wide
    // lines a few levels away from where a whole frame puts them.
    void drawUncovered(const QRegion& uncovered);
    void drawKeptPart(QImage& into, const QRegion& area);
    void stampKept();

    Scene* scene_ = nullptr;
    Camera camera_;
    QColor background_ = Qt::white;
    struct Kept {
        QImage picture;
        QImage spare; // the other side of a scroll
        Affine worldToPixel;
        QColor background;
        std::uint64_t revision = 0;
        bool valid = false;
        bool fresh = false; // made for the next whole frame, which shows it as it is
    };
    Kept kept_;
    // What the window shows: the revision of its kept part, and where the changing objects were.
    std::uint64_t shownRevision_ = ~std::uint64_t(0);
    QRegion changingShown_;
    bool changingMoved_ = false; // since they were last shown
    bool catchUpPosted_ = false;
};

} // namespace korv::scene
