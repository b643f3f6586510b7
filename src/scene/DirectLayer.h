#pragma once

#include "scene/DirectCanvas.h"
#include "scene/Object.h"

#include <functional>

namespace korv::scene {

// A layer drawn by its owner's callback at every redraw, in the layer's own frame. Picking runs
// the callback too: the layer is hit where its points and lines meet the pick rectangle (texts
// are not hit). The callback runs inside paint events, so it must not throw.
class DirectLayer : public Object {
public:
    using RenderFunction = std::function<void(DirectCanvas&)>;

    DirectLayer() : Object(Kind::DirectLayer) {}

    void setRender(RenderFunction render) { render_ = std::move(render); }
    // A layer that draws texts only (number labels) is never hit, so picking leaves its callback,
    // which may run over thousands of texts, alone.
    void setDrawsTextsOnly(bool textsOnly) { textsOnly_ = textsOnly; }
    bool drawsTextsOnly() const { return textsOnly_; }
    void render(DirectCanvas& canvas) const {
        if (render_)
            render_(canvas);
    }

private:
    RenderFunction render_;
    bool textsOnly_ = false;
};

} // namespace korv::scene
