#pragma once

#include <QSize>
#include <algorithm>

namespace korv::scene {

// Orthographic camera looking down Z at the world origin, which it shows at the viewport centre.
// SceneScale is the zoom: at scale s a viewport shows 100 / s scene units across its larger side.
struct Camera {
    float SceneScale = 1.0f;

    double unitsPerPixel(const QSize& viewport) const {
        return 100.0 / (std::max(viewport.width(), viewport.height()) * double(SceneScale));
    }
};

} // namespace korv::scene
