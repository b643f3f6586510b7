#pragma once

#include "model/RGBAlfa.h"
#include "scene/Camera.h"
#include "scene/Color.h"

#include <QString>
#include <QtGlobal>

namespace korv::scene {
class Group;
}

// What the model needs of the main window: the scene groups its objects live in, the camera
// whose scale sizes the symbols, the numbering counters, the colours and the start folder. The
// main window owns one, fills it and makes it current; tests make their own.
struct ModelContext {
    // Scene groups, one per kind of object.
    korv::scene::Group* Nodes = nullptr;
    korv::scene::Group* Elements = nullptr;
    korv::scene::Group* Rotula = nullptr;            // hinge discs
    korv::scene::Group* Vinculacao = nullptr;        // support symbols
    korv::scene::Group* NLoad = nullptr;             // nodal load symbols
    korv::scene::Group* DLoad = nullptr;             // load planes of bars
    korv::scene::Group* MemberOrientation = nullptr; // chevrons
    korv::scene::Group* FinalPosition = nullptr;     // deformed shape
    korv::scene::Group* Diagram = nullptr;           // internal-force diagrams
    korv::scene::Group* ColorDiagram = nullptr;

    // The viewport's camera; its scale is the zoom that symbols are sized for.
    const korv::scene::Camera* Camera = nullptr;
    float SceneScale() const { return Camera ? Camera->SceneScale : 1.0f; }

    // Last node and bar numbers issued; never lowered while the program runs.
    qint32 NodeCounter = 0;
    qint32 ElementCounter = 0;

    korv::scene::Color NodeColor{0.0f, 0.0f, 0.0f, 1.0f};
    korv::scene::Color ElementColor{0.4f, 0.4f, 0.4f, 1.0f};
    TRGBAlfa ForeColor{0, 0, 0, 1}; // grid points and node labels
    quint32 BackColor = 0x00FFFFFF; // viewport background, 0x00BBGGRR

    // Folder of the installation: "images" and "files" lie under it.
    QString StartDir;
};

// The context the model works with; the main window sets it once at start-up.
void SetModelContext(ModelContext* context);
ModelContext& TheModelContext();
