/*
 * Holds the global pointers to the program's windows and creates them in one fixed order. The main
 * window comes first, because every other window takes it as parent and most take a piece of its
 * state, such as StartDir, loadCases, projectHeading or analysisType. The windows in the list are
 * then kept on screen. DestroyForms deletes only the main window; its child windows go with it,
 * and every pointer is reset to null.
 */
#include "app/Forms.h"

#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/CreditsWindow.h"
#include "app/Form1.h"
#include "app/ImperfectionsDialog.h"
#include "app/ProjectDataDialog.h"
#include "app/SplashWindow.h"
#include "editing/LineEntryDialog.h"
#include "exchange/DxfTextWindow.h"
#include "platform/ScreenFit.h"
#include "results/ReportViewer.h"

TForm1* Form1 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TForm11* Form11 = nullptr;
TForm12* Form12 = nullptr;

void CreateForms() {
    Form1 = new TForm1;
    Form4 = new TForm4(Form1, Form1->StartDir);
    Form5 = new TForm5(Form1, Form1->loadCases);
    Form6 = new TForm6(Form1, Form1->loadCases);
    Form7 = new TForm7(Form1, Form1->StartDir);
    Form8 = new TForm8(Form1, Form1->projectHeading);
    Form9 = new TForm9(Form1, Form1->analysisType);
    Form10 = new TForm10(Form1);
    Form11 = new TForm11(Form1);
    Form12 = new TForm12(Form1);
    // No window the program opens lies partly off the screen; the analysis type dialog, which
    // centres itself as it opens, sees to that itself.
    const QList<QWidget*> windows = {Form3, Form4,  Form5,  Form6, Form7,
                                     Form8, Form10, Form11, Form12};
    for (QWidget* window : windows)
        korv::KeepOnScreen(*window);
}

void DestroyForms() {
    delete Form1;
    // The other windows are destroyed with their parent, so their pointers are only cleared, not
    // deleted a second time.
    Form1 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
}
