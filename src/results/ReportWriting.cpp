#include "analysis/AnalysisModel.h"
#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "app/ProjectDataDialog.h"
#include "app/controls/StringGrid.h"
#include "model/ModelLists.h"
#include "platform/Bmp32.h"
#include "results/ReportDataPart.h"
#include "results/ReportResultsPart.h"
#include "scene/Viewer.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLocale>

namespace {

// The names of the counted rows of the basic load case table.
QStringList CaseNames() {
    const TStringGrid& grid = *Form6->StringGrid1;
    QStringList names;
    for (int row = 0; row < grid.Tag; ++row)
        names.append(grid.Cells(1, row));
    return names;
}

} // namespace

void TForm1::WordFile() {
    Report.clear();
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale system = QLocale::system();
    AppendDataPart(Report, {CurrentAnalysisModel(), CaseNames(), Form5->StringGrid1->Texts(),
                            Form8->Edit1->text(), Form8->Edit2->text(), Form9->AnalysisName,
                            system.toString(now.date(), QLocale::ShortFormat),
                            system.toString(now.time(), QLocale::LongFormat)});
    // The picture of the structure is taken but the report holds only its caption.
    const QString picture = StartDir + "/images/auxbmpfile.bmp";
    korv::writeBmp32(GLSceneViewer->snapshot(), picture);
    AppendPictureCaption(Report);
    QFile::remove(picture);
}

void TForm1::WordResult() {
    AppendResultsPart(Report, {Results, CaseNames(), Form5->StringGrid1->RowCount() - 1,
                               NodeList->Count(), ElementList->Count(), CBR->isChecked(),
                               CCBR->isChecked(), CBE->isChecked(), CCBE->isChecked()});
}
