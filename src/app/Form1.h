#pragma once

#include "analysis/ProcessingReport.h"
#include "analysis/ResultStore.h"
#include "app/WindowState.h"
#include "app/controls/ControlTypes.h"
#include "model/LoadCases.h"
#include "model/ModelContext.h"
#include "model/ProjectHeading.h"
#include "platform/TextFileReader.h"
#include "scene/PickList.h"

#include <QList>
#include <QMainWindow>
#include <QVector3D>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QActionGroup;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;
class QTimer;
class QTreeWidget;
class TPanel;
class TPropertyEdit;
class TScrollBox;
class TSpinEdit;
class TStatusBar;
struct TakenResultFiles;

namespace korv::scene {
class DirectLayer;
class Group;
class Lines;
class Scene;
class Viewer;
} // namespace korv::scene

using TTrackBar = QSlider;

// Used by the viewport and editing members (viewport/, editing/).
class QKeyEvent;
class QMouseEvent;
class QPainter;
class TElement;
namespace korv::scene {
class DirectCanvas;
}

// A rectangle of viewport pixels, kept as its four edges.
struct TRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

// The main window. It holds the state that the whole program shares, under the names the rest of
// the code uses, and the frame of menus, tool bar, tool panels, viewport and status bar. Its member
// functions live in the folder of their subject: start-up and the frame in app/, viewport and
// tool panels in viewport/, editing in editing/, project files in project/, the analysis run in
// analysis/, results and the report in results/, DXF and picture export in exchange/.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Creation event: start values of the state and the frame laid out.
    TForm1();
    // Destruction event.
    ~TForm1() override;

    // ---- Start-up and exit (app/) ----------------------------------------------------------
    // Show event: the decimal separator check, then the splash on top of the disabled window.
    void showSplashOnFirstShow();
    // Two seconds after the first show: the splash goes and the main window takes input.
    void endSplash();
    // "Sair": ends the program after a confirmation.
    void exitProgram();
    // "Créditos".
    void openCredits();
    QTimer* splashTimer;

    // ---- Dialog commands (app/) -------------------------------------------------------------
    void openCombinationTable();     // opens the combination table
    void openBasicLoadCaseTable();   // opens the basic load case table
    void openProjectData();          // opens the project data
    void takeAnalysisTypeFromItem(); // analysis type from the hidden nonLinearItem item
    void openImperfections();        // imperfections dialog, modal

    // ---- Load cases -------------------------------------------------------------------------
    // The basic load cases and the combinations: the two load dialogs edit them, the project
    // files, the solver runs, the result view and the report read them.
    LoadCases loadCases;

    // ---- Project ----------------------------------------------------------------------------
    QString ProjectDir; // ends with "/"; empty while the project has no name
    QString ProjectName;
    // The project and the person in charge: the project data dialog edits them.
    ProjectHeading projectHeading;
    // Set by a DXF import that made a bar: the import command stays off until New.
    bool dxfImportLocked = false;
    // Project commands (project/): "Novo", "Abrir", and one handler for "Salvar" and "Salvar
    // como" that tells them apart by the sender.
    void newProject();
    void openProject();
    void saveProject(QObject* Sender);

    // ---- Model context: scene groups, counters, colours, start folder -----------------------
    // The model reaches the main window's state through this object; the names below are the
    // same fields under the names the rest of the program uses.
    ModelContext Model;
    qint32& NodeCounter = Model.NodeCounter;       // last node number issued
    qint32& ElementCounter = Model.ElementCounter; // last bar number issued
    korv::scene::Color& NodeColor = Model.NodeColor;
    korv::scene::Color& ElementColor = Model.ElementColor;
    TRGBAlfa& ForeColor = Model.ForeColor; // grid points and node labels
    quint32& BackColor = Model.BackColor;  // viewport background, 0x00BBGGRR
    QString& StartDir = Model.StartDir;    // current folder at start; "files" and "images" under it

    // ---- Scene and viewport -----------------------------------------------------------------
    std::unique_ptr<korv::scene::Scene> modelScene;
    korv::scene::Viewer* GLSceneViewer;
    korv::scene::Group* DummyBase;   // the world origin
    korv::scene::Group* DirectGroup; // every model object; its position is the pan offset
    korv::scene::Group* Nodes;
    korv::scene::Group* Elements;
    korv::scene::Group* Rotula;
    korv::scene::Group* Vinculacao;
    korv::scene::Group* NLoad;
    korv::scene::Group* DLoad;
    korv::scene::Group* MemberOrientation;
    korv::scene::Group* FinalPosition;
    korv::scene::Group* Diagram;
    korv::scene::Group* ColorDiagram;
    korv::scene::DirectLayer* XYGrid;
    korv::scene::DirectLayer* Axes;
    korv::scene::DirectLayer* NNumber;
    korv::scene::DirectLayer* ENumber;
    korv::scene::Lines* LineBase; // the segment being drawn, in model coordinates
    korv::scene::Lines* ZRect;    // outline of the pick rectangle, in world coordinates

    // ---- The window's state (app/WindowState.h) ---------------------------------------------
    // The controls show it and change it through the commands below; the hidden item nonLinearItem,
    // the kind buttons, the geometry buttons, the pick outline ZRect and the editing panels mirror
    // it.
    AnalysisType analysisType = AnalysisType::Linear;
    DisplayKind displayKind = DisplayKind::DisplacementX; // the result drawings' kind
    PointerModes modes; // view, tool, snap, line and pick progress
    PropertyEditorState editorState;
    Restraints restraints;                          // the supports panel's "Restrito" choices
    HingePattern hingePattern = HingePattern::None; // the hinges panel's chosen pattern

    // ---- Viewport and editing state ---------------------------------------------------------
    qint32 CursorX = 0;
    qint32 CursorY = 0;
    qint32 SnapPixX = 0;
    qint32 SnapPixY = 0;
    float ClickX = 0;
    float ClickY = 0;
    float ClickZ = 0;
    double ZoomStep = 0;
    float HoverX = 0;
    float HoverY = 0;
    float HoverZ = 0;
    std::optional<korv::scene::PickList> NewPick;
    std::optional<korv::scene::PickList> Selection; // none until the first rectangle pick
    TRect PickRect;
    QVector3D SavedLineEnd;
    int EditIndex = 0; // list position of the record in the property editor
    bool HideCursor = false;
    QString ErrorText; // message of the last failed model check
    // The application-wide key hook, installed by the keyboard shortcuts; removed when the
    // window goes.
    QObject* shortcutHook = nullptr;

    // ---- Menu bar ---------------------------------------------------------------------------
    QMenu* fileMenu;
    TMenuItem* newItem;
    TMenuItem* openItem;
    TMenuItem* saveItem;
    TMenuItem* saveAsItem;
    TMenuItem* importDxfItem;
    TMenuItem* closeItem; // always disabled
    TMenuItem* exitItem;
    QMenu* optionsMenu;
    QMenu* backgroundMenu;
    QActionGroup* Backgrounds;
    TMenuItem* whiteBackgroundItem;  // "Fundo Branco"
    TMenuItem* blackBackgroundItem;  // "Fundo Preto"
    TMenuItem* windowBackgroundItem; // "Fundo Formulário"
    QMenu* exportScreenMenu;
    TMenuItem* clipboardItem;
    TMenuItem* bitmapFileItem;
    TMenuItem* combinationTableItem;
    TMenuItem* basicLoadCaseTableItem;
    TMenuItem* projectDataItem;
    TMenuItem* nonLinearItem; // hidden; checked: non-linear analysis
    QMenu* viewMenu;
    // showNodesItem .. showColourDiagramItem: "Nós", "Elementos", "Número dos Nós", "Número dos
    // Elementos", "Vinculação", "Rótulas", "Carregamento Concentrado", "Carregamento Distribuído",
    // "Orientação dos Elementos", "Posição Final", "Diagrama de Esforços", "Diagrama de Cores".
    TMenuItem *showNodesItem, *showBarsItem, *showNodeNumbersItem, *showBarNumbersItem,
        *showSupportsItem, *showHingesItem, *showNodalLoadsItem, *showDistributedLoadsItem,
        *showBarOrientationItem, *showFinalPositionItem, *showForceDiagramItem,
        *showColourDiagramItem;
    QMenu* panelsMenu;
    // One item per tool panel, in the panels' order.
    TMenuItem *geometryPanelItem, *materialsPanelItem, *sectionsPanelItem, *supportsPanelItem,
        *nodalLoadsPanelItem, *distributedLoadsPanelItem, *temperaturePanelItem, *hingesPanelItem;
    QMenu* reportMenu;
    TMenuItem* basicDisplacementsItem;       // basic load cases: "Deslocamentos Nodais"
    TMenuItem* basicReactionsItem;           // basic load cases: "Reações de Apoio"
    TMenuItem* basicBarForcesItem;           // basic load cases: "Esforços nas Barras"
    TMenuItem* combinationDisplacementsItem; // combinations: "Deslocamentos Nodais"
    TMenuItem* combinationReactionsItem;     // combinations: "Reações de Apoio"
    TMenuItem* combinationBarForcesItem;     // combinations: "Esforços nas Barras"
    QMenu* aboutMenu;
    TMenuItem* creditsItem;
    QMenu* nonLinearMenu; // hidden menu "NLG"
    TMenuItem* imperfectionsItem;
    TMenuItem* loadStepsItem;
    TMenuItem* loadDivisionItem;
    TMenuItem* nodalResultsItem;

    // ---- Tool bar ---------------------------------------------------------------------------
    TPanel* toolBar;
    TToolButton* newButton;           // "Novo"
    TToolButton* openButton;          // "Abrir"
    TToolButton* saveButton;          // "Salvar"
    TToolButton* printSetupButton;    // "Print Setup", disabled
    TToolButton* importDxfButton;     // DXF import, off while dxfImportLocked
    TToolButton* processButton;       // "Processar"
    QFrame* editStructureSeparator;   // separator, result view only
    TToolButton* editStructureButton; // "Editar Estrutura", result view only
    TToolButton* reportButton;        // "Relatório de Processamento", result view only
    QFrame* kindSeparator;            // separator, result view only
    // Display kinds, result view only.
    TToolButton* displacementXButton; // "Deslocamento X", -1
    TToolButton* displacementYButton; // "Deslocamento Y", -2
    TToolButton* rotationButton;      // "Rotação", -3
    TToolButton* normalForceButton;   // "Força Normal", 1
    TToolButton* shearForceButton;    // "Força Cortante", 2
    TToolButton* bendingMomentButton; // "Momento Fletor", 3
    QButtonGroup* KindButtons;
    TPanel* combinationBox;         // "  Combinação:", holds the combination selector
    TSpinEdit* combinationSelector; // combination selector 1..20
    TPanel* scaleBox;               // " Fator de Escala:"
    TTrackBar* scaleSlider;         // scale 0..100
    QLineEdit* GridXX;              // grid spacing in X
    QLineEdit* GridYY;              // grid spacing in Y
    QPushButton* dxfExportButton;   // "gerar dxf", never shown
    TToolButton* exitButton;        // "Sair"

    // ---- Tool-panel column ------------------------------------------------------------------
    static constexpr int ToolPanelCount = 8;
    static constexpr std::array<const char*, ToolPanelCount> ToolPanelCaptions = {
        "Geometria",
        "Propriedades dos Materiais",
        "Propriedades das Seções",
        "Vinculação",
        "Carregamento Concentrado",
        "Carregamento Distribuído",
        "Efeito de Temperatura",
        "Rótulas"};
    TPanel* panelColumn;
    // Bodies geometryPanel..hingesPanel, their title bars geometryTitle..hingesTitle and separators
    // geometrySeparator..hingesSeparator, index 0 to 7: "Geometria", "Propriedades dos Materiais",
    // "Propriedades das Seções", "Vinculação", "Carregamento Concentrado", "Carregamento
    // Distribuído", "Efeito de Temperatura", "Rótulas".
    TPanel *geometryPanel, *materialsPanel, *sectionsPanel, *supportsPanel, *nodalLoadsPanel,
        *distributedLoadsPanel, *temperaturePanel, *hingesPanel;
    TPanel *geometryTitle, *materialsTitle, *sectionsTitle, *supportsTitle, *nodalLoadsTitle,
        *distributedLoadsTitle, *temperatureTitle, *hingesTitle;
    TPanel *geometrySeparator, *materialsSeparator, *sectionsSeparator, *supportsSeparator,
        *nodalLoadsSeparator, *distributedLoadsSeparator, *temperatureSeparator, *hingesSeparator;
    QList<TPanel*> MenuBodies;
    QList<TPanel*> MenuTitles;
    QList<TPanel*> MenuSeparators;
    int OpenMenuIndex = -1;
    QWidget* columnSplitter; // hidden: the column keeps its width
    QLabel* acronymPicture;  // the acronym strip behind the tool panels

    // ---- Viewport panel, pictures, legend and progress box ----------------------------------
    QWidget* ClientArea;
    TPanel* viewportPanel; // the viewport panel and the status bar
    TPanel* viewerPanel;   // holds the viewport
    TStatusBar* StatusBar;
    QLabel* logoPicture; // the program's logo, behind the panels
    TPanel* legend;
    QLabel* legendCaption;
    std::array<QFrame*, 9> L;  // colour swatches L1..L9
    std::array<QLabel*, 9> LV; // their values LV1..LV9
    QTextEdit* progressText;   // progress box of the analysis run

    // ---- View: zoom, grid, axes, labels, background, View items (viewport/) -----------------
    QAction* zoomAllAction; // "Zoom_All" button, Ctrl+Home
    QAction* zoomInAction;  // "Zoom_In" button, Ctrl+PgUp
    QAction* zoomOutAction; // "Zoom_Out" button, Ctrl+PgDn
    void SFactor();         // ZoomStep from the scene scale
    void ScaleRefresh();    // applies ZoomStep, re-sizes and re-colours the model
    void zoomIn();
    void zoomOut();
    void zoomAll();
    // A wheel message anywhere in the window, then one call per notch towards or away from the
    // user.
    void prepareWheelZoom(const QPointF& globalPosition);
    void wheelZoomTowards();
    void wheelZoomAway();
    void drawGrid(korv::scene::DirectCanvas& canvas);
    void drawAxes(korv::scene::DirectCanvas& canvas);
    void drawNodeNumbers(korv::scene::DirectCanvas& canvas);
    void drawBarNumbers(korv::scene::DirectCanvas& canvas);
    void useBackground(int scheme);            // the three background items, 0 to 2
    void showViewItemLayer(TMenuItem* sender); // View items showNodesItem .. showBarOrientationItem
    void showOrHideGrid();                     // "Grid"
    void showOrHideAxes();                     // "Eixos"
    void showOrHideCursor();                   // "Cursor"
    void redrawGridSpacing();                  // both spacing fields

    // ---- Viewport input (viewport/) ---------------------------------------------------------
    void followPointer(QMouseEvent* event);
    void clickInViewport(QMouseEvent* event);
    void drawCursorOverlay(QPainter& canvas); // the cursor overlay
    QTimer* redrawPump; // redraw pump: armed by input, repaints the viewport once
    void pumpRedraw();
    void disarmRedrawPump(); // over the tool panels: disarms the pump

    // ---- Tool panels, "Geometria" buttons, keyboard shortcuts (viewport/) -------------------
    void openToolPanel(TPanel* sender); // title bars: opens that panel
    void showOrHidePanel(int panelIndex);
    void showUpperButtons(); // scrolls the button column down
    void showLowerButtons(); // scrolls it up
    void fitGeometryButtons();
    void endLineOrPick(TToolButton* sender); // "Mouse", "Teclado", "Ponto"
    void keepGridSnapWithGrid();             // " Snp Grd"
    void chooseLineTool();                   // "Linha", "PLinha"
    void runShortcut(QKeyEvent* key);        // shortcuts, for every window
    TToolButton* pickButton;                 // "Mouse"
    TToolButton* keyboardButton;             // "Teclado"
    TToolButton* axesButton;                 // "Eixos"
    TToolButton* cursorButton;               // "Cursor"
    TToolButton* gridButton;                 // "Grid"
    TToolButton* gridSnapButton;             // " Snp Grd"
    TToolButton* nodeSnapButton;             // "Snp Pt"
    TToolButton* lineSnapButton;             // "Snp L", disabled
    TToolButton* pointButton;                // "Ponto", disabled
    TToolButton* intersectionButton;         // "Intersec"; down while the intersection mode is on
    TToolButton* lineButton;                 // "Linha"
    TToolButton* polylineButton;             // "PLinha"
    TToolButton* deleteButton;               // "Excluir"
    TToolButton* zoomAllButton;              // "Zoom_All"
    TToolButton* zoomInButton;               // "Zoom_In"
    TToolButton* zoomOutButton;              // "Zoom_Out"
    TToolButton* columnEndMarker;            // end marker of the button column
    TToolButton* upArrowButton;              // scroll button at the top of the column
    TToolButton* downArrowButton;            // scroll button at the bottom of the column
    QButtonGroup* DrawingTools; // "Mouse", "Ponto", "Linha", "PLinha": exactly one down

    // ---- Bar drawing and deletion (editing/) ------------------------------------------------
    void NodeLine(qint32 Mode); // 0 segment, 1 piece of a split, 2 polyline segment
    void DelNodeLine(TElement* Element);
    void Intersec();           // splits bars where the newest one meets them
    void deleteSelectedBars(); // "Excluir": deletes the selected bars

    // ---- Intersection mode, supports and hinges (editing/) ----------------------------------
    void switchIntersectionMode(); // "Intersec": switches the intersection mode
    // Supports panel "Vinculação" (supportsPanel): for X, Y and the rotation a "Livre" / "Restrito"
    // pair and the prescribed value, offered while "Restrito" is checked.
    QRadioButton *DXFree, *DXFix, *DYFree, *DYFix, *RZFree, *RZFix;
    QLineEdit *DXValue, *DYValue, *RZValue;
    TToolButton* applySupportsButton; // "Aplicar": the supports onto the selected nodes
    TToolButton* clearSupportsButton; // "Limpar": the panel back to free and 0
    void showXRestraint();            // radio clicks of the three groups
    void showYRestraint();
    void showRotationRestraint();
    void applySupports();
    void clearSupportsPanel();
    void showZeroWhenEmpty(QObject* Sender);            // an emptied value shows "0"
    void filterSupportKey(QObject* Sender, QChar& Key); // numeric keys, negatives allowed
    // Hinges panel "Rótulas" (hingesPanel): four pattern buttons, exactly one down (no hinge, both
    // ends, end node, start node); "Aplicar" gives the chosen pattern.
    TToolButton *noHingeButton, *bothEndsHingeButton, *endNodeHingeButton, *startNodeHingeButton;
    QButtonGroup* HingePatterns;
    TToolButton* applyHingesButton; // "Aplicar": the hinges onto the selected bars
    void chooseHingePattern(HingePattern pattern);
    void applyHinges();

    // ---- Property editor (editing/) ---------------------------------------------------------
    // One editor for the five property panels, moved by the tool-panel column into the one that
    // opens. Its parts, top to bottom: action tree, load type, item list, reference system,
    // name and value fields, basic load case with "Confirma" and "Cancela". The parts lie in a
    // box that scrolls when the panel is shorter than they are.
    TPanel* propertyEditor;
    TScrollBox* propertyParts;
    QTreeWidget* actionTree; // "Novo" 0, "Editar" 1, "Excluir" 2, "Aplicar na seleção" 3,
                             // "Aplicar para todos" 4 (the action number in each item's data)
    TPanel* loadShapePart;   // load type of a distributed load
    QLabel* loadShapeLabel;
    QRadioButton* uniformButton; // "Uniforme"
    QRadioButton* linearButton;  // "Linear"
    TPanel* itemListPart;
    QComboBox* itemList; // "Selecione um item..." and the names of the open panel's list
    TPanel* axesPart;    // reference system of a distributed load
    QLabel* axesLabel;
    QRadioButton* globalButton; // "Global"
    QRadioButton* localButton;  // "Local"
    TPanel* fieldsPart;
    TPropertyEdit* nameField; // "Nome"
    TPropertyEdit *firstValueField, *secondValueField, *thirdValueField,
        *fourthValueField; // values, labelled for the open panel
    TPanel* buttonsPart;
    TPanel*
        loadCasePart; // basic load case selector "Carreg. Básico:" (its label and loadCaseSelector)
    TSpinEdit* loadCaseSelector; // basic load case of loads and temperature effects, 1 to 20
    TToolButton* confirmButton;  // "Confirma", in two stages (editorState.stage)
    TToolButton* cancelButton;   // "Cancela"
    int chosenAction = -1;       // action of the last action click; -1 on the bare tree
    void CreatePropertyEditor();
    // Moves the editor into the opened panel when it is one of the five property panels, resets
    // it and labels its fields for the panel.
    void HostPropertyEditor(int panelIndex);
    void resetPropertyEditor();
    void chooseAction(QObject* Sender); // an action click, or back to the bare tree
    void confirmPropertyEdit();
    void cancelPropertyEdit();
    void takeLoadShape();
    void takeLoadAxes();

    // ---- Analysis run: solver runs and the result store (analysis/) -------------------------
    // "Processar": the whole analysis of the model, from the model check to result view.
    void processModel();
    void ExecProcess();
    // 0 when the model may be processed; -1 with the reason in ErrorText.
    int CheckModel();
    // One solver run per named basic load case, then one per combination. `beforeAnyRun` is work
    // due before the runs, done while the first solver works. True when some run left results.
    bool CreateFile(std::function<void()> beforeAnyRun = {});
    // The results of basic load case row Index, or of combination Index + 1: FileName is the
    // member result file; the nodal and support reaction files are read from the exchange folder,
    // or all three from `taken`, the run's files taken before they were deleted.
    void LoadBasicResults(const QString& FileName, int Index, TakenResultFiles* taken = nullptr);
    void LoadResults(const QString& FileName, int Index, TakenResultFiles* taken = nullptr);
    void Scan();                                    // moves ResultFile past the next section marker
    std::optional<korv::TextFileReader> ResultFile; // open on one result file at a time
    ResultStore Results;
    ResultTable& BasicDispAlong = Results.BasicDispAlong;
    ResultTable& BasicEffortAlong = Results.BasicEffortAlong;
    ResultTable& BasicReactions = Results.BasicReactions;
    ResultRows& BasicEffortExt = Results.BasicEffortExt;
    ResultRows& BasicDispExt = Results.BasicDispExt;
    ResultTable& CombDispAlong = Results.CombDispAlong;
    ResultTable& CombEffortAlong = Results.CombEffortAlong;
    ResultTable& CombReactions = Results.CombReactions;
    ResultRows& CombEffortExt = Results.CombEffortExt;
    ResultRows& CombDispExt = Results.CombDispExt;
    ProcessingReport Report; // the processing report's text

    // ---- Processing report (results/) -------------------------------------------------------
    void WordFile();   // clears the report and writes its data part, before the runs
    void WordResult(); // appends the support reactions and bar end forces, after them
    void openReport(); // "Relatório de Processamento": opens the report viewer

    // ---- Result view and edit view, result drawings (results/) ------------------------------
    void ResultMode(); // enters result view at the end of a processing run
    void EditMode();   // back to edit view: "Editar Estrutura", New, Open, fatal processing error
    // Redraws every bar's result lines and the legend for `kind`, which becomes the display kind.
    void redrawResultDiagrams(DisplayKind kind);
    void backToEditView();    // "Editar Estrutura"
    void showFinalPosition(); // "Posição Final"
    void showForceDiagram();  // "Diagrama de Esforços"
    void showColourDiagram(); // "Diagrama de Cores"

    // ---- DXF import, DXF export and picture export (exchange/) -------------------------------
    void importDxf();              // "Importar DXF" and its tool button: lines become bars
    void exportDxfText();          // "gerar dxf": the drawing into the DXF text window
    void showDxfTextWindow();      // the DXF text window with the text it holds
    void copyPictureToClipboard(); // the viewport's picture onto the clipboard
    void savePictureAsBitmap();    // the viewport's picture into a bitmap file

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBar();
    void CreateToolPanels();
    void CreateViewport();
    void CreateLegend();
    void CreateScene();
    void ConnectCommands();

    // Each folder that builds commands of this window connects them to the frame here.
    void ConnectViewportCommands();
    void ConnectEditingCommands();
    void ConnectProjectCommands();
    void ConnectAnalysisCommands();
    void ConnectResultCommands();
    void ConnectExchangeCommands();
    void ConnectReportCommands();
};
