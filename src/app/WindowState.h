#pragma once

// The main window's state in typed values, grouped by concern. The window's controls show this
// state and change it through the window's commands; no control holds it.

// The analysis settings. The number is the flag that the solver input file carries.
enum class AnalysisType { Linear = 0, NonLinear = 1 };

// What result view draws: a deformed shape (negative numbers) or an internal-force diagram. The
// number is the one the result drawings, the captions and the legend take.
enum class DisplayKind {
    DisplacementX = -1,
    DisplacementY = -2,
    Rotation = -3,
    NormalForce = 1,
    ShearForce = 2,
    BendingMoment = 3,
};

// Edit view, where the model is drawn and edited, or result view.
enum class View { Edit, Results };

// The tool of the geometry panel that clicks in the viewport serve: "Mouse" picks with a
// rectangle, "Ponto" (never offered), "Linha" and "PLinha" draw bars.
enum class DrawingTool { Pick, Point, Line, Polyline };

// Where the drawing tools' points land: anywhere, on the grid (" Snp Grd"), on a node ("Snp Pt")
// or on a line ("Snp L", never offered).
enum class SnapMode { Off, Grid, Node, Line };

// What clicks in the viewport do and how far they have got.
struct PointerModes {
    View view = View::Edit;
    DrawingTool tool = DrawingTool::Pick;
    SnapMode snap = SnapMode::Off;
    bool lineStarted = false;      // a line tool has the first point of its segment
    bool rectangleStarted = false; // the pick rectangle has its first corner; its outline shows
    bool intersecting = false;     // "Intersec": a new bar splits the bars it meets
    bool lineTool() const { return tool == DrawingTool::Line || tool == DrawingTool::Polyline; }
};

// The two presses of the property editor's "Confirma": first the name or the chosen item, then
// the values that the first press opened.
enum class CommitStage { Choose, Values };

// The distributed load's shape and reference system chosen in the property editor. The numbers
// are those its record stores.
enum class LoadShape { Uniform = 0, Linear = 1 };
enum class LoadAxes { Global = 0, Local = 1 };

struct PropertyEditorState {
    CommitStage stage = CommitStage::Choose;
    LoadShape shape = LoadShape::Uniform;
    LoadAxes axes = LoadAxes::Global;
};

// The directions that the supports panel's "Aplicar" restrains ("Restrito" checked).
struct Restraints {
    bool x = false;
    bool y = false;
    bool rotation = false;
};

// The hinges that the hinges panel's "Aplicar" gives each selected bar.
enum class HingePattern { None = -1, BothEnds = 0, EndNode = 1, StartNode = 2 };
