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
class TSpinEdit;
class TStatusBar;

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
    void FormShow();
    // Two seconds after the first show: the splash goes and the main window takes input.
    void Timer1Timer();
    // "Sair": ends the program after a confirmation.
    void Sair1Click();
    // "Créditos".
    void Crditos1Click();
    QTimer* Timer1;

    // ---- Dialog commands (app/) -------------------------------------------------------------
    void CombinaesdeCarregamentos1Click(); // opens the combination table
    void CarregamentosBsicos1Click();      // opens the basic load case table
    void DadosdoModelo1Click();            // opens the project data
    void NLGClick();                       // analysis type from the hidden NLG item
    void DefeitoAleatrio1Click();          // imperfections dialog, modal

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
    void ToolButton1Click();
    void Abrir1Click();
    void Slvar1Click(QObject* Sender);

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
    std::unique_ptr<korv::scene::Scene> GLScene1;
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
    // The controls show it and change it through the commands below; the hidden item NLG, the
    // kind buttons, the geometry buttons, the pick outline ZRect and the editing panels mirror it.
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
    QObject* KeyBoardEvents = nullptr;

    // ---- Menu bar ---------------------------------------------------------------------------
    QMenu* Arquivo1;
    TMenuItem* Novo1;
    TMenuItem* Abrir1;
    TMenuItem* Slvar1;
    TMenuItem* Salvarcomo1;
    TMenuItem* ImportarDXF1;
    TMenuItem* Fechar1; // always disabled
    TMenuItem* Sair1;
    QMenu* Opes1;
    QMenu* Janela1;
    QActionGroup* Backgrounds;
    TMenuItem* PB1;             // "Fundo Branco"
    TMenuItem* FundoPreto1;     // "Fundo Preto"
    TMenuItem* FundoFormulrio1; // "Fundo Formulário"
    QMenu* ExportarTela1;
    TMenuItem* readeTransferncia1;
    TMenuItem* ArquivoBMP1;
    TMenuItem* CombinaesdeCarregamentos1;
    TMenuItem* CarregamentosBsicos1;
    TMenuItem* DadosdoModelo1;
    TMenuItem* NLG; // hidden; checked: non-linear analysis
    QMenu* Visualizar1;
    // v0 .. v11: "Nós", "Elementos", "Número dos Nós", "Número dos Elementos", "Vinculação",
    // "Rótulas", "Carregamento Concentrado", "Carregamento Distribuído",
    // "Orientação dos Elementos", "Posição Final", "Diagrama de Esforços", "Diagrama de Cores".
    TMenuItem *v0, *v1, *v2, *v3, *v4, *v5, *v6, *v7, *v8, *v9, *v10, *v11;
    QMenu* Menus1;
    // One item per tool panel, in the panels' order.
    TMenuItem *Menu11, *Menu21, *Menu31, *Menu41, *Menu51, *Menu61, *Menu71, *Menu81;
    QMenu* Relatrio1;
    TMenuItem* CBD;  // basic load cases: "Deslocamentos Nodais"
    TMenuItem* CBR;  // basic load cases: "Reações de Apoio"
    TMenuItem* CBE;  // basic load cases: "Esforços nas Barras"
    TMenuItem* CCBD; // combinations: "Deslocamentos Nodais"
    TMenuItem* CCBR; // combinations: "Reações de Apoio"
    TMenuItem* CCBE; // combinations: "Esforços nas Barras"
    QMenu* Sobre1;
    TMenuItem* Crditos1;
    QMenu* NLG1; // hidden menu "NLG"
    TMenuItem* DefeitoAleatrio1;
    TMenuItem* PassosdeCarga1;
    TMenuItem* DivisodaCarga1;
    TMenuItem* ResultadosNodais1;

    // ---- Tool bar ---------------------------------------------------------------------------
    TPanel* ToolBar1;
    TToolButton* ToolButton1;  // "Novo"
    TToolButton* ToolButton2;  // "Abrir"
    TToolButton* ToolButton3;  // "Salvar"
    TToolButton* ToolButton4;  // "Print Setup", disabled
    TToolButton* ToolButton21; // DXF import, off while dxfImportLocked
    TToolButton* ToolButton9;  // "Processar"
    QFrame* ToolButton8;       // separator, result view only
    TToolButton* ToolButton17; // "Editar Estrutura", result view only
    TToolButton* ToolButton20; // "Relatório de Processamento", result view only
    QFrame* ToolButton18;      // separator, result view only
    // Display kinds, result view only.
    TToolButton* ToolButton11; // "Deslocamento X", -1
    TToolButton* ToolButton16; // "Deslocamento Y", -2
    TToolButton* ToolButton19; // "Rotação", -3
    TToolButton* ToolButton12; // "Força Normal", 1
    TToolButton* ToolButton13; // "Força Cortante", 2
    TToolButton* ToolButton14; // "Momento Fletor", 3
    QButtonGroup* KindButtons;
    TPanel* Panel1;           // "  Combinação:", holds the combination selector
    TSpinEdit* SpinEdit1;     // combination selector 1..20
    TPanel* Panel5;           // " Fator de Escala:"
    TTrackBar* TrackBar1;     // scale 0..100
    QLineEdit* GridXX;        // grid spacing in X
    QLineEdit* GridYY;        // grid spacing in Y
    QPushButton* Button1;     // "gerar dxf", never shown
    TToolButton* ToolButton5; // "Sair"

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
    TPanel* pbg;
    // Bodies pi1..pi8, their title bars pit1..pit8 and separators linha1..linha8, index 0 to 7:
    // "Geometria", "Propriedades dos Materiais", "Propriedades das Seções", "Vinculação",
    // "Carregamento Concentrado", "Carregamento Distribuído", "Efeito de Temperatura", "Rótulas".
    TPanel *pi1, *pi2, *pi3, *pi4, *pi5, *pi6, *pi7, *pi8;
    TPanel *pit1, *pit2, *pit3, *pit4, *pit5, *pit6, *pit7, *pit8;
    TPanel *linha1, *linha2, *linha3, *linha4, *linha5, *linha6, *linha7, *linha8;
    QList<TPanel*> MenuBodies;
    QList<TPanel*> MenuTitles;
    QList<TPanel*> MenuSeparators;
    int OpenMenuIndex = -1;
    QWidget* Splitter1; // hidden: the column keeps its width
    QLabel* Image2;     // the acronym strip behind the tool panels

    // ---- Viewport panel, pictures, legend and progress box ----------------------------------
    QWidget* ClientArea;
    TPanel* PDraw; // the viewport panel and the status bar
    TPanel* PView; // holds the viewport
    TStatusBar* StatusBar;
    QLabel* Image1; // the program's logo, behind the panels
    TPanel* Legenda;
    QLabel* VarName;
    std::array<QFrame*, 9> L;  // colour swatches L1..L9
    std::array<QLabel*, 9> LV; // their values LV1..LV9
    QTextEdit* MSG;            // progress box of the analysis run

    // ---- View: zoom, grid, axes, labels, background, View items (viewport/) -----------------
    QAction* Zoom_All;   // "Zoom_All" button, Ctrl+Home
    QAction* Zoom_In;    // "Zoom_In" button, Ctrl+PgUp
    QAction* Zoom_Out;   // "Zoom_Out" button, Ctrl+PgDn
    void SFactor();      // ZoomStep from the scene scale
    void ScaleRefresh(); // applies ZoomStep, re-sizes and re-colours the model
    void Zoom_InExecute();
    void Zoom_OutExecute();
    void Zoom_AllExecute();
    // A wheel message anywhere in the window, then one call per notch towards or away from the
    // user.
    void FormMouseWheel(const QPointF& globalPosition);
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void XYGridRender(korv::scene::DirectCanvas& canvas);
    void AxesRender(korv::scene::DirectCanvas& canvas);
    void NNumberRender(korv::scene::DirectCanvas& canvas);
    void ENumberRender(korv::scene::DirectCanvas& canvas);
    void PB1Click(int scheme);             // the three background items, 0 to 2
    void ViewItemClick(TMenuItem* sender); // View items v0 .. v8
    void SpeedButton3Click();              // "Grid"
    void SpeedButton17Click();             // "Eixos"
    void SpeedButton2Click();              // "Cursor"
    void GridXXChange();                   // both spacing fields

    // ---- Viewport input (viewport/) ---------------------------------------------------------
    void GLSceneViewerMouseMove(QMouseEvent* event);
    void GLSceneViewerMouseDown(QMouseEvent* event);
    void GLSceneViewerPostRender(QPainter& canvas); // the cursor overlay
    QTimer* GLCadencer1; // redraw pump: armed by input, repaints the viewport once
    void GLCadencer1Progress();
    void pi1MouseMove(); // over the tool panels: disarms the pump

    // ---- Tool panels, "Geometria" buttons, keyboard shortcuts (viewport/) -------------------
    void pit1Click(TPanel* sender); // title bars: opens that panel
    void Menu11Click(int panelIndex);
    void SpeedButton12Click(); // scrolls the button column down
    void SpeedButton13Click(); // scrolls it up
    void pi1Resize();
    void SpeedButton1Click(TToolButton* sender); // "Mouse", "Teclado", "Ponto"
    void SpeedButton4Click();                    // " Snp Grd"
    void SpeedButton8Click();                    // "Linha", "PLinha"
    void KeyBoardEventsMessage(QKeyEvent* key);  // shortcuts, for every window
    TToolButton* SpeedButton1;                   // "Mouse"
    TToolButton* SpeedButton16;                  // "Teclado"
    TToolButton* SpeedButton17;                  // "Eixos"
    TToolButton* SpeedButton2;                   // "Cursor"
    TToolButton* SpeedButton3;                   // "Grid"
    TToolButton* SpeedButton4;                   // " Snp Grd"
    TToolButton* SpeedButton5;                   // "Snp Pt"
    TToolButton* SpeedButton6;                   // "Snp L", disabled
    TToolButton* SpeedButton7;                   // "Ponto", disabled
    TToolButton* SpeedButton26; // "Intersec"; down while the intersection mode is on
    TToolButton* SpeedButton8;  // "Linha"
    TToolButton* SpeedButton9;  // "PLinha"
    TToolButton* SpeedButton10; // "Excluir"
    TToolButton* SpeedButton11; // "Zoom_All"
    TToolButton* SpeedButton14; // "Zoom_In"
    TToolButton* SpeedButton15; // "Zoom_Out"
    TToolButton* SpeedButton18; // end marker of the button column
    TToolButton* SpeedButton12; // scroll button at the top of the column
    TToolButton* SpeedButton13; // scroll button at the bottom of the column
    QButtonGroup* DrawingTools; // "Mouse", "Ponto", "Linha", "PLinha": exactly one down

    // ---- Bar drawing and deletion (editing/) ------------------------------------------------
    void NodeLine(qint32 Mode); // 0 segment, 1 piece of a split, 2 polyline segment
    void DelNodeLine(TElement* Element);
    void Intersec();           // splits bars where the newest one meets them
    void SpeedButton10Click(); // "Excluir": deletes the selected bars

    // ---- Intersection mode, supports and hinges (editing/) ----------------------------------
    void SpeedButton26Click(); // "Intersec": switches the intersection mode
    // Supports panel "Vinculação" (pi4): for X, Y and the rotation a "Livre" / "Restrito" pair
    // and the prescribed value, offered while "Restrito" is checked.
    QRadioButton *DXFree, *DXFix, *DYFree, *DYFix, *RZFree, *RZFix;
    QLineEdit *DXValue, *DYValue, *RZValue;
    TToolButton* SpeedButton19; // "Aplicar": the supports onto the selected nodes
    TToolButton* SpeedButton20; // "Limpar": the panel back to free and 0
    void DXFreeClick();         // radio clicks of the three groups
    void DYFreeClick();
    void RZFreeClick();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void DXValueChange(QObject* Sender);               // an emptied value shows "0"
    void DXValueKeyPress(QObject* Sender, QChar& Key); // numeric keys, negatives allowed
    // Hinges panel "Rótulas" (pi8): four pattern buttons, exactly one down (no hinge, both ends,
    // end node, start node); "Aplicar" gives the chosen pattern.
    TToolButton *SpeedButton21, *SpeedButton22, *SpeedButton23, *SpeedButton24;
    QButtonGroup* HingePatterns;
    TToolButton* SpeedButton25; // "Aplicar": the hinges onto the selected bars
    void SpeedButton21Click(HingePattern pattern);
    void SpeedButton25Click();

    // ---- Property editor (editing/) ---------------------------------------------------------
    // One editor for the five property panels, moved by the tool-panel column into the one that
    // opens. Its parts, top to bottom: action tree, load type, item list, reference system,
    // name and value fields, basic load case with "Confirma" and "Cancela".
    TPanel* MBase;
    QTreeWidget* TreeView1; // "Novo" 0, "Editar" 1, "Excluir" 2, "Aplicar na seleção" 3,
                            // "Aplicar para todos" 4 (the action number in each item's data)
    TPanel* PRadio1;        // load type of a distributed load
    QLabel* LRadio1;
    QRadioButton* RadioButton1; // "Uniforme"
    QRadioButton* RadioButton2; // "Linear"
    TPanel* PCombo;
    QComboBox* ComboBox1; // "Selecione um item..." and the names of the open panel's list
    TPanel* PRadio2;      // reference system of a distributed load
    QLabel* LRadio2;
    QRadioButton* RadioButton3; // "Global"
    QRadioButton* RadioButton4; // "Local"
    TPanel* PEdit;
    TPropertyEdit* LE1;                   // "Nome"
    TPropertyEdit *LE2, *LE3, *LE4, *LE5; // values, labelled for the open panel
    TPanel* PBtn;
    TPanel* PGroup;       // basic load case selector "Carreg. Básico:" (its label and GValue)
    TSpinEdit* GValue;    // basic load case of loads and temperature effects, 1 to 20
    TToolButton* SB9;     // "Confirma", in two stages (editorState.stage)
    TToolButton* SB10;    // "Cancela"
    int MBaseAction = -1; // action of the last action click; -1 on the bare tree
    void CreatePropertyEditor();
    // Moves the editor into the opened panel when it is one of the five property panels, resets
    // it and labels its fields for the panel.
    void HostPropertyEditor(int panelIndex);
    void ClearMBase();
    void TreeView1Click(QObject* Sender); // an action click, or back to the bare tree
    void SB9Click();
    void SB10Click();
    void RadioButton1Click();
    void RadioButton3Click();

    // ---- Analysis run: solver runs and the result store (analysis/) -------------------------
    // "Processar": the whole analysis of the model, from the model check to result view.
    void ToolButton9Click();
    void ExecProcess();
    // 0 when the model may be processed; -1 with the reason in ErrorText.
    int CheckModel();
    // One solver run per named basic load case, then one per combination.
    void CreateFile();
    // The results of basic load case row Index, or of combination Index + 1: FileName is the
    // member result file; the nodal and support reaction files are read from the exchange folder.
    void LoadBasicResults(const QString& FileName, int Index);
    void LoadResults(const QString& FileName, int Index);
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
    void WordFile();          // clears the report and writes its data part, before the runs
    void WordResult();        // appends the support reactions and bar end forces, after them
    void ToolButton20Click(); // "Relatório de Processamento": opens the report viewer

    // ---- Result view and edit view, result drawings (results/) ------------------------------
    void ResultMode(); // enters result view at the end of a processing run
    void EditMode();   // back to edit view: "Editar Estrutura", New, Open, fatal processing error
    // Redraws every bar's result lines and the legend for `kind`, which becomes the display kind.
    void ToolButton11Click(DisplayKind kind);
    void ToolButton17Click(); // "Editar Estrutura"
    void v9Click();           // "Posição Final"
    void v10Click();          // "Diagrama de Esforços"
    void v11Click();          // "Diagrama de Cores"

    // ---- DXF import, DXF export and picture export (exchange/) -------------------------------
    void ImportarDXF1Click();       // "Importar DXF" and its tool button: lines become bars
    void Button1Click();            // "gerar dxf": the drawing into the DXF text window
    void Panel4Click();             // the DXF text window with the text it holds
    void readeTransferncia1Click(); // the viewport's picture onto the clipboard
    void ArquivoBMP1Click();        // the viewport's picture into a bitmap file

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
